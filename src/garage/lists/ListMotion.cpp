/*
 * Moves a strip of cards to a position, centres it when it is short, and fades cards at the edges
 * of a band. Sliding moves the content inside the view, while centring moves the view itself, so
 * the two can be used together.
 */
#include "garage/lists/ListMotion.h"

#include "engine/ui/Ui.h"

namespace Game {

float CardStrip::pitch() const {
    return gridLayout ? gridLayout->cellSize.x + gridLayout->spacing.x : gridItemWidth;
}

void CardStrip::SlideTo(int index, Action onDone, float minTime) const {
    if (!contentView) return;
    Tween::KillByTarget(contentView);
    scrollRect->horizontal = false;
    scrollRect->StopMovement();

    // Card 3 at a pitch of 200 lies at 600, so the content goes to x = -600 in 0.6 seconds. Card 0
    // gives a distance of 0 and takes `minTime`.
    const float distance = pitch() * float(index);
    const auto rect = contentView->object().GetComponent<RectTransform>();
    Tween::To<float>(
        contentView, [rect] { return rect->anchoredPosition().x; },
        [rect](float x) { rect->setAnchoredPosition({x, rect->anchoredPosition().y}); }, -distance,
        Clamp(distance * 0.001f, minTime, 1.f))
        .SetEase(Ease::InOutCubic)
        .OnComplete([view = scrollRect, onDone = std::move(onDone)] {
            // Scrolling is given back before the action runs, so an action that starts another
            // slide can lock it again.
            view->horizontal = true;
            if (onDone) onDone();
        });
}

bool CardStrip::CentreIfShort(size_t count) const {
    if (!scrollRect) return false;
    RectTransform& view = scrollRect->rectTransform();
    const Ref<RectTransform> window = view.parentRect();
    if (!window) return false;
    const float gap = gridLayout ? gridLayout->spacing.x : 0.f;
    // The last card has no gap after it. Three cards with a pitch of 220 and a gap of 20 take 640;
    // in a window of 1000 with margins of 24 they fit, and the view starts at 180.
    const float width = pitch() * float(count) - gap;
    const bool fits = count > 0 && width <= window->size().x - 2.f * margin;
    const float left = fits ? (window->size().x - width) * 0.5f : restOffset;
    view.setAnchoredPosition({left, view.anchoredPosition().y});
    return fits;
}

void EdgeFade::Apply(Transform& card, Ref<CanvasGroup> group, Transform& content) const {
    constexpr float push = 100.f;  // canvas units for each world unit beyond the edge
    const float x = card.position().x;
    // Zero inside the band, negative to the left and positive to the right. At 0.4 beyond the
    // right edge, alpha is 0.6, the scale stops at a `minScale` of 0.8, and the content moves 40
    // to the right.
    const float beyond = x - Clamp(x, startTransform->position().x, endTransform->position().x);
    const float presence = 1.f - std::min(std::abs(beyond), 1.f);
    const float scale = Clamp(presence, std::min(minScale, 1.f), 1.f);

    card.setLocalScale({scale, scale, 1.f});
    if (group) group->alpha = presence;
    content.setLocalPosition({push * beyond, 0.f, 0.f});
    content.object().SetActive(presence > 0.f);
}

}  // namespace Game
