/*
 * Bakes a small street mesh into a NavSurface and checks point queries, paths and agents against
 * distances that can be read off its layout. A surface takes part once spawned, and answers only
 * for its agent type and while it is enabled.
 */
#include "engine/navigation/Navigation.h"

#include "support/Fixture.h"

namespace Testing {
namespace {

void AddStreet(MeshData& mesh, Vec2 from, Vec2 to, float y = 0) {
    // Indices are offset by the vertices already there, so several streets can share one mesh.
    const auto first = uint32_t(mesh.vertices.size());
    for (const Vec2& corner : {from, Vec2(from.x, to.y), to, Vec2(to.x, from.y)})
        mesh.vertices.push_back({{corner.x, y, corner.y}});
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + corner);
}

/// An L of two streets, 300 m each and so several tiles long, with a bridge over the first.
NavSurface& Streets(int agentType) {
    MeshData mesh;
    AddStreet(mesh, {0, 0}, {10, 300});
    AddStreet(mesh, {0, 290}, {300, 300});
    AddStreet(mesh, {-20, 100}, {30, 110}, 8);
    return Spawn<NavSurface>([&](NavSurface& surface) {
        surface.mesh = NavMesh::Bake(mesh);
        surface.agentType = agentType;
    });
}

TEST(Navigation, TheNearestPointIsByTrueDistanceOnEnabledSurfaces) {
    EXPECT_FALSE(Navigation::NearestPoint({}, 10000));
    NavSurface& surface = Streets(1);

    // From y 3 the street is 3 m away and the bridge 5 m; from y 5 it is the other way round.
    EXPECT_NEAR(Navigation::NearestPoint({5, 3, 105}, 50)->y, 0, 0.15f);
    EXPECT_NEAR(Navigation::NearestPoint({5, 5, 105}, 50)->y, 8, 0.25f);
    EXPECT_NEAR(Distance(*Navigation::NearestPoint({5000, 900, 5000}, 10000), Vec3(300, 0, 300)), 0, 3);
    // The street's edge at x 10 is 7 m aside and 8 m down, about 10.6 m in all.
    EXPECT_FALSE(Navigation::NearestPoint({17, 8, 50}, 10)) << "inside the search box, outside the radius";
    EXPECT_FALSE(Navigation::NearestPoint({5, 0, 50}, 1, 0));
    EXPECT_TRUE(Navigation::NearestPoint({5, 0, 50}, 1, 1));

    surface.setEnabled(false);
    EXPECT_FALSE(Navigation::NearestPoint({5, 0, 50}, 1));
    surface.setEnabled(true);
    DestroyNow(surface.object());
    EXPECT_FALSE(Navigation::NearestPoint({5, 0, 50}, 1));
}

TEST(Navigation, PathsAndAgentsGoRoundTheCorner) {
    Streets(1);
    // The target lies 40 m beyond the second street, so the path ends at that street's far edge,
    // about 1 m in.
    const std::vector<Vec3> path = Navigation::FindPath({5, 0, 5}, {250, 0, 340}, 1);
    ASSERT_GE(path.size(), 3u);
    float length = 0;
    for (size_t i = 1; i < path.size(); ++i) length += Distance(path[i - 1], path[i]);
    // From z 5 to the inner corner at 290 is 285 m, and on from x 9 to 250 is 241 m.
    EXPECT_NEAR(length, 285 + 241, 5);
    EXPECT_NEAR(Distance(path.back(), Vec3(250, 0, 299)), 0, 1);
    EXPECT_TRUE(Navigation::FindPath({100, 0, 5}, {5, 0, 5}, 1).empty());

    auto& agent = Spawn<NavAgent>();
    agent.agentType = 1;
    agent.transform().setPosition({5, 0, 200});
    agent.destination = Vec3(100, 0, 295);
    EXPECT_TRUE(agent.isOnNavMesh());
    // Straight at the destination, z would get only about 0.7 of the speed; nearly all of it means
    // heading for the corner first.
    EXPECT_NEAR(agent.desiredVelocity().z, agent.speed, 0.05f);
    agent.setEnabled(false);
    EXPECT_EQ(agent.desiredVelocity(), Vec3());
}

}  // namespace
}  // namespace Testing
