#pragma once

#include "engine/physics/Physics.h"

namespace Engine {

/// An unpowered, sprung wheel of the rigid body above it: a ray that holds the body up and resists sliding.
/// Its object sits where the hub is with the car at rest.
class WheelCollider : public Component {
public:
    float radius = 0.33f;       ///< metres
    float travel = 0.12f;       ///< metres that the hub can drop below its rest position
    float load = 0.25f;         ///< the share of the body's weight on this wheel at rest
    float dampingRatio = 0.5f;  ///< 1 settles without bouncing
    float grip = 0.8f;          ///< sideways friction coefficient
    float brake = 0.3f;         ///< lengthways friction coefficient
    LayerMask groundLayers = 1u;

    /// Where the wheel's model belongs now.
    Vec3 worldPosition() const;
    Quat worldRotation() const;

private:
    void FixedUpdate() override;

    float drop = 0.f;  ///< metres below the rest position
    float roll = 0.f;  ///< radians
};

}  // namespace Engine
