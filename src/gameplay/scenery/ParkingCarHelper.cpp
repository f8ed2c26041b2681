/*
 * Swaps a parked car between plain resting colliders and live wheel colliders as the tagged player
 * enters and leaves its trigger, and poses the wheel models from the physics while the wheels are
 * live.
 */
#include "gameplay/scenery/ParkingCarHelper.h"

#include "gameplay/props/ColliderTags.h"

namespace Game {

void ParkingCarHelper::SetActivePhysic(bool active) {
    for (const Ref<WheelCollider>& wheel : wheelColliders) wheel->setEnabled(active);
    for (const Ref<Collider>& rest : wheelMeshs) rest->setEnabled(!active);
    isInteractive = active;
    if (body) body->useGravity = active;
}

void ParkingCarHelper::LateUpdate() {
    if (!isInteractive) return;
    // The shorter list sets the bound, so a wheel without a model is skipped.
    for (size_t i = 0; i < std::min(wheelColliders.size(), wheelTransforms.size()); ++i)
        wheelTransforms[i]->SetPose(wheelColliders[i]->worldPosition(), wheelColliders[i]->worldRotation());
}

void ParkingCarHelper::OnTriggerEnter(Collider& other) {
    if (IsTagged(other, playerTag)) SetActivePhysic(true);
}

void ParkingCarHelper::OnTriggerExit(Collider& other) {
    if (IsTagged(other, playerTag)) SetActivePhysic(false);
}

}  // namespace Game
