#pragma once

#include "engine/physics/RigidBody.h"

namespace Engine {

namespace Simulation {
class Link;
}

/// The travel that a joint allows either side of its rest pose.
struct JointRange {
    float low = 0.f, high = 0.f;

    static constexpr JointRange Free() { return {-Infinity, Infinity}; }
};

/// Ties the rigid body of its own object to another, or to the world; the two no longer collide. The rest pose is the
/// one they have when the joint is enabled, so a ragdoll can be posed after it is instantiated.
class Joint : public Component {
public:
    Joint();
    ~Joint() override;

    Ref<RigidBody> connectedBody;  ///< empty: the world
    Vec3 anchor{0.f};              ///< the pivot, in this object's axes
    std::optional<Vec3>
        connectedAnchor;       ///< the pivot in the connected body's axes; none: wherever `anchor` is at rest
    Vec3 axis{1.f, 0.f, 0.f};  ///< in this object's axes

    /// Takes the fields and the present pose anew. Needed when they are set on a joint that is already enabled.
    void Refresh();

protected:
    /// What may move, along and about `axis`, `secondAxis` and their cross product.
    struct Freedom {
        Vec3 secondAxis{0.f};
        JointRange slide;    ///< metres along `axis`
        JointRange turn[3];  ///< degrees
    };

private:
    friend class Simulation::Link;
    virtual Freedom Describe() const = 0;

    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<Simulation::Link> link;
};

/// Turns about `axis`: a door, a spinner, a knee. Angles have the sign of a rotation of this body about that axis.
class HingeJoint : public Joint {
public:
    JointRange angle = JointRange::Free();  ///< degrees

private:
    Freedom Describe() const override { return {.turn = {angle}}; }
};

/// Slides along `axis` without turning: a piston.
class SliderJoint : public Joint {
public:
    JointRange travel = JointRange::Free();  ///< metres

private:
    Freedom Describe() const override { return {.slide = travel}; }
};

/// A ball joint with limits: a hip, a shoulder, a neck. Give `axis` the widest range.
class RagdollJoint : public Joint {
public:
    Vec3 swingAxis{0.f, 1.f, 0.f};  ///< in this object's axes
    JointRange twist{-20.f, 20.f};  ///< degrees about `axis`
    float swing = 30.f;             ///< degrees either way about `swingAxis`; under 80
    float sideSwing = 30.f;         ///< degrees either way about the remaining axis

private:
    Freedom Describe() const override {
        return {.secondAxis = swingAxis, .turn = {twist, {-swing, swing}, {-sideSwing, sideSwing}}};
    }
};

}  // namespace Engine
