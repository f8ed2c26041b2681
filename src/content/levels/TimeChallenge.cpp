#include "content/city/CityLayout.h"
#include "content/levels/GuideLine.h"
#include "content/levels/LevelKit.h"
#include "content/levels/ModeLooks.h"
#include "content/levels/StreetMissions.h"
#include "core/audio/SoundManager.h"
#include "gameplay/points/MapPointContainer.h"

namespace Content {
namespace {

using PointData = MapPointContainer::PointData;

constexpr float CheckpointRadius = 10.f;  ///< metres; nearly the half of an avenue

int AddPoint(MapPointContainer& graph, Vec3 position) {
    const int index = int(graph.points.size());
    graph.points.push_back({index, graph.object().AddChild("Point", position).transform()});
    return index;
}

void Join(PointData& from, PointData& to, float distance, Vec3 leaving, Vec3 arriving) {
    from.connectors.push_back({from.point, to.point, distance, leaving, arriving});
    to.connectors.push_back({to.point, from.point, distance, -arriving, -leaving});
}

/// A point at every junction and in the middle of every street, so that a route follows the bends.
void BuildGraph(MapPointContainer& graph) {
    const Streets::StreetNetwork& network = City::Network();
    for (const Streets::Junction& junction : network.junctions()) AddPoint(graph, junction.position);
    for (const Streets::Street& street : network.streets()) {
        const float half = street.length() / 2.f;
        const int middle = AddPoint(graph, street.PointAt(half));
        auto& points = graph.points;
        Join(points[street.from], points[middle], half, street.DirectionAt(0.f), street.DirectionAt(half));
        Join(points[middle], points[street.to], half, street.DirectionAt(half), street.DirectionAt(2.f * half));
    }
}

void BuildTimeChallenge(SceneObject& root) {
    // The mission moves both the start and the one checkpoint.
    MakeLevel(root, GameMode::TimeChallenge, {}, {});
    AddRouteTrail(root);
    BuildGraph(root.AddChild("Road points").AddComponent<MapPointContainer>());

    SceneObject& zone = AddRoundTrigger(root, "Checkpoint", {}, CheckpointRadius);
    const ModeLook look = LookOf(GameMode::TimeChallenge);
    AddBeacon(zone, look.color, CheckpointRadius, look.icon, true);
    auto& checkpoint = zone.AddComponent<MissionCollectPoint>();
    checkpoint.type = MissionType::TimeChallenge;
    checkpoint.OnCollected.Subscribe(checkpoint, [] { SoundManager::Play("sfx_checkpoint"); });
}

}  // namespace

void RegisterTimeChallenge() {
    Resources::AddTemplate("time_challenge", BuildTimeChallenge);
}

}  // namespace Content
