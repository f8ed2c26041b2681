/*
 * Probes the built city with rays and path searches in place of looking at it. The fixture loads
 * the city as the only scene, and TopAt turns a ray from above into a height that the tests
 * compare with the level ground. The tests cover the open areas, the ways to the goals and the
 * wall around the grounds.
 */
#include "content/city/City.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "support/Fixture.h"

namespace Testing {
namespace {

using namespace City;
using City::Place;

class TheCity : public testing::Test {
protected:
    TheCity() {
        Scenes::Register("City alone", BuildCity);
        Scenes::LoadNow(Scenes::registeredCount() - 1, LoadMode::Single);
    }

    /// The height of the topmost thing at a point; below 0 where there is nothing.
    static float TopAt(Vec3 point) {
        // The ray starts at the skyline and ends 1 m below the ground. A hole therefore gives -1,
        // which fails the checks for level ground as surely as an obstacle does.
        const auto hit = Physics::Raycast(Flat(point) + Axis::Up * Skyline, Axis::Down, Skyline + 1.f);
        return hit ? hit->point.y : -1.f;
    }

    static std::string Name(Vec3 point) { return fmt::format("at {}, {}", point.x, point.z); }
};

TEST_F(TheCity, LanesPlacesAndPlotsAreLevelAndFree) {
    for (const Streets::Lane& lane : Network().lanes())
        for (const float fraction : {0.1f, 0.5f, 0.9f})
            EXPECT_NEAR(TopAt(lane.path.Position(fraction)), 0.f, 0.002f) << Name(lane.path.Position(fraction));

    for (const Place& place : MeetingPoints) {
        for (float yaw = 0.f; yaw < 360.f; yaw += 30.f) {
            // Looks at twelve points on a circle 2 m inside the clearance. The kerb's height is
            // allowed, since the circle may cross from road to pavement.
            const Vec3 point = Place{place.position, yaw}.ToWorld({0.f, 0.f, PlaceClearance - 2.f});
            EXPECT_NEAR(TopAt(point), 0.f, PavementHeight + 0.002f) << Name(point);
        }
    }

    for (const Plot& plot : {MachineYard, Showground, Airstrip, QuayApron, MarketSquare})
        for (float x = plot.min().x + 1.f; x < plot.max().x; x += 6.f)
            for (float z = plot.min().z + 1.f; z < plot.max().z; z += 6.f)
                ASSERT_NEAR(TopAt({x, 0.f, z}), 0.f, 0.002f) << Name({x, 0.f, z});

    // Measured 5 cm before the lip, because a ray right at the edge could pass the ramp by.
    for (const Ramp& ramp : Ramps()) EXPECT_NEAR(TopAt(ramp.lip() - ramp.foot.forward() * 0.05f), ramp.height, 0.05f);
}

TEST_F(TheCity, TheGuideReachesEveryPlaceAndARescueNeverEndsInsideABuilding) {
    std::vector<Place> goals = SafePoints();
    goals.insert(goals.end(), std::begin(MeetingPoints), std::end(MeetingPoints));
    for (const Place& goal : goals) {
        const std::vector<Vec3> path = Navigation::FindPath(PlayerSpot.position, goal.position, GuideAgentType);
        ASSERT_FALSE(path.empty());
        // A path that stops short is not empty either, so its last point has to be close to the
        // goal.
        EXPECT_LT(Distance(path.back(), goal.position), 0.5f) << Name(goal.position);
    }

    // The searches above need the guide's surface, so it is switched off only after them.
    // NearestPoint then has to answer from what is left.
    CityGuideSurface(*Scenes::Find("City alone"))->setEnabled(false);
    RandomStream random;
    int blocked = 0;
    for (int i = 0; i < 500; ++i) {
        const Vec3 lost = Grounds.min() + Vec3{random.Value() * Grounds.size.x, 0.f, random.Value() * Grounds.size.y};
        const std::optional<Vec3> found = Navigation::NearestPoint(lost, 10000.f);
        ASSERT_TRUE(found);
        // Two points, so that a lamp post does not count.
        blocked += TopAt(*found) > 0.3f && TopAt(*found + Vec3{0.8f, 0.f, 0.8f}) > 0.3f;
    }
    EXPECT_EQ(blocked, 0);
}

TEST_F(TheCity, IsWalledAllRound) {
    for (float yaw = 0.f; yaw < 360.f; yaw += 5.f) {
        const Place inside{Grounds.centre + Axis::Up * (BoundaryHeight - 1.f), yaw};
        // Far enough out, x and z are each clamped to 2 m inside the edge. From a corner the
        // longest way to an edge is the diagonal, 2 · √2 ≈ 2.8 m, well within the ray's 5 m.
        const Vec3 nearEdge = glm::clamp(inside.ToWorld({0.f, 0.f, 2000.f}), Grounds.min() + 2.f,
                                         Grounds.max() - 2.f + Axis::Up * BoundaryHeight);
        EXPECT_TRUE(Physics::Raycast(nearEdge, inside.forward(), 5.f)) << yaw;
    }
}

}  // namespace
}  // namespace Testing
