/*
 * Puts bikes in the practice yard, and sets or reads their motion. `SpawnBike` needs the
 * catalogues, so it loads the saved game first if nothing has, then finds or builds the yard and
 * runs frames once the stats are applied.
 */
#include "support/Yard.h"

#include "bike/control/BikeControlConnecter.h"
#include "support/SavedGame.h"

namespace Testing {

SceneObject& Yard() {
    // Looked up in the scene rather than kept in a static, so a yard that went with its scene is
    // built anew.
    if (const Ref<SceneObject> built = Scenes::FindObject("Practice yard")) return *built;
    return Template("Practice yard", PracticeYard::Build).Instantiate();
}

BikePhysics& SpawnBike(std::string_view id, std::string_view place) {
    if (!DataManager::IsLoaded) LoadSavedGame();
    const auto record = FindById(DataManager::VehicleDatas->list, id);
    // `place` must name one of the children that `PracticeYard::Build` adds.
    const Transform& spot = *Yard().transform().Find(place);
    SceneObject& bike = record->prefab().Instantiate(spot.position(), spot.rotation());

    BikeControlConnecter& controller = *bike.GetComponent<BikeControlConnecter>();
    controller.vehicleStats->id = id;
    controller.ApplyStats(*record, false, DataManager::GameConfig->healthPlayer(), 0);
    RunFor(0.5f);
    return *controller.bikeController;
}

void Launch(BikePhysics& bike, float kmh) {
    // Replaces the velocity rather than adding to it: 72 km/h becomes 20 m/s the way the bike
    // points.
    bike.bikeReferences.BikeRb->setVelocity(bike.bikeReferences.Rotator->forward() * (kmh / KmhPerMetrePerSecond));
}

float Heading(const BikePhysics& bike) {
    // Taken from where the bike points, not from its velocity, so it also holds at a standstill or
    // in a slide.
    return Bearing(bike.bikeReferences.Rotator->forward());
}

}  // namespace Testing
