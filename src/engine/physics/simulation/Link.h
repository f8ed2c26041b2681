#pragma once

#include "engine/physics/Joint.h"
#include "engine/physics/simulation/Entry.h"

namespace Engine::Simulation {

/// The simulated side of a `Joint`. It waits in the world's queue until both its bodies are there.
class Link {
public:
    explicit Link(Joint& joint);
    ~Link();

    void Enable();
    void Disable();
    /// False while a body is missing.
    bool TryConnect();
    /// One of its bodies is leaving the world; it connects again when that is back.
    void Drop();
    void Wake();

private:
    void TakeRestPose();
    void Limit(const Joint::Freedom& freedom);

    Joint& joint;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
    std::vector<Body*> bodies;
    Ref<RigidBody> restPartner;  ///< the connected body that `restPose` is measured from
    btTransform restPose;
    bool isEnabled = false, hadPartner = false;
};

}  // namespace Engine::Simulation
