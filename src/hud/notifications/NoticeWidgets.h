#pragma once

#include "core/Prelude.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Ui.h"

namespace Game {

// The widgets that show the HUD's notifications.

enum class CollectType { None = 0, Cash = 1, Time = 2 };

/// A notice that pops up in its place and fades away from it. It is invisible until it is first shown.
class UIPopUpNotice : public UiComponent {
public:
    Ref<CanvasGroup> canvasGroup;
    Vec2 startPosition;
    Vec2 showPositionOffset;
    Vec2 hidePositionOffset;
    Ease showEase = Ease::OutBack;
    Ease hideEase = Ease::OutQuad;
    float showDuration = 0.25f;  ///< seconds
    float hideDuration = 0.3f;   ///< seconds

    bool isShowing() const { return showing; }
    void Show();

protected:
    Tween FadeOut();

private:
    void Awake() override { canvasGroup->alpha = 0.f; }

    bool showing = false;
};

/// The running value and reward of a stunt.
class UIMiniMissionNotification : public UIPopUpNotice {
public:
    Ref<Image> missionIcon;
    Ref<Text> missionDescriptionText, missionProcessText, totalRewardText;

    int notiID = 0;  ///< of the entry that it shows
    Action OnHideStart;
    std::function<void(UIMiniMissionNotification&)> OnHideComplete;

    void UpdateMissionType(std::shared_ptr<Sprite> icon, std::string title);
    void UpdateMissionDetail(std::string_view title, std::string_view processText, std::string_view totalReward);
    /// Writes the result after the title.
    void UpdateMissionDetail(std::string_view currentResult, std::string_view totalReward);
    /// A forced hide ends within the call.
    void Hide(bool isForce);

private:
    std::string unit;  ///< the stunt's title
};

/// A short toast for something gained.
class UIColectNotification : public UIPopUpNotice {
public:
    Ref<Image> collectIcon, collectIcon2;
    std::shared_ptr<Sprite> cashIcon, timeIcon;
    Ref<Text> description, textCollectValue;
    float autioHideDuraion = 1.5f;  ///< seconds

    void SetIconPrefix(CollectType collect);
    void UpdateValue(float value, std::string_view descriptionText);
    void UpdateText(std::string_view value, std::string_view descriptionText);
    void Hide();
};

/// The panel with a mission's time, and its target or the place in the race.
class UITimelimitedNotification : public UiComponent {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<Text> timeText;
    Ref<Image> missionIcon;
    Ref<Text> targetDescription, targetValue;
    Ref<SceneObject> timeGroup, targetGroup;
    float showPositionY = 0.f;
    float hidePositionY = 0.f;  ///< off the screen, as every hide starts fully opaque

    bool isShow() const { return shown; }
    void UpdateTime(float time);
    /// Without an icon the last one stays.
    void UpdateTarget(std::shared_ptr<Sprite> icon, std::string_view description, std::string_view value);
    void SetEnableGroup(bool enableTimeGroup, bool enableTargetGroup);
    void Show();
    void Hide();

private:
    void Start() override;
    void OnDisable() override;

    bool shown = false;
};

/// The countdown before a mission. Its animation starts when its object is activated, and must call
/// `CountdownCompleted`.
class UICountdownText : public Component {
public:
    Ref<Text> raceText;
    std::vector<std::shared_ptr<AudioClip>> sounds;

    void Play(std::string_view textDescription, Action onDone);

    // For the animation.
    void PlaySound(int index) const;
    void CountdownCompleted() const;
    void Hide() const { object().SetActive(false); }

private:
    Action OnDone;
};

/// Minutes, seconds and milliseconds, as "01:15:500". Whole hours are dropped.
std::string FormatClock(float seconds);

}  // namespace Game
