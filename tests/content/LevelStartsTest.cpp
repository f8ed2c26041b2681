/*
 * Builds the city and the levels of every stage and checks that no nitro or cash lies close to a
 * mission's start or on the road in view ahead of it. StartsOf gives the possible starts of a
 * level and PickUps the positions to avoid; each start is tested against each pick-up. A failure
 * names the level and both positions, and the loops carry on, so one run reports every clash.
 */
#include "data/catalogues/CatalogueTables.h"
#include "gameplay/missions/TimeChallengerMission.h"
#include "gameplay/objects/ContactObject.h"
#include "gameplay/points/MapPointContainer.h"
#include "gameplay/points/MissionDataComponent.h"
#include "support/Fixture.h"

namespace Testing {
namespace {

// Where the start's camera circles the rider, and the stretch of road that fills the view at "GO!".
constexpr float AllRound = 12.f;  ///< metres
constexpr float Ahead = 25.f;     ///< metres
constexpr float Across = 8.f;     ///< metres either side

struct Start {
    Vec3 position;
    Vec3 heading;
};

std::vector<Vec3> PickUps(const SceneObject& level) {
    std::vector<Vec3> found;
    // Inactive pick-ups count as well, since a level may switch them on later.
    for (const auto& bottle : level.GetComponentsInChildren<ItemNitro>(Search::IncludeInactive))
        found.push_back(bottle->transform().position());
    for (const auto& cash : level.GetComponentsInChildren<ItemCash>(Search::IncludeInactive))
        found.push_back(cash->transform().position());
    return found;
}

/// A time challenge starts just behind any point of its graph, facing one of the point's roads.
std::vector<Start> StartsOf(const SceneObject& level) {
    // Each road of each point gives a start of its own, so a point with three roads adds three,
    // each set back by runUp against its road's direction.
    if (const auto graph = level.GetComponentInChildren<MapPointContainer>(Search::IncludeInactive)) {
        std::vector<Start> starts;
        for (const auto& point : graph->points)
            for (const auto& road : point.connectors)
                starts.push_back(
                    {point.position() - road.directionStart * TimeChallengerMission::runUp, road.directionStart});
        return starts;
    }
    // Without a graph the level needs a MissionDataComponent with a playerSpot; neither is checked
    // before use.
    const Transform& spot = *level.GetComponent<MissionDataComponent>()->playerSpot;
    return {{spot.position(), spot.forward()}};
}

TEST(LevelStarts, LeaveThePickUpsOfTheLevelAndOfTheCityAwayFromTheRider) {
    const SceneObject& city = Resources::LoadTemplate("city").Build();
    const auto stages = LoadCatalogues().stageDatas;
    for (const auto& stage : stages->list) {
        for (const auto& level : stage->levels) {
            // When the level is the city itself, the city already built is used again, and the
            // address comparison below keeps its pick-ups from being listed twice.
            const SceneObject& root = level->id == city.name ? city : level->prefab().Build();
            std::vector<Vec3> pickUps = PickUps(root);
            if (&root != &city) std::ranges::copy(PickUps(city), std::back_inserter(pickUps));
            for (const Start& start : StartsOf(root)) {
                const Vec3 forward = Normalized(Flat(start.heading)), right = Cross(Axis::Up, forward);
                for (const Vec3& pickUp : pickUps) {
                    const Vec3 away = Flat(pickUp - start.position);
                    // A pick-up 20 metres ahead and 5 to the side is about 20.6 away, outside the
                    // circle of 12, but still in the way, as 20 is under 25 and 5 under 8. At 9 to
                    // the side it would pass.
                    const bool inTheWay =
                        Dot(away, forward) > 0.f && Dot(away, forward) < Ahead && std::abs(Dot(away, right)) < Across;
                    EXPECT_FALSE(Length(away) < AllRound || inTheWay)
                        << level->id << " starting at " << start.position.x << ", " << start.position.z
                        << " has a pick-up at " << pickUp.x << ", " << pickUp.z;
                }
            }
        }
    }
}

}  // namespace
}  // namespace Testing
