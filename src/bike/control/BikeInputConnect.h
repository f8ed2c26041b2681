#pragma once

#include "core/Prelude.h"

namespace Velkor {

/// The rider's inputs, as the bike's controller writes them and its physics reads them.
class BikeInputConnect : public Component {
public:
    float Horizontal = 0.f;  ///< -1 left .. 1 right
    float HandBrake = 0.f;   ///< 0..1, like the four below
    float FrontBrake = 0.f;
    float Acceleration = 0.f;
    float BrakeReverse = 0.f;
    float wheelie = 0.f;
    bool Boost = false;
};

}  // namespace Velkor
