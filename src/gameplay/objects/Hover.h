#pragma once

#include "core/Prelude.h"

namespace Game {

/// Turns and bobs its object over its parent's origin, to catch the eye.
class Hover : public Component {
public:
    float height = 0.f;        ///< metres
    float bob = 0.12f;         ///< metres up and down
    float turnRate = 120.f;    ///< degrees a second
    bool facesCamera = false;  ///< in place of turning, so that a sign can always be read

private:
    void Update() override;

    int framesToSkip = 0;
};

}  // namespace Game
