#pragma once

#include "core/Prelude.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Base {

/// The graphics tier. The frame rate, the number of rivals and the traffic follow it too.
enum class Quality { Unknown = -1, Low = 0, Normal = 1, High = 2, Ultra = 3 };
NAME_ENUM(Quality, Unknown, Low, Normal, High, Ultra)

/// Chooses the tier from the device's memory on a first run, stores it and announces every change.
class QualityManager : public Component {
public:
    /// The new tier's value.
    using QualityDelegate = Event<int>;
    static inline QualityDelegate OnQualityChanged;

    Ref<Text> status;
    Ref<Button> next;
    Ref<Button> prev;
    Ref<Button> reset;

    static Base::Quality Quality() { return quality; }
    static void SetQuality(Base::Quality value);
    /// 0..3; `Unknown` reads 0.
    static int QualityInt() { return Clamp(int(quality), 0, 3); }
    static std::string TAG();

    void AutoCheckQuality();
    void Next();
    void Prev();
    void Reset() { AutoCheckQuality(); }

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void RefreshControls();

    static inline Ref<QualityManager> instance;
    static inline Base::Quality quality = Base::Quality::Unknown;
};

/// Switches objects on, and runs actions, while the tier compares with a configured one as asked.
class QualityListener : public Component {
public:
    enum class MatchType { Lower, Equal, Higher };

    MatchType matchType = MatchType::Higher;
    Quality qualitySetting = Quality::Normal;
    std::vector<Ref<SceneObject>> activeObjects;
    ActionList events;

private:
    void Awake() override;
    void OnEnable() override;
    void Match(Quality tier);
};

}  // namespace Base
