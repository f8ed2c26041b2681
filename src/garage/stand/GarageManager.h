#pragma once

#include "core/Prelude.h"

namespace Engine {
class ParticleSystem;
}

namespace Game {

class ICharacterController;
class VehicleBase;

/// Keeps the bike that the catalogue last announced on the garage's stand: dressed, lit and held still, or burning its
/// rear tyre while the colours of the smoke are on show.
class GarageManager : public Component {
public:
    Ref<Transform> _vehicleSpot;
    Ref<ParticleSystem> fxOnChanged;  ///< both optional; each is asked for one particle
    Ref<ParticleSystem> fxOnUpgrade;

    Ref<ICharacterController> currentController;
    Ref<SceneObject> currentBike;
    std::shared_ptr<VehicleBase> currentVehicleBase;

private:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    void VehicleDatas_OnChanged(std::shared_ptr<VehicleBase> bike);
    void Controller_OnRepaired(Ref<ICharacterController> controller);
    void SetUpOwned(VehicleBase& bike) const;
    void SetUpPreview(VehicleBase& bike) const;
    void AnnounceSeats() const;
    void AnnounceLooks() const;
};

}  // namespace Game
