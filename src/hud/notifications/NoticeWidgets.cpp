/*
 * Shows and hides the HUD's notices with tweens that drive opacity together with scale or
 * position. Shows and hides go through `Animate`, which allows one tween per object, so a later
 * call takes over from the running one. The `showing` and `shown` flags change when an animation
 * starts, not when it ends.
 */
#include "hud/notifications/NoticeWidgets.h"

#include "core/audio/SoundManager.h"

namespace Game {

namespace {

constexpr float PanelSlideTime = 0.2f;  ///< seconds

/// Replaces the widget's running show or hide.
Tween Animate(const Component& widget, float from, float duration, std::function<void(float)> step) {
    const ObjectId id = widget.object().instanceId();
    Tween::KillById(id);
    // `value` runs from `from` to its opposite: 0 to 1 for a show, 1 to 0 for a hide.
    return Tween::Value<float>(widget, from, 1.f - from, duration, std::move(step)).SetId(id);
}

/// Each step goes as far toward `target` as the widget is opaque: a hide gets there first, and then fades.
Tween Slide(RectTransform& rect, Ref<CanvasGroup> group, float from, Vec2 target, float duration) {
    // `rect` is captured by reference, so it must live as long as the tween does.
    return Animate(rect, from, duration, [&rect, group, target](float value) {
        group->alpha = value;
        // The interpolation starts from the present position, not from a stored one. Near 1 a step
        // lands almost on the target, and near 0 it hardly moves.
        rect.setAnchoredPosition(Lerp(rect.anchoredPosition(), target, value));
    });
}

}  // namespace

std::string FormatClock(float seconds) {
    // Rounding to whole milliseconds before the split lets the carry through: 59.9996 becomes
    // 60000 and reads "01:00:000", not "00:60:000". Negative times count as zero.
    const long long milliseconds = std::llround(std::max(double(seconds), 0.0) * 1000.0);
    return fmt::format("{:02}:{:02}:{:03}", milliseconds / 60'000 % 60, milliseconds / 1000 % 60, milliseconds % 1000);
}

void UIPopUpNotice::Show() {
    // Makes repeated calls cheap, so a caller may ask for the notice every frame.
    if (std::exchange(showing, true)) return;
    // Set from `startPosition` each time, because a hide leaves the notice moved by
    // `hidePositionOffset`.
    rectTransform().setAnchoredPosition(startPosition + showPositionOffset);
    Animate(*this, 0.f, showDuration, [this](float value) {
        canvasGroup->alpha = value;
        transform().setLocalScale(Vec3{value});
    }).SetEase(showEase);
}

Tween UIPopUpNotice::FadeOut() {
    // Cleared before the fade has run, so that a `Show` during the fade isn't ignored.
    showing = false;
    RectTransform& rect = rectTransform();
    return Slide(rect, canvasGroup, 1.f, rect.anchoredPosition() + hidePositionOffset, hideDuration).SetEase(hideEase);
}

void UIMiniMissionNotification::UpdateMissionType(std::shared_ptr<Sprite> icon, std::string title) {
    // `title` is moved from here, so the label below must read `unit`.
    unit = std::move(title);
    missionDescriptionText->setText(unit);
    missionIcon->sprite = std::move(icon);
}

void UIMiniMissionNotification::UpdateMissionDetail(std::string_view title, std::string_view processText,
                                                    std::string_view totalReward) {
    missionDescriptionText->setText(title);
    missionProcessText->setText(processText);
    totalRewardText->setText(totalReward);
}

void UIMiniMissionNotification::UpdateMissionDetail(std::string_view currentResult, std::string_view totalReward) {
    missionDescriptionText->setText(fmt::format("{} {}", unit, currentResult));
    totalRewardText->setText(totalReward);
}

void UIMiniMissionNotification::Hide(bool isForce) {
    // The callback is taken out before it runs, so it fires once per binding, however often `Hide`
    // is called.
    if (const Action started = std::exchange(OnHideStart, {})) started();
    const Tween fade = FadeOut().OnComplete([this] {
        if (OnHideComplete) OnHideComplete(*this);
    });
    // Jumps to the end of the fade, so `OnHideComplete` runs before this method returns.
    if (isForce) fade.Kill(KillMode::Complete);
}

void UIColectNotification::SetIconPrefix(CollectType collect) {
    // `None` clears the sprite, and the next line hides the icon's object.
    collectIcon->sprite = collect == CollectType::Time ? timeIcon : collect == CollectType::Cash ? cashIcon : nullptr;
    collectIcon->object().SetActive(collect != CollectType::None);
    if (collectIcon2) collectIcon2->object().SetActive(collect == CollectType::Cash);
}

void UIColectNotification::UpdateValue(float value, std::string_view descriptionText) {
    UpdateText("+" + FormatNumber(value, "F0"), descriptionText);
}

void UIColectNotification::UpdateText(std::string_view value, std::string_view descriptionText) {
    textCollectValue->setText(value);
    description->setText(descriptionText);
}

void UIColectNotification::Hide() {
    // `FadeOut` starts from full opacity, so without the check a toast that is already hidden
    // would flash up.
    if (isShowing()) FadeOut();
}

void UITimelimitedNotification::Start() {
    // `Show` may come before `Start`; the panel is then left where its slide has it.
    if (!shown) rectTransform().setAnchoredPosition({rectTransform().anchoredPosition().x, hidePositionY});
}

void UITimelimitedNotification::OnDisable() {
    // Slides carry the object's id, so this ends whichever one is running.
    Tween::KillById(object().instanceId());
}

void UITimelimitedNotification::UpdateTime(float time) {
    timeText->setText(FormatClock(time));
}

void UITimelimitedNotification::UpdateTarget(std::shared_ptr<Sprite> icon, std::string_view description,
                                             std::string_view value) {
    if (icon) missionIcon->sprite = std::move(icon);
    targetDescription->setText(description);
    targetValue->setText(value);
}

void UITimelimitedNotification::SetEnableGroup(bool enableTimeGroup, bool enableTargetGroup) {
    timeGroup->SetActive(enableTimeGroup);
    targetGroup->SetActive(enableTargetGroup);
}

void UITimelimitedNotification::Show() {
    // A mission's `Ready` and `Play` can both ask for the panel. Without this the second would
    // restart the slide from transparent.
    if (std::exchange(shown, true)) return;
    Slide(rectTransform(), canvasGroup, 0.f, {rectTransform().anchoredPosition().x, showPositionY}, PanelSlideTime);
}

void UITimelimitedNotification::Hide() {
    shown = false;
    Slide(rectTransform(), canvasGroup, 1.f, {rectTransform().anchoredPosition().x, hidePositionY}, PanelSlideTime);
}

void UICountdownText::Play(std::string_view textDescription, Action onDone) {
    raceText->setText(textDescription);
    // Stored before the activation below, which starts the animation that reports back through it.
    OnDone = std::move(onDone);
    object().SetActive(true);
}

void UICountdownText::PlaySound(int index) const {
    // `at` throws for an index outside `sounds`, so the animation must pass one that exists.
    SoundManager::PlayClip(sounds.at(index));
}

void UICountdownText::CountdownCompleted() const {
    // The callback stays set until the next `Play`, so each call from the animation runs it again.
    if (OnDone) OnDone();
}

}  // namespace Game
