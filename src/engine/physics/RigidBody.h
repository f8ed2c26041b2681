#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>

namespace Engine {

namespace Simulation {
class Body;
}

/// What the vector given to `AddForce` or `AddTorque` means.
enum class ForceMode {
    Force,           ///< newtons, over the next step
    Acceleration,    ///< m/s², over the next step, whatever the mass
    Impulse,         ///< N·s, at once
    VelocityChange,  ///< m/s, at once, whatever the mass
};

/// Moves its object by physics. Its shape is every enabled solid collider on or below it, down to the next body.
/// Writing the object's transform teleports it, and it follows a moving parent.
class RigidBody : public Component {
public:
    RigidBody();
    ~RigidBody() override;

    float mass = 1.f;                 ///< kg
    float drag = 0.f;                 ///< 1/s
    float angularDrag = 0.05f;        ///< 1/s
    float maxAngularVelocity = 20.f;  ///< rad/s
    bool useGravity = true;
    bool freezeRotation = false;  ///< forces and contacts never turn it
    bool canSleep = true;
    bool interpolate = false;  ///< frames see a pose between the last two steps
    bool continuous = false;   ///< sweeps its motion, so that no speed takes it through a wall

    /// A kinematic body is moved only by code, pushes dynamic bodies aside, and costs nothing while it stands still.
    bool isKinematic() const;
    void setKinematic(bool kinematic);
    /// Off: its colliders meet nothing, rays included.
    bool detectCollisions() const;
    void setDetectCollisions(bool detect);
    /// In the object's axes. None goes back to the centre of its colliders.
    void setCenterOfMass(std::optional<Vec3> center);

    /// The pose of the last step. Writing it is a teleport that keeps the velocity and shows on the transform at once.
    Vec3 position() const;
    void setPosition(Vec3 position);
    Quat rotation() const;
    void setRotation(Quat rotation);
    /// A kinematic body travels there over the next step and carries what rests on it; a dynamic one is teleported.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

    Vec3 velocity() const;  ///< m/s; a kinematic body's is that of its last move
    void setVelocity(Vec3 velocity);
    Vec3 angularVelocity() const;  ///< rad/s
    void setAngularVelocity(Vec3 velocity);
    Vec3 PointVelocity(Vec3 worldPoint) const;

    /// Forces are in world axes; kinematic bodies ignore them.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
    /// Pushes away from `center`, fading linearly to nothing at `radius`; a radius of 0 does not fade.
    void AddExplosionForce(float force, Vec3 center, float radius, ForceMode mode = ForceMode::Force);

    bool isSleeping() const;
    void WakeUp();

private:
    friend class Simulation::Body;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;

    std::unique_ptr<Simulation::Body> body;
};

}  // namespace Engine
