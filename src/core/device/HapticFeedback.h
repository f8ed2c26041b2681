#pragma once

#include "core/Prelude.h"

namespace Engine {
class Toggle;
}

namespace Base {

enum class ImpactStyle { Light = 0, Medium = 1, Heavy = 2, Rigid = 3, Soft = 4 };
NAME_ENUM(ImpactStyle, Light, Medium, Heavy, Rigid, Soft)

/// One-shot vibrations, and the stored setting that allows them.
class HapticFeedback : public Component {
public:
    Ref<Toggle> hapticToggle;

    /// Does nothing while the setting is off, or without a vibrator.
    static void PlayImpact(ImpactStyle style);
    /// Above 0 means on. Until it is written, the settings record decides.
    static int IsOn();
    static void SetIsOn(int value);
    /// Binds the live component's toggle to the setting.
    static void CheckIsOn();

private:
    void Awake() override;
    void OnEnable() override;
    void ShowSetting();

    static inline Ref<HapticFeedback> instance;
    static inline int isOn = -1;  ///< not read yet
};

}  // namespace Base
