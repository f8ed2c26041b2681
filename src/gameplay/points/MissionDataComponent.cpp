/*
 * Readies a level in a fixed order: the path first, then a race's finish on it, and `OnInit` when
 * both are done.
 */
#include "gameplay/points/MissionDataComponent.h"

#include "gameplay/points/MissionPoints.h"
#include "gameplay/racing/AIPath.h"

namespace Game {

void MissionDataComponent::Init() {
    if (path) path->Init();
    if (gameMode == GameMode::Racing) InitRace();
    OnInit.Raise();
}

void MissionDataComponent::InitRace() {
    // The first winning zone found becomes the finish, even while it is still hidden.
    for (const auto& zone : GetComponentsInChildren<MissionSummeryPoint>(Search::IncludeInactive))
        if (zone->isComplete && path) return path->SetActiveWin(zone->object());
}

Vec3 MissionDataComponent::GetPlayerPosition(Vec3 defaultPosition, Quat defaulRotation, Quat& rotation) const {
    rotation = playerSpot ? playerSpot->rotation() : defaulRotation;
    return playerSpot ? playerSpot->position() : defaultPosition;
}

}  // namespace Game
