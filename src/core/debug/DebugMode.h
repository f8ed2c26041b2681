#pragma once

#include "core/Prelude.h"

namespace Engine {
class Button;
class Text;
class Toggle;
}  // namespace Engine

namespace Base {

/// The stored developer switch, and the panel whose first child holds the developer's controls.
class DebugMode : public Component {
public:
    using OnDelegateChanged = Event<bool>;
    /// Raised by every write, and once when the panel starts.
    static inline OnDelegateChanged OnChanged;
    static inline Ref<DebugMode> instance;

    Ref<Toggle> showHideToggle;
    Ref<Toggle> autoPlayToggle;
    float slowMotion = 0.5f;  ///< time scale while its toggle is on
    Ref<Toggle> slowMotionToggle;
    Ref<Button> Nitro99;
    Ref<Button> RepairCar;

    static bool IsOn();
    static void SetIsOn(bool value);
    /// Taps on the version label: the tenth switches the mode on, the eleventh off. They need a live panel.
    static int Count();
    static void SetCount(int value);
    static bool IsAutoPlay();
    static bool IsSlowMotion();

    /// Shows or hides every control but the named one.
    void ShowHideButtons(std::string_view buttonName, bool active);

private:
    void Awake() override;
    void Start() override;

    static inline int isOn = -1;  ///< not read yet
    int count = 0;
};

/// Runs one of two action lists whenever the developer switch is announced.
class DebugModeListenner : public Component {
public:
    ActionList debugIsOn;
    ActionList debugIsOff;

private:
    void Awake() override;
};

/// The version label, which counts the taps that lead to developer mode.
class VersionInfo : public Component {
public:
    Ref<Text> version;
    Ref<Button> button;  ///< the one on this object unless set

    void setText(std::string value);

private:
    void Awake() override;
    void Start() override;
    void UpdateVersionInfo();
};

}  // namespace Base
