#pragma once

#include "core/Prelude.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
}  // namespace Engine

namespace Base::UI {

enum class UIAnimStatus { IsHide = 0, IsShowing = 1, IsHiding = 2, IsShow = 3 };
NAME_ENUM(UIAnimStatus, IsHide, IsShowing, IsHiding, IsShow)

enum class AnimType { None, SlideIn, SlideOut, FadeIn, FadeOut };
enum class MovePosition { ParentPosition, TopScreenEdge, RightScreenEdge, BottomScreenEdge, LeftScreenEdge };
enum class NavigationType { None, Screen, Popup };

/// Shows and hides a screen or a popup, in real time. The element rests at anchored position (0, 0). It fades when it
/// has a canvas group, which a fading kind adds at creation, and slides otherwise.
class UIAnim : public Component {
public:
    using OnStatusChangedDelegate = Event<UIAnimStatus>;

    /// No popup starts to show while another is showing; the same holds among screens.
    NavigationType navigation = NavigationType::None;
    bool playWithParent = true;    ///< an animator on the parent object shows and hides this one with itself
    bool playAnimAtStart = false;  ///< otherwise the object deactivates itself when it starts
    OnStatusChangedDelegate OnAnimStatusChanged;

    AnimType animationIn = AnimType::SlideIn;
    Ease easeIn = Ease::OutCubic;
    MovePosition positionStart = MovePosition::BottomScreenEdge;  ///< a fading element stays here
    float timeAnimationIn = 0.25f;                                ///< seconds
    float timeDelayIn = 0.f;                                      ///< seconds
    ActionList onShowStart;
    ActionList onShowCompleted;

    AnimType animationOut = AnimType::SlideOut;
    Ease easeOut = Ease::InCubic;
    MovePosition positionOut = MovePosition::BottomScreenEdge;
    float timeAnimationOut = 0.175f;  ///< seconds
    float timeDelayOut = 0.f;         ///< seconds
    ActionList onHideCompleted;

    /// Configures the element to fade in place.
    UIAnim& UseFade();

    UIAnimStatus status() const { return currentStatus; }
    void setStatus(UIAnimStatus value);
    bool isAnimation() const { return status() == UIAnimStatus::IsShowing || status() == UIAnimStatus::IsHiding; }
    /// Showing or shown, and not on its way out.
    bool isUp() const;

    /// A hide is running, whatever the status reads.
    bool isLeaving() const { return hiding.IsActive(); }

    /// Whether `Show` would be accepted now.
    bool CanShow() const;
    /// A refused show logs a warning and drops its callbacks. The third runs once, at the end of the next hide.
    void Show(Action actionOnShowStart = {}, Action actionOnShowCompleted = {}, Action actionOnHideCompleted = {});
    /// Completes a running show first; the status then reads `IsShow` until the hide ends. Unless forced, it does
    /// nothing to an element that is hidden or hiding.
    void Hide(Action onCompleted = {}, bool force = false);
    /// Ends a running hide at once, with its callbacks, so that the element can show again.
    void FinishHide();

    // For buttons.
    void SetShow() { Show(); }
    void SetHide(bool force = false) { Hide({}, force); }
    void SetActive(bool value) { object().SetActive(value); }

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Prepare();
    Tween Animate(float alpha, Vec2 position, float duration);
    void EndHide(const Action& onCompleted);
    const std::vector<Ref<UIAnim>>& Children();

    UIAnimStatus currentStatus = UIAnimStatus::IsHide;
    Ref<RectTransform> rectTransform;
    Ref<CanvasGroup> canvasGroup;
    Action afterNextHide;
    std::vector<Ref<UIAnim>> listAnimation;
    Tween hiding;
};

}  // namespace Base::UI
