/*
 * Runs a race along a generated route with one checkpoint that moves from point to point. The
 * level is built first, then the route for the saved challenge level, and the number of route
 * points becomes the mission's target. After that, each change of the target comes back through
 * the base class's event, which moves the checkpoint and may add time for the next leg.
 */
#include "gameplay/missions/TimeChallengerMission.h"

#include "engine/storage/Preferences.h"
#include "gameplay/points/MapPointContainer.h"
#include "gameplay/points/MissionDataComponent.h"
#include "gameplay/points/MissionPoints.h"
#include "hud/guide/RealtimePathFinding.h"
#include "hud/notifications/GP_UINotificationManager.h"

namespace Game {
namespace {

constexpr float BonusPace = 20.f;  ///< metres of a leg for each second added

}  // namespace

// The bike's position is taken here, so the route is built from where it stood when the mission
// was made, even if the level comes later.
TimeChallengerMission::TimeChallengerMission(MissionType type, Ref<ICharacterController> watched, float timeOut,
                                             std::string title)
    : TimeLimitedMission(type, watched, timeOut, std::move(title)),
      startPosition(watched->mGameObject().transform().position()) {
    // A provisional count: CreateInstance overwrites it with the length of the route and relies on
    // this entry being there.
    AddTarget({.target = 10.f});
    OnTargetUpdate.Subscribe(this, &TimeChallengerMission::TargetUpdateProcess);
    OnGetResult.Subscribe(this, &TimeChallengerMission::GetResultProcess);
}

Ref<MissionDataComponent> TimeChallengerMission::CreateInstance(Ref<Transform> parent) {
    if (!TimeLimitedMission::CreateInstance(parent)) return {};
    missionData->transform().setPosition({});
    // A level without a usable route is destroyed again and missionData emptied, so the caller
    // gets the same empty result as when the base class fails.
    if (!BuildRoute()) {
        Destroy(missionData->object());
        return missionData = nullptr;
    }
    collectPoint->collectCount = int(mapPointContainer->pathPoints.size());
    targets.front().target = float(collectPoint->collectCount);
    PlaceStart();
    // The checkpoint must stand on the first point before its position is read for the track
    // below.
    UpdateTarget(0);
    RealtimePathFinding::SetTrackTranform(controller, collectPoint->transform().position());
    return missionData;
}

bool TimeChallengerMission::BuildRoute() {
    current = Preferences::GetInt(levelCompleteCountKey);
    mapPointContainer = missionData->GetComponentInChildren<MapPointContainer>(Search::IncludeInactive);
    collectPoint = missionData->GetComponentInChildren<MissionCollectPoint>(Search::IncludeInactive);
    if (!mapPointContainer || !collectPoint || !missionData->playerSpot) return false;
    mapPointContainer->CreatePartFromPosition(startPosition, current);
    return mapPointContainer->pathPoints.size() >= 2;
}

void TimeChallengerMission::PlaceStart() {
    const auto& route = mapPointContainer->pathPoints;
    const Vec3 heading = route[0].ConnectorTo(route[1])->directionStart;
    missionData->playerSpot->SetPose(route[0].position() - heading * runUp, LookRotation(heading));
}

void TimeChallengerMission::UpdateTarget(int index) {
    const auto& route = mapPointContainer->pathPoints;
    // Taking the last point raises the count to the route's size: with 5 points, 5 is clamped to 4
    // and the checkpoint stays where it is.
    collectPoint->transform().setPosition(route[Clamp(index, 0, int(route.size()) - 1)].position());
    collectPoint->Active(true);
}

void TimeChallengerMission::TargetUpdateProcess(MissionTarget target) {
    if (!mapPointContainer) return;
    const int index = int(target.value);
    UpdateTarget(index);
    // At 0 there is no earlier point to measure from, and at the full count there is no next leg
    // to add time for.
    if (index <= 0 || target.value >= target.target) return;

    const auto& from = mapPointContainer->pathPoints[index - 1];
    const auto& to = mapPointContainer->pathPoints[index];
    RealtimePathFinding::SetTrackTranform(controller, to.position());
    // A leg of 100 m that climbs or drops 4 m adds 100 / 20 + 4 = 9 seconds.
    const float bonus = from.ConnectorTo(to)->distance / BonusPace + std::abs(to.position().y - from.position().y);
    missionTimeout += bonus;
    GP_UINotificationManager::UpdateCollect(FormatNumber(bonus, "F1"), "BONUS", CollectType::Time);
}

void TimeChallengerMission::GetResultProcess(MissionResult result) {
    if (result.rank > 1) Preferences::SetInt(levelCompleteCountKey, SaturatingSum(current, 1));
}

int TimeChallengerMission::GetRank() const {
    // Time left includes the seconds added on the way. With a limit of 60 s, 50 s left gives rank
    // 0 and 40 s gives rank 1; below that the status decides, so SetResult has to store it before
    // asking for the rank.
    if (missionTimeout >= 0.8f * missionTime) return 0;
    if (missionTimeout >= 0.65f * missionTime) return 1;
    return status == MissionStatus::Completed ? 2 : 3;
}

}  // namespace Game
