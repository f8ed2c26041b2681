#pragma once

// The components of a thrown rider.

#include "bike/control/ICharacterController.h"

namespace Engine {
struct AudioClip;
class AudioSource;
class RigidBody;
}  // namespace Engine

namespace Game {

/// Thuds when its bone hits something. It also lets triggers and explosions find the bike of a flying rider.
class RagdollSFX : public Component, public IDamageTaken {
public:
    std::vector<std::shared_ptr<AudioClip>> clips;
    float timeSpace = 1.f;  ///< seconds between two thuds
    float volume = 1.f;
    Ref<AudioSource> audioSource;  ///< added when left empty

    Ref<ICharacterController> owner;  ///< set on the player's rider only

    void PlayRandom();
    void TakeDamge(int /*damage*/, Vec3 /*hitPoint*/, float /*force*/) override {}

private:
    void Start() override;
    void OnCollisionEnter(const Collision& collision) override;

    float lastTime = 0.f;
};

/// On a ragdoll's root: keeps its bodies below a speed at which the joints would come apart.
class RagdollPoseConfigs : public Component {
public:
    std::vector<Ref<RigidBody>> poseTranforms;
    Ref<RagdollSFX> ragdollSFXHip;
    float maxVelocity = 53.f;  ///< m/s

    void SetHipTag(std::string tag) { ragdollSFXHip->object().tag = std::move(tag); }

    /// For the author of a ragdoll: lists its bodies, and finds the hips' sound when that is not set.
    void GetPoseTransforms();
    /// Makes the listed bodies swept and interpolated.
    void SetpPhysic();

private:
    void FixedUpdate() override;
};

/// Names a ragdoll's bodies.
class RagdollReference : public Component {
public:
    Ref<RigidBody> hips;
    Ref<RigidBody> leftUpperLeg, leftLowerLeg, leftFoot;
    Ref<RigidBody> rightUpperLeg, rightLowerLeg, rightFoot;
    Ref<RigidBody> spine, chest;
    Ref<RigidBody> leftUpperArm, leftLowerArm, leftHand;
    Ref<RigidBody> rightUpperArm, rightLowerArm, rightHand;
    Ref<RigidBody> head;
};

}  // namespace Game
