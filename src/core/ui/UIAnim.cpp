/*
 * Runs an element through hidden, showing, shown and hiding with a tween on its canvas group, or
 * on its position when it has none. Show and Hide build that tween through Animate, which first
 * completes the one still running on the same target, so the old callbacks and status change land
 * before the new tween exists. Later steps, such as showing the children or switching the object
 * off, hang on the tween callbacks. The lists in UIAnimManager tell a show whether a peer is in
 * the middle of its own.
 */
#include "core/ui/UIAnim.h"

#include "core/ui/UIAnimManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTween.h"

namespace Base::UI {
namespace {

/// Null for an element that joins no list.
std::vector<Ref<UIAnim>>* PeersOf(NavigationType navigation) {
    if (navigation == NavigationType::None) return nullptr;
    return navigation == NavigationType::Popup ? &UIAnimManager::PopupList : &UIAnimManager::ScreenList;
}

}  // namespace

// Call it before the first Prepare, which reads the two kinds once to decide whether to add a
// canvas group.
UIAnim& UIAnim::UseFade() {
    animationIn = AnimType::FadeIn;
    animationOut = AnimType::FadeOut;
    positionStart = positionOut = MovePosition::ParentPosition;
    return *this;
}

void UIAnim::Awake() {
    Prepare();
}

void UIAnim::Prepare() {
    if (rectTransform) return;
    rectTransform = object().GetOrAddComponent<RectTransform>();
    // One fading direction is enough: with SlideIn and FadeOut the group exists, so Animate fades
    // both ways.
    if (animationIn == AnimType::FadeIn || animationOut == AnimType::FadeOut) object().GetOrAddComponent<CanvasGroup>();
    canvasGroup = GetComponent<CanvasGroup>();
}

void UIAnim::Start() {
    // A Show made before this point has already moved the status on, and deactivating the object
    // here would cut it short.
    if (status() != UIAnimStatus::IsHide) return;
    if (playAnimAtStart) return Show();
    object().SetActive(false);
}

void UIAnim::OnDestroy() {
    if (auto* peers = PeersOf(navigation)) std::erase(*peers, Ref(this));
}

void UIAnim::setStatus(UIAnimStatus value) {
    // The new value is stored before the listeners run, and setting the same value again raises
    // nothing.
    if (std::exchange(currentStatus, value) != value) OnAnimStatusChanged.Raise(value);
}

bool UIAnim::isUp() const {
    // Hiding an element that is still showing completes the show, which writes IsShow over
    // IsHiding; the tween handle then tells that it is leaving.
    return status() == UIAnimStatus::IsShowing || (status() == UIAnimStatus::IsShow && !hiding.IsActive());
}

bool UIAnim::CanShow() const {
    const auto* peers = PeersOf(navigation);
    const auto isShowing = [](const Ref<UIAnim>& peer) { return peer && peer->status() == UIAnimStatus::IsShowing; };
    return status() == UIAnimStatus::IsHide && !(peers && std::ranges::any_of(*peers, isShowing));
}

void UIAnim::Show(Action actionOnShowStart, Action actionOnShowCompleted, Action actionOnHideCompleted) {
    // A forced hide may be running on an element that already reads hidden.
    if (status() == UIAnimStatus::IsHide) FinishHide();
    if (!CanShow()) return Log::Warning("{} Show {}", name(), status());

    Prepare();
    // From here on CanShow refuses the peers in the same list, until this show completes.
    setStatus(UIAnimStatus::IsShowing);
    if (auto* peers = PeersOf(navigation)) {
        std::erase(*peers, nullptr);
        if (std::ranges::find(*peers, Ref(this)) == peers->end()) peers->push_back(this);
    }
    if (canvasGroup) canvasGroup->alpha = 0.f;
    object().SetActive(true);
    // A move still running would go on to overwrite the start position set next.
    Tween::KillByTarget(rectTransform, KillMode::Complete);
    rectTransform->setAnchoredPosition(UIAnimManager::GetPosBy(*rectTransform, positionStart));

    afterNextHide = std::move(actionOnHideCompleted);
    Animate(1.f, {}, timeAnimationIn)
        .SetDelay(timeDelayIn)
        .SetEase(easeIn)
        .OnStart([this, actionOnShowStart] {
            if (actionOnShowStart) actionOnShowStart();
            onShowStart.Raise();
        })
        .OnComplete([this, actionOnShowCompleted] {
            for (const Ref<UIAnim>& child : Children())
                if (child) child->Show();
            setStatus(UIAnimStatus::IsShow);
            if (actionOnShowCompleted) actionOnShowCompleted();
            onShowCompleted.Raise();
        });
}

void UIAnim::Hide(Action onCompleted, bool force) {
    if (!force && status() != UIAnimStatus::IsShowing && status() != UIAnimStatus::IsShow) return;
    Prepare();
    setStatus(UIAnimStatus::IsHiding);
    const Vec2 end = canvasGroup ? Vec2{} : UIAnimManager::GetPosBy(*rectTransform, positionOut);
    // A forced second hide completes the first one inside Animate, so the status reads IsHide
    // while the new tween runs.
    hiding = Animate(0.f, end, timeAnimationOut)
                 .SetDelay(timeDelayOut)
                 .SetEase(easeOut)
                 .OnStart([this] {
                     for (const Ref<UIAnim>& child : Children())
                         if (child) child->Hide();
                 })
                 .OnComplete([this, onCompleted] { EndHide(onCompleted); });
}

void UIAnim::FinishHide() {
    // The member is emptied before the callbacks run, so one that shows the element again finds no
    // hide to finish.
    std::exchange(hiding, {}).Kill(KillMode::Complete);
}

Tween UIAnim::Animate(float alpha, Vec2 position, float duration) {
    Tween::KillByTarget(canvasGroup ? Owner(canvasGroup) : Owner(rectTransform), KillMode::Complete);
    const Tween tween =
        canvasGroup ? UiTween::Fade(canvasGroup, alpha, duration) : UiTween::Move(rectTransform, position, duration);
    return tween.SetClock(Clock::Real).SetOwner(this);
}

void UIAnim::EndHide(const Action& onCompleted) {
    // Taken out first, so that it runs once and a callback that calls Show can store the next one.
    const Action stored = std::exchange(afterNextHide, {});
    setStatus(UIAnimStatus::IsHide);
    if (stored) stored();
    onHideCompleted.Raise();
    if (onCompleted) onCompleted();
    // Any of those may have shown the element again.
    if (status() == UIAnimStatus::IsHide) object().SetActive(false);
}

const std::vector<Ref<UIAnim>>& UIAnim::Children() {
    // Holds direct children, kept from the first search that finds one; while the list is empty,
    // each call searches again.
    if (listAnimation.empty()) {
        for (const Transform* child : transform().children())
            if (const auto anim = child->object().GetComponent<UIAnim>(); anim && anim->playWithParent)
                listAnimation.push_back(anim);
    }
    return listAnimation;
}

}  // namespace Base::UI
