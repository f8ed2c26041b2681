/*
 * Puts the bike that the catalogue announces on the stand and holds it there.
 * VehicleDatas_OnChanged replaces the model, sets it up as owned or as a preview, places it, and
 * then tells the rest of the garage what can be customized on it. From then on FixedUpdate writes
 * its inputs at each physics step, either braking it or running a burnout.
 */
#include "garage/stand/GarageManager.h"

#include "bike/control/BikeControlConnecter.h"
#include "bike/control/BikeInputConnect.h"
#include "bike/looks/PlayerCustomListenner.h"
#include "bike/physics/BikePhysics.h"
#include "data/DataManager.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "garage/GarageStateManager.h"

namespace Game {
namespace {

void Announce(GarageState part, bool isCustom) {
    GarageStateManager::OnEnableVehicleCustom.Raise(part, isCustom);
}

}  // namespace

void GarageManager::Awake() {
    VehicleDatas::OnChanged.Subscribe(this, &GarageManager::VehicleDatas_OnChanged);
    VehicleBase::OnUpgradeChanged.Subscribe(this, [this](VehicleBase::Line) {
        if (fxOnUpgrade) fxOnUpgrade->Emit(1);
    });
}

void GarageManager::Start() {
    // The event reports only changes, so the bike that is already current is fetched here once.
    VehicleDatas_OnChanged(DataManager::VehicleDatas->current());
}

void GarageManager::VehicleDatas_OnChanged(std::shared_ptr<VehicleBase> bike) {
    if (!bike) return;
    // The same bike announced again keeps its model. SetUpOwned writes the stats id and
    // SetUpPreview does not, so an empty id tells a preview apart and the owned set-up is not
    // repeated.
    if (bike == currentVehicleBase) {
        // A preview that has just been bought: its health is kept, and its repair priced, by its id.
        if (currentController && bike->isOwner && currentController->vehicleStats->id.empty()) SetUpOwned(*bike);
        return;
    }
    currentVehicleBase = bike;
    const Template model = bike->prefab();
    if (!model) return Log::Error("[GARAGE] {}: its template was not found in the bike catalogue", bike->id);

    // Switched off first, or the two bikes would collide for a step.
    if (currentBike) currentBike->SetActive(false);
    Destroy(currentBike);
    currentBike = model.Instantiate(_vehicleSpot);
    currentController = currentBike->GetComponent<ICharacterController>();
    currentController->SetupDefault();
    bike->isOwner ? SetUpOwned(*bike) : SetUpPreview(*bike);
    currentController->SetPosition(_vehicleSpot->position(), _vehicleSpot->rotation());

    // The parts are announced ahead of OnVehicleChanged, whose listeners therefore run when the
    // answers for the new bike are already out.
    AnnounceSeats();
    AnnounceLooks();
    currentController->OnRepaired.Subscribe(this, &GarageManager::Controller_OnRepaired);
    GarageStateManager::OnVehicleChanged.Raise(currentController);
    if (fxOnChanged) fxOnChanged->Emit(1);
}

void GarageManager::SetUpOwned(VehicleBase& bike) const {
    VehicleBase::SetListener(*currentBike, true);
    bike.SetOptionsChanged(*currentBike);
    // Has to precede ApplyStats, because the bike's kept health is found by this id.
    currentController->vehicleStats->id = bike.id;
    currentController->ApplyStats(bike, true, DataManager::GameConfig->healthPlayer(), 0);
    const auto connecter = currentController.As<BikeControlConnecter>();
    // Tested after ApplyStats, so that it judges the owned bike's own health; with none left, the
    // bike is shown crashed.
    if (connecter && connecter->vehicleStats->hp() <= 0.f) connecter->DoCrash(1.f);
}

// A preview has no id to find kept health by, so it gets full health from the configuration: a
// healthPlayer of 100 makes both maxHP and hp 100.
void GarageManager::SetUpPreview(VehicleBase& bike) const {
    VehicleStatsComponent& stats = *currentController->vehicleStats;
    stats.maxHP = float(DataManager::GameConfig->healthPlayer());
    stats.setHp(stats.maxHP);
    bike.SetOptionsChanged(*currentBike);
}

// A bike without the looks component still announces false for both seats; silence would leave
// listeners with the previous bike's answer. AnnounceLooks follows the same rule.
void GarageManager::AnnounceSeats() const {
    const auto looks = currentBike->GetComponent<PlayerCustomListenner>();
    Announce(GarageState::CustomCharacter, looks && looks->IsCustomMainCharacter());
    Announce(GarageState::CustomFriendCharacter, looks && looks->IsCustomFriendCharacter());
}

void GarageManager::AnnounceLooks() const {
    const auto looks = currentBike->GetComponent<PlayerCustomListenner>();
    Announce(GarageState::CustomBodyColor, looks && looks->IsCustomBodyColor());
    Announce(GarageState::CustomBodyDecal, looks && looks->IsCustomBodyDecal());
    Announce(GarageState::CustomLazangColor, looks && looks->IsCustomLazangColor());
    Announce(GarageState::CustomSmokeColor, looks && looks->IsCustomSmokeParticle);
    Announce(GarageState::CustomTireTexture, looks && looks->IsCustomtireTexture());
    Announce(GarageState::CustomUnderglowColor, looks && looks->IsCustomUnderglow());
}

// Puts the chosen looks back on the repaired bike before its reset is raised, then announces the
// seats again. The colours and textures are announced only for a new model.
void GarageManager::Controller_OnRepaired(Ref<ICharacterController> controller) {
    DataManager::VehicleDatas->current()->SetOptionsChanged(*currentBike);
    controller->GetInputListenner().ResetBike.Raise();
    AnnounceSeats();
}

void GarageManager::FixedUpdate() {
    // Only this kind of controller has the lights and inputs driven below; another kind is left as
    // it is.
    const auto bike = currentController.As<BikeControlConnecter>();
    if (!bike) return;
    // Raised only while the light is off, so the trigger rests once it is on.
    if (!bike->bikeLights.frontState()) bike->headLightInputTrigger.Raise(true);

    // Throttle and brake together make a burnout.
    const bool isBurnout =
        GarageStateManager::State() == GarageState::CustomSmokeColor && !bike->bikeController->frontWheelBroken;
    BikeInputConnect& input = *bike->input;
    input.Acceleration = input.BrakeReverse = isBurnout ? 1.f : 0.f;
    if (isBurnout) {
        // Cleared at every step, so that the open throttle cannot carry the bike off its spot.
        bike->mRigidbody().setVelocity({});
    } else {
        input.HandBrake = input.FrontBrake = 1.f;
    }
}

}  // namespace Game
