#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Marks a rectangle of the interface that hides the world behind it, so that a camera can frame what it shows in the
/// rest of the screen. One that keeps the subject below it stands for more than it hides.
class ScreenCover : public Component {
public:
    enum Kind : unsigned {
        Dialog = 1 << 0,    ///< a panel, a card or a popup
        Controls = 1 << 1,  ///< on-screen buttons that stay up while riding
        Advert = 1 << 2,    ///< a banner or a medium rectangle
    };
    static constexpr unsigned Every = Dialog | Controls | Advert;
    /// Pixels by which rectangles on the screen may overlap and still only touch, or stick out of one another and
    /// still lie within it: what rounding to whole pixels moves an edge by.
    static constexpr float SameEdge = 1.f;

    Kind kind = Dialog;
    /// The subject is framed below the cover, or above it, but never beside it: what the cover keeps clear is the band
    /// across the whole screen at its height. For what the subject must not pass under on its way from one side to the
    /// other, such as a count that lands over the road.
    bool keepsSubjectBelow = false;

    /// Pixels from the lower left corner of the screen, of what every shown cover of the given kinds keeps the subject
    /// out of. A cover is shown while it is active and has not faded below half.
    static std::vector<Rect> Shown(unsigned kinds);
    /// Every rectangle of the screen, in pixels from its lower left corner, that no shown cover of the given kinds
    /// overlaps and that cannot grow without overlapping one. The whole screen when none is shown.
    static const std::vector<Rect>& FreeRects(unsigned kinds);
    /// The same for any set of rectangles within `screen`.
    static std::vector<Rect> FreeRects(Rect screen, std::span<const Rect> covers);

private:
    void OnEnable() override;
    void OnDisable() override;

    float ShownAlpha() const;
};

}  // namespace Engine
