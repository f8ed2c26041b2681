/*
 * Carries a passenger from a pick-up zone to a drop-off zone and chains deliveries together.
 * `Init` makes the passenger and hides the drop-off; the pick-up's action shows the drop-off,
 * seats the passenger and aims the route there. The drop-off's action then counts the delivery and
 * shows the next pick-up, or raises `OnComplete` after the last.
 */
#include "gameplay/points/GrabPoints.h"

#include "bike/looks/PlayerCustomListenner.h"
#include "bike/rider/BikerAnimationController.h"
#include "data/DataManager.h"
#include "engine/animation/Animator.h"
#include "gameplay/missions/MissionController.h"
#include "hud/guide/RealtimePathFinding.h"

namespace Game {
namespace {

void Pose(const SceneObject& character, std::string_view state, bool isRiding) {
    if (const auto solver = character.GetComponentInChildren<BikerAnimationController>()) {
        // The configs are set up before IK is let go for riding; a standing figure keeps it
        // blocked.
        if (isRiding) solver->InitConfigs();
        solver->BlockUpdateIK(!isRiding);
    }
    if (const auto animator = character.GetComponentInChildren<Animator>()) animator->Play(state);
}

}  // namespace

void GrabDropOffPoint::Active(Ref<SceneObject> carried) {
    object().SetActive(true);
    passenger = carried;
}

void GrabDropOffPoint::DoAction(ICharacterController& bike) {
    object().SetActive(false);
    // Adds 1 to target 0: the first flag asks for adding and not setting, as in
    // `MissionCollectPoint::Collect`.
    bike.missionController->CollectMissonValue(MissionType::Grab, 0, 1, false, true);
    OnDoAction.Raise();
    if (!nextPoint) return OnComplete.Raise();
    RealtimePathFinding::SetEndPosition(nextPoint->transform().position());
    nextPoint->SetActive(true);
}

void GrabPickupPoint::Init() {
    if (DataManager::IsLoaded) CreatePassenger();
    dropOffPoint->object().SetActive(false);
}

void GrabPickupPoint::CreatePassenger() {
    const auto rider = DataManager::VehicleDatas->current()->characterMainPrefab();
    const auto& catalogue = *DataManager::CharacterDatas;
    // With a rider known, the candidates are those the catalogue gives as different from it. The
    // first is taken, with no draw.
    const auto others = rider ? catalogue.GetAllDiffirentBy(*rider) : catalogue.list;
    if (others.empty() || !others.front()->prefab()) return;
    passenger = others.front()->prefab().Instantiate(characterPosition);
    Pose(*passenger, "standing", false);
}

void GrabPickupPoint::DoAction(ICharacterController& bike) {
    dropOffPoint->Active(passenger);
    Log::Info("[GrabPickupPoint] Pickup Success");
    if (!passenger) return;

    SeatPassenger(bike);
    bike.missionController->OnSkipMission.Subscribe(this, [this](MissionType type) {
        if (type == MissionType::Grab) Destroy(passenger);
    });
    RealtimePathFinding::SetEndPosition(dropOffPoint->transform().position());
    OnDoAction.Raise();
    object().SetActive(false);
}

void GrabPickupPoint::SeatPassenger(ICharacterController& bike) {
    const auto looks = bike.mGameObject().GetComponentInChildren<PlayerCustomListenner>(Search::IncludeInactive);
    if (!looks || !looks->friendCharacterSpot) return;
    // The drop-off leaves its passenger on the bike, so the spot is cleared here. `seated` is
    // shared by the pick-up points, so this also finds one who got on elsewhere.
    DestroyNow(std::exchange(seated, passenger));
    passenger->transform().SetParent(looks->friendCharacterSpot);
    passenger->transform().SetLocalPose({}, {});
    Pose(*passenger, "Sitting", true);
}

}  // namespace Game
