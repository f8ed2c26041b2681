#pragma once

#include "core/Prelude.h"

namespace Game {

/// Holds a set of riding inputs, for a controller that wants to keep them on an object.
class MotorCrossInputConnect : public Component {
public:
    float Horizontal = 0.f;
    float HandBrake = 0.f;
    float Acceleration = 0.f;
    float BrakeReverse = 0.f;
    float wheelieInput = 0.f;
};

}  // namespace Game
