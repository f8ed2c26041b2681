/*
 * Guides the player by a searched route on the minimap, by street lines, or by both. Game states
 * switch the guidance on and off, SetTrackTranform names the player and sets a bit for each form,
 * and SetPaths stores the target. LateUpdate then follows the player and serves the forms whose
 * bits are set. The route is searched only when routedFrom is empty or the player has moved far
 * enough from it, so whatever makes the route stale must reset that field.
 */
#include "hud/guide/RealtimePathFinding.h"

#include "bike/control/ICharacterController.h"
#include "bike/input/PlayerInputController.h"
#include "data/DataManager.h"
#include "engine/physics/Physics.h"
#include "hud/RunPayload.h"
#include "hud/guide/UIGuideLine.h"
#include "kits/minimap/Minimap.h"

namespace Game {

namespace {

/// Metres that the bike moves before the route is searched again; the minimap cannot show less.
constexpr float RerouteDistance = 1.f;
constexpr float ClosestPointRange = 1000.f;  ///< metres
constexpr float MeshTolerance = 0.5f;        ///< metres that a mesh may lie above or below the ground

}  // namespace

void RealtimePathFinding::Awake() {
    instance = this;
    GameStateManager::OnGameStateChanged.Subscribe(this, &RealtimePathFinding::OnGameStateChanged);
    PlayerInputController::SkipMisson.Subscribe(this, [this] {
        SetUpdate(false);
        updateIds = 0;
    });
}

void RealtimePathFinding::OnGameStateChanged(GameState current, GameState, Payload data) {
    if (current == GameState::Init) {
        const auto level = DataManager::StageDatas ? DataManager::StageDatas->currentLevel() : nullptr;
        currentMode = level ? level->mode : GameMode::Free;
        SetUpdate(false);
    } else if (current == GameState::Ready) {
        // The mode read from the level at Init holds only for a mission; a free ride overrides it
        // here.
        if (!IsMissionRun(data)) currentMode = GameMode::Free;
        const bool crossesTown = currentMode == GameMode::Grab || currentMode == GameMode::TimeChallenge;
        SetEnable(crossesTown);
        // A race gets its guidance without the navigation surface, which only the two modes above
        // switch on.
        SetUpdate(crossesTown || currentMode == GameMode::Racing);
    } else if (current == GameState::WaitGameOver || current == GameState::WaitComplete) {
        // Only the bits are cleared: the guidance stays switched on, but LateUpdate has no form
        // left to draw.
        updateIds = 0;
    }
}

void RealtimePathFinding::LateUpdate() {
    if (!isUpdate) return;
    if (trackingPlayer) starPosition = trackingPlayer->mGameObject().transform().position();
    if (Updates(UpdateType::Path)) UpdateRouteLine();
    if (!Updates(UpdateType::StaticPath) || !trackingPlayer) return;
    for (const Ref<UIGuideLine>& line : streetGuideLine)
        if (line) line->UpdateLineByPosition(*trackingPlayer);
}

void RealtimePathFinding::UpdateRouteLine() {
    // With a route from 0 m, a bike at 0.6 m keeps it and one at 1.2 m gets a new one.
    if (routedFrom && Distance(*routedFrom, starPosition) < RerouteDistance) return;
    const std::optional<Vec3> start = Snap(starPosition);
    if (!start) return;
    std::vector<Vec3> corners = Navigation::FindPath(*start, endPosition, navMesh->agentType);
    // A failed search leaves routedFrom as it was, so the next frame tries again and the minimap
    // keeps its old line.
    if (corners.size() < 2) return;

    routedFrom = starPosition;
    // With a space of 2, a route from x = 0 towards x = 10 starts at x = 2.
    corners[0] += Normalized(corners[1] - corners[0]) * spaceFromStart;
    for (Vec3& corner : corners) corner.y += linePointHeghtOffset;
    if (Minimap::instance) Minimap::instance->UpdateGuideLinePoints(corners);
}

std::optional<Vec3> RealtimePathFinding::Snap(Vec3 point) const {
    return navMesh ? Navigation::NearestPoint(point, maxDistance, navMesh->agentType) : std::nullopt;
}

void RealtimePathFinding::SetTrackTranform(Ref<ICharacterController> player, UpdateType type) {
    if (!instance) return;
    // Path gives 1, and StaticPath added to it gives 3. None is handled apart, as its value of -1
    // cannot be used as a shift.
    instance->updateIds = type == UpdateType::None ? 0 : instance->updateIds | 1 << int(type);
    instance->trackingPlayer = player;
}

void RealtimePathFinding::SetTrackTranform(Ref<ICharacterController> player, Vec3 target) {
    SetTrackTranform(player, UpdateType::Path);
    SetEndPosition(target);
}

void RealtimePathFinding::SetEndPosition(Vec3 target) {
    // A target too far from the mesh to snap is used as it stands.
    if (instance) SetPaths(instance->starPosition, instance->Snap(target).value_or(target));
}

void RealtimePathFinding::SetPaths(Vec3 startPosition, Vec3 target) {
    if (!instance) return;
    instance->starPosition = startPosition;
    instance->endPosition = target;
    // Forces a search at the next route update even if the bike stands still, since the old route
    // led to another target.
    instance->routedFrom.reset();
}

void RealtimePathFinding::SetUpdate(bool on) {
    if (!instance) return;
    instance->isUpdate = on;
    instance->routedFrom.reset();
    if (Minimap::instance) Minimap::instance->EnableGuideLine(on);
}

void RealtimePathFinding::SetEnable(bool enable) {
    if (instance && instance->navMesh) instance->navMesh->setEnabled(enable);
}

void RealtimePathFinding::RegisterStreetLine(UIGuideLine& line) {
    if (instance) streetGuideLine.push_back(line);
}

// Needs no live instance, so a line can still leave the static list after the path finder is gone.
void RealtimePathFinding::RemoveStreetLine(UIGuideLine& line) {
    std::erase(streetGuideLine, Ref(line));
}

Vec3 RealtimePathFinding::GetClosestPoint(Vec3 currentPosition, Vec3& up) {
    const Vec3 point = Navigation::NearestPoint(currentPosition, ClosestPointRange).value_or(currentPosition);
    // The ray starts 0.5 m above the point and reaches 0.5 m below it, so it finds ground on
    // either side of the mesh. On a miss, `up` is the world's up.
    const auto ground = Physics::Raycast(point + Axis::Up * MeshTolerance, -Axis::Up, 2.f * MeshTolerance);
    up = ground ? ground->normal : Axis::Up;
    return point;
}

}  // namespace Game
