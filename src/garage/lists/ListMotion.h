#pragma once

#include "core/ui/OptionalWidgets.h"

namespace Game {

/// A sideways list of equal cards that can be slid to one of them.
struct CardStrip {
    Ref<ScrollView> scrollRect;
    Ref<Transform> contentView;   ///< has x = 0 at the first card
    Ref<GridLayout> gridLayout;   ///< gives the pitch, when set
    float gridItemWidth = 200.f;  ///< canvas units from card to card, without a grid
    float restOffset = 0.f;       ///< canvas units from the window's left edge to the view, while the cards overflow
    float margin = 24.f;          ///< canvas units that cards which fit the window keep from its ends

    float pitch() const;
    /// Drops a slide under way, with its action, and keeps the player's hands off the list until this one ends.
    /// It takes a second for every 1000 units from the first card, but at least `minTime` and at most a second.
    void SlideTo(int index, Action onDone, float minTime = 0.25f) const;
    /// Where `count` cards fit the window whole, stands the view so that they rest in its middle and returns true;
    /// otherwise puts it back at `restOffset`.
    bool CentreIfShort(size_t count) const;
};

/// Shrinks, fades and pushes out the cards that pass either edge of a band, within one world unit.
struct EdgeFade {
    Ref<Transform> startTransform;
    Ref<Transform> endTransform;
    float minScale = 0.8f;

    void Apply(Transform& card, Ref<CanvasGroup> group, Transform& content) const;
};

}  // namespace Game
