#pragma once

#include "content/models/kit/Sketch.h"

namespace Content {

enum class Spokes {
    Wire,
    Straight,  ///< cast arms
    Forked,    ///< cast arms that split toward the rim
    Swept,     ///< broad cast blades
};

/// The make of a motorbike's wheel. All have the same outer radius.
struct WheelStyle {
    float width = 0.13f;      ///< metres across the tyre
    float rimRadius = 0.23f;  ///< metres
    Spokes spokes = Spokes::Straight;
    int spokeCount = 5;
    float discRadius = 0.14f;  ///< metres
    bool twinDiscs = false;
    bool driven = false;  ///< has a sprocket on its left
    bool knobs = false;
};

/// About its axle, which is x.
Sketch DrawWheel(const WheelStyle& style);

}  // namespace Content
