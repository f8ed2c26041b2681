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

constexpr float CheckpointRadius = 10.f;   ///< metres; nearly the half of an avenue
constexpr float StreetPointAlong = 0.25f;  ///< of a street's length from its first junction

int AddPoint(MapPointContainer& graph, Vec3 position) {
    const int index = int(graph.points.size());
    graph.points.push_back({index, graph.object().AddChild("Point", position).transform()});
    return index;
}

void Join(PointData& from, PointData& to, float distance, Vec3 leaving, Vec3 arriving) {
    from.connectors.push_back({from.point, to.point, distance, leaving, arriving});
    to.connectors.push_back({to.point, from.point, distance, -arriving, -leaving});
}

/// A point at every junction and one along every street, so that a route follows the bends. A challenge may start
/// just behind any point, and the middle of a street is where the free ride's pick-ups lie.
void BuildGraph(MapPointContainer& graph) {
    const Streets::StreetNetwork& network = City::Network();
    for (const Streets::Junction& junction : network.junctions()) AddPoint(graph, junction.position);
    for (const Streets::Street& street : network.streets()) {
        const float along = street.length() * StreetPointAlong, length = street.length();
        const int inner = AddPoint(graph, street.PointAt(along));
        auto& points = graph.points;
        Join(points[street.from], points[inner], along, street.DirectionAt(0.f), street.DirectionAt(along));
        Join(points[inner], points[street.to], length - along, street.DirectionAt(along), street.DirectionAt(length));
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
