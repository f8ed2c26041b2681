/*
 * Checks the street graph on a plan small enough to work out by hand, then walks every lane of the
 * real city for gaps. Blocks, routes and lanes all come from the same network, built once from the
 * street plans.
 */
#include "kits/streets/StreetNetwork.h"

#include "content/city/CityLayout.h"
#include "support/Fixture.h"

namespace Testing {
namespace {

using namespace Streets;

/// Two square blocks of 100 m, side by side.
StreetNetwork TwoBlocks() {
    std::vector<StreetPlan> plans;
    // Three streets along z and four along x, which meet in six junctions.
    for (const float x : {0.f, 100.f, 200.f}) plans.push_back({{{x, 0.f, 0.f}, {x, 0.f, 100.f}}});
    for (const float x : {0.f, 100.f})
        for (const float z : {0.f, 100.f}) plans.push_back({{{x, 0.f, z}, {x + 100.f, 0.f, z}}});
    return StreetNetwork(plans);
}

int BlocksAt(const StreetNetwork& network, Vec3 point) {
    return int(std::ranges::count_if(network.blocks(), [&](const Block& block) { return block.Contains(point); }));
}

TEST(StreetNetwork, BlocksFillWhatTheStreetsLeave) {
    const StreetNetwork network = TwoBlocks();
    EXPECT_EQ(network.junctions().size(), 6u);
    // The two squares and the land around them, which counts as a block too.
    EXPECT_EQ(network.blocks().size(), 3u);
    // At x = -8 and 92 the point is 8 m from a street's centre line and off the road; at -6 and 94
    // it is 6 m away and on it.
    for (const auto& [x, blocks] : {std::pair{-8.f, 1}, {-6.f, 0}, {50.f, 1}, {92.f, 1}, {94.f, 0}, {150.f, 1}})
        EXPECT_EQ(BlocksAt(network, {x, 0.f, 50.f}), blocks) << x;
}

TEST(StreetNetwork, FindsTheShortestRouteAndTheLaneThatRunsTheRightWay) {
    const StreetNetwork network = TwoBlocks();
    const Vec3 stops[] = {{0.f, 0.f, 0.f}, {200.f, 0.f, 0.f}, {200.f, 0.f, 100.f}};
    const std::vector<Way> route = network.FindRoute(stops);
    // Two streets along x and one along z.
    ASSERT_EQ(route.size(), 3u);
    EXPECT_NEAR(Spline(network.Trace(route)).length(), 264.f, 2.f);

    EXPECT_NEAR(network.NearestLanePoint({101.f, 0.f, 50.f}, Axis::Forward).position.x, 102.1f, 0.01f);
    // Traffic keeps to the right, so the way back is found 3.1 m away although the opposite lane
    // is only 1.1 m from the point.
    EXPECT_NEAR(network.NearestLanePoint({101.f, 0.f, 50.f}, Axis::Back).position.x, 97.9f, 0.01f);
}

TEST(StreetNetwork, EveryLaneOfTheCityStaysOnTheRoadAndLeadsOnSmoothly) {
    const StreetNetwork& network = City::Network();
    for (const Lane& lane : network.lanes()) {
        const Vec3 end = lane.path.Position(1.f);
        SCOPED_TRACE(fmt::format("the lane that ends at {}, {}", end.x, end.z));
        EXPECT_EQ(BlocksAt(network, lane.path.Position(0.5f)), 0);
        EXPECT_FALSE(lane.next.empty());
        // Followers are indices into the network's lanes. A gap or a sharp bend here would make
        // cars jump or snap round.
        for (const int next : lane.next) {
            const Spline& path = network.lanes()[next].path;
            EXPECT_LT(Distance(end, path.Position(0.f)), 0.01f);
            EXPECT_LT(Angle(lane.path.Tangent(1.f), path.Tangent(0.f)), 20.f);
        }
    }
}

}  // namespace
}  // namespace Testing
