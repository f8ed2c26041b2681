/*
 * Keeps a single bike of the list running along with its camera, and wires the buttons that change
 * or reset it. Both components work through the current index, and enabling a bike also ends its
 * crash.
 */
#include "bike/physics/BikeSwitcher.h"

#include "bike/camera/CameraController.h"
#include "bike/physics/BikePhysics.h"
#include "engine/ui/Button.h"

namespace Velkor {

void BikeSwitcher::Awake() {
    // Clears whatever the scene left active, so that only the chosen bike starts.
    for (int i = 0; i < int(bikes.size()); ++i) DisableBike(i);
    EnableBike(currentBikeIndex);
    if (nextBikeButton) nextBikeButton->onClick.Subscribe(this, &BikeSwitcher::SwitchToNextBike);
    if (previousBikeButton) previousBikeButton->onClick.Subscribe(this, &BikeSwitcher::SwitchToPreviousBike);
}

Ref<BikePhysics> BikeSwitcher::BikeAt(int index) const {
    // An index outside the list gives null, which the callers test, so an empty list does nothing.
    return index >= 0 && index < int(bikes.size()) ? bikes[index] : nullptr;
}

void BikeSwitcher::SwitchBy(int step) {
    const int count = int(bikes.size());
    if (count == 0) return;
    // Off before on: in a list of one, or with a shared camera, the reverse order would end with
    // it switched off.
    DisableBike(currentBikeIndex);
    // Adding `count` keeps the remainder from going negative: from 0 of 3 bikes, a step of -1
    // gives 2.
    currentBikeIndex = (currentBikeIndex + count + step) % count;
    EnableBike(currentBikeIndex);
}

void BikeSwitcher::EnableBike(int index) {
    const Ref<BikePhysics> bike = BikeAt(index);
    if (!bike) return;
    bike->object().SetActive(true);
    bike->ResetBike();
    if (const Ref<CameraController> camera = bike->bikeReferences.cameraController) {
        camera->object().SetActive(true);
        camera->NameAfter(*bike);
    }
}

void BikeSwitcher::DisableBike(int index) {
    const Ref<BikePhysics> bike = BikeAt(index);
    if (!bike) return;
    bike->object().SetActive(false);
    if (const Ref<CameraController> camera = bike->bikeReferences.cameraController) camera->object().SetActive(false);
}

std::string BikeSwitcher::RemovePrefix(std::string_view text, std::string_view prefix) {
    return std::string(text.starts_with(prefix) ? text.substr(prefix.size()) : text);
}

void ResetBike::Start() {
    if (UnRagdollBikeButton) UnRagdollBikeButton->onClick.Subscribe(this, &ResetBike::UnRagdollBike);
    if (resetBikeButton) resetBikeButton->onClick.Subscribe(this, &ResetBike::ResetCurrentBike);
}

void ResetBike::UnRagdollBike() {
    if (const Ref<BikePhysics> bike = bikeSwitcher->GetCurrentBike()) bike->ResetBike();
}

void ResetBike::ResetCurrentBike() {
    const Ref<BikePhysics> bike = bikeSwitcher->GetCurrentBike();
    if (!bike) return;
    // Stopped first, or the bike would carry its old speed away from the origin. The heading is
    // cleared on `Rotator`, since the body itself does not turn.
    bike->bikeReferences.BikeRb->setVelocity({});
    bike->bikeReferences.BikeRb->setAngularVelocity({});
    bike->bikeReferences.Rotator->setLocalRotation({});
    bike->transform().setLocalPosition({});
    bike->ResetBike();
}

}  // namespace Velkor
