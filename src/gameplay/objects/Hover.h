#pragma once

#include "core/Prelude.h"

namespace Game {

/// Turns and bobs its object about its parent's origin, to catch the eye.
class Hover : public Component {
public:
    float turnRate = 120.f;  ///< degrees a second
    float bob = 0.12f;       ///< metres up and down
    float height = 0.f;      ///< metres

private:
    void Update() override {
        const float time = Time::now();
        transform().SetLocalPose({0.f, height + bob * std::sin(2.5f * time), 0.f},
                                 AngleAxis(turnRate * time, Axis::Up));
    }
};

}  // namespace Game
