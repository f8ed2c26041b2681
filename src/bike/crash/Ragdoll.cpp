/*
 * Gives a thrown rider its thuds and bounds the speed of its bodies. A collision plays a random
 * clip unless the last one is too recent, while each physics step caps the bodies in the list.
 * That list has to be filled beforehand, or nothing is capped.
 */
#include "bike/crash/Ragdoll.h"

#include "bike/stats/VehicleStatsComponent.h"
#include "core/audio/SoundManager.h"
#include "core/device/HapticFeedback.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"

namespace Game {

void RagdollSFX::Start() {
    if (audioSource) return;
    audioSource = object().AddComponent<AudioSource>();
    audioSource->spatialBlend = 1.f;
    audioSource->minDistance = 6.f;
    audioSource->maxDistance = 20.f;
}

void RagdollSFX::OnCollisionEnter(const Collision&) {
    // With the default of 1 s, a hit 0.4 s after a thud is dropped and does not restart the wait.
    if (Time::now() - lastTime <= timeSpace) return;
    PlayRandom();
    lastTime = Time::now();
}

void RagdollSFX::PlayRandom() {
    if (audioSource && !clips.empty()) audioSource->PlayOneShot(Random.Pick(clips), volume * SoundManager::Volume());
    if (owner && owner->vehicleStats->isPlayer) HapticFeedback::PlayImpact(ImpactStyle::Light);
}

void RagdollPoseConfigs::GetPoseTransforms() {
    poseTranforms = GetComponentsInChildren<RigidBody>();
    if (!ragdollSFXHip) ragdollSFXHip = GetComponentInChildren<RagdollSFX>();
}

void RagdollPoseConfigs::SetpPhysic() {
    for (const Ref<RigidBody>& body : poseTranforms) body->continuous = body->interpolate = true;
}

void RagdollPoseConfigs::FixedUpdate() {
    for (const Ref<RigidBody>& body : poseTranforms)
        if (Length(body->velocity()) > maxVelocity) body->setVelocity(ClampLength(body->velocity(), maxVelocity));
}

}  // namespace Game
