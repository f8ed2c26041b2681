#pragma once

#include <optional>
#include <vector>

#include "engine/base/Color.h"

namespace Engine {

class Graphic;
class RectTransform;

/// An active rectangle, with what it takes over from the objects above it.
struct ShownRect {
    RectTransform* rect = nullptr;
    Graphic* graphic = nullptr;  ///< when it has an enabled one
    int order = 0;               ///< of its canvas
    int sequence = 0;            ///< in the hierarchy
    Color tint;
    bool blocksPointers = true;
    std::optional<Rect> clip;  ///< pixels
    float clipRadius = 0.f;    ///< pixels
    // A pressed control is drawn at pixel * zoom + shift.
    float zoom = 1.f;
    Vec2 shift;

    /// The part of `pixels` that the masks and the window leave, if any.
    std::optional<Rect> VisiblePart(Rect pixels) const;
};

/// Every rectangle that has not faded out, back to front. Good until the next call, or until game code runs.
const std::vector<ShownRect>& DrawOrder();

/// The topmost graphic at a pixel that takes pointers; null when there is none.
Graphic* GraphicAt(Vec2 pixel, const std::vector<ShownRect>& order = DrawOrder());

}  // namespace Engine
