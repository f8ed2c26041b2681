/*
 * Shows a street line on the minimap and moves its visible part along with the player's progress.
 * Start keeps the authored points and gradient, and each update derives the shown state from those
 * copies. Being registered with RealtimePathFinding while enabled is what brings a line its
 * updates.
 */
#include "hud/guide/UIGuideLine.h"

#include "bike/control/ICharacterController.h"
#include "bike/stats/VehicleStatsComponent.h"
#include "hud/guide/RealtimePathFinding.h"
#include "kits/minimap/Minimap.h"

namespace Game {

void UIGuideLine::OnEnable() {
    if (mode != UpdateMode::None) RealtimePathFinding::RegisterStreetLine(*this);
}

void UIGuideLine::Start() {
    totalPoints = lineRenderer->points;
    // The minimap and the moving window both work with world positions, so local points are
    // converted once.
    if (!lineRenderer->worldSpace)
        for (Vec3& point : totalPoints) point = lineRenderer->transform().TransformPoint(point);
    authoredGradient = lineRenderer->gradient;
    if (mode == UpdateMode::UpdatePoint) {
        // The points are now in world space; left in local mode, the renderer would apply the
        // transform a second time.
        lineRenderer->worldSpace = true;
        lineRenderer->points = totalPoints;
    }

    if (!Minimap::instance) return;
    if (autoOnOffHUDGuideLine) Minimap::instance->EnableGuideLine(true);
    Minimap::instance->UpdateGuideLinePoints(totalPoints);
}

void UIGuideLine::OnDisable() {
    RealtimePathFinding::RemoveStreetLine(*this);
    // During a set-up the next level's line may be showing already.
    if (autoOnOffHUDGuideLine && Minimap::instance && GameStateManager::CurrentState() != GameState::Init)
        Minimap::instance->EnableGuideLine(false);
}

void UIGuideLine::UpdateLineByPosition(const ICharacterController& player) {
    const bool isRiding = player.state() == CharacterState::Ready || player.state() == CharacterState::Running;
    if (!isRiding || totalPoints.empty()) return;
    if (mode == UpdateMode::UpdatePoint) UpdatePoints(player.vehicleStats->missionStats);
    if (mode == UpdateMode::UpdateGradient) UpdateGradient(player.vehicleStats->missionStats);
}

std::span<const Vec3> UIGuideLine::Window(float pathPercent) const {
    const int count = int(totalPoints.size());
    const int first = Clamp(FloorToInt(pathPercent * float(count)), 0, count);
    // With 100 points, 25% done and 20 to show, this is points 25 to 44. Near the end it shrinks
    // to what is left, and at 100% it is empty.
    return std::span(totalPoints).subspan(first, std::min(std::max(showingPointCount, 1), count - first));
}

void UIGuideLine::UpdatePoints(const MissionStats& progress) {
    const std::span<const Vec3> window = Window(progress.pathPercent());
    lineRenderer->points.assign(window.begin(), window.end());
}

void UIGuideLine::UpdateGradient(const MissionStats& progress) {
    const float start = progress.pathPercent();
    const float share = progress.pathLength > 0.f ? float(Window(start).size()) / progress.pathLength : 0.f;
    // Starting from the authored keys each time keeps the squeeze below from piling up over the
    // frames.
    lineRenderer->gradient = authoredGradient;
    // With a start of 0.25 and a share of 0.1, keys at 0 and 1 land on 0.25 and 0.35.
    for (Gradient::Key& key : lineRenderer->gradient.keys) key.time = start + share * key.time;
}

}  // namespace Game
