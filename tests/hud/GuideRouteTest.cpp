/*
 * Checks that the route guide, its trail on the street and the minimap agree on the way ahead. The
 * fixture shows a HUD with a minimap, spawns a bike and bakes a small street mesh into the nav
 * surface the guide searches. The route tests tell the guide what to track, take the game through
 * Init and Ready with Begin, and run frames before they read any points. Distances count from the
 * bike's start, wherever it spawns.
 */
#include "HudStage.h"
#include "bike/control/ICharacterController.h"
#include "bike/input/PlayerInputController.h"
#include "bike/stats/VehicleStatsComponent.h"
#include "engine/render/Texture.h"
#include "hud/guide/RealtimePathFinding.h"
#include "hud/guide/UIGuideLine.h"
#include "kits/minimap/Minimap.h"
#include "kits/minimap/MinimapMarker.h"
#include "kits/minimap/RouteTrail.h"

namespace Testing {
namespace {

using Guide = RealtimePathFinding;

/// A map of one pixel to the metre around the origin, and an L of two streets that starts under the bike.
struct GuideRoute : HudStage {
    GuideRoute() {
        Show([](Parent parent) {
            AddMinimap(parent);
            parent.object.GetComponentInChildren<Minimap>()->profile = {Texture::Create({64, 64}),
                                                                        {Vec3{-32.f}, Vec3{32.f}}};
        });
        bike = SpawnBike().GetComponent<ICharacterController>();
        start = Flat(bike->mGameObject().transform().position());

        MeshData streets;
        // Each Rect is a corner and a size: x -5 to 5 by z -5 to 55, then x -5 to 55 by z 45 to
        // 55. They overlap in the 10 m square at the corner, which joins them into one walkable L.
        for (const Rect& street : {Rect{{-5.f, -5.f}, {10.f, 60.f}}, Rect{{-5.f, 45.f}, {60.f, 10.f}}}) {
            // Taken before the corners go in, so the second street's triangles start at vertex 4
            // and not at the first street's corners.
            const auto first = uint32_t(streets.vertices.size());
            for (const Vec2& corner :
                 {street.min, Vec2{street.min.x, street.max().y}, street.max(), Vec2{street.max().x, street.min.y}})
                streets.vertices.push_back({start + Vec3{corner.x, 0.f, corner.y}});
            for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) streets.indices.push_back(first + corner);
        }
        surface = Spawn<NavSurface>([&](NavSurface& made) { made.mesh = NavMesh::Bake(streets); });
        Spawn<Guide>().navMesh = surface;
    }

    // The level has to be chosen before Init and Ready, since the guide reacts to those states.
    static void Begin(GameMode mode) {
        DataManager::StageDatas->setCurrentLevel(DataManager::StageDatas->GetStage(mode)->levels[0]);
        GameStateManager::Init();
        GameStateManager::Ready(mode != GameMode::Free);
    }

    const Polyline& route() const { return Find<Polyline>(); }

    Ref<ICharacterController> bike;
    Ref<NavSurface> surface;
    Vec3 start;
};

TEST_F(GuideRoute, ADeliveryIsRoutedRoundTheCornerUntilItIsSkipped) {
    Begin(GameMode::Free);
    EXPECT_FALSE(surface->enabled() || route().enabled());

    Guide::SetTrackTranform(bike, start + Vec3{50.f, 0.f, 50.f});
    Begin(GameMode::Grab);
    RunFrames(2);
    // At one pixel to the metre, world x and z serve directly as map coordinates.
    const Vec2 onMap{start.x, start.z};
    ASSERT_TRUE(route().enabled());
    // Start, corner and target make at least three points; two would be a straight cut across the
    // block.
    ASSERT_GE(route().points.size(), 3u);
    EXPECT_NEAR(Distance(route().points.front(), onMap), 2.f, 0.1f);
    EXPECT_LT(Distance(route().points.back(), onMap + Vec2{50.f}), 0.1f);

    Guide::SetEndPosition(start + Vec3{0.f, 0.f, 30.f});
    RunFrames();
    EXPECT_LT(Distance(route().points.back(), onMap + Vec2{0.f, 30.f}), 0.1f);

    // A skip raises Ready again, before or after the guide hears of it.
    PlayerInputController::SkipMisson.Raise();
    GameStateManager::Play(true);
    GameStateManager::Ready(false);
    EXPECT_FALSE(surface->enabled() || route().enabled());
}

TEST_F(GuideRoute, ItsTrailOnTheStreetTurnsTheCornerAndStandsStillAsTheBikeRidesOn) {
    const auto& trail = Spawn<RouteTrail>([](RouteTrail& made) {
        made.line = made.object().AddComponent<LineRenderer>();
        made.line->textureLength = 4.f;
        // The shortest way hugs the inner corner at (5, 45) and measures about 45.3 + 45.3 = 90.6
        // m, so 70 m of trail ends well past the turn but short of the target.
        made.shownLength = 70.f;
    });
    // A reference to the line's own list, so the checks after later frames see the new points.
    const std::vector<Vec3>& points = trail.line->points;
    Guide::SetTrackTranform(bike, start + Vec3{50.f, 0.f, 50.f});
    Begin(GameMode::Grab);
    RunFrames(2);
    ASSERT_NEAR(float(points.size()), 70.f / 4.f, 1.f);
    EXPECT_LT(Distance(points.front(), start), 6.5f);
    EXPECT_GT(points.back().x - start.x, 20.f);
    // The L with a metre of slack: a point has to be in the first street or in the second.
    for (const Vec3& point : points) EXPECT_TRUE(point.x - start.x < 6.f || point.z - start.z > 44.f);

    // A copy, because the list changes as the bike moves. Nine metres is no multiple of the 4 m
    // spacing, so points measured out afresh from the bike would miss this spot.
    const Vec3 beyondTheCorner = points.back();
    bike->SetPosition(start + Vec3{0.f, 0.f, 9.f}, {});
    RunFrames(2);
    EXPECT_GT(points.front().z - start.z, 9.f);
    EXPECT_TRUE(std::ranges::any_of(points, [&](Vec3 point) { return Distance(point, beyondTheCorner) < 0.01f; }));
}

TEST_F(GuideRoute, AStreetLineShowsTheStretchAhead) {
    Guide::SetTrackTranform(bike, Guide::UpdateType::StaticPath);
    Begin(GameMode::Racing);
    bike->setState(CharacterState::Ready);
    const auto addLine = [](UIGuideLine::UpdateMode mode, int count) -> LineRenderer& {
        return *Spawn<UIGuideLine>([&](UIGuideLine& guide) {
                    guide.mode = mode;
                    guide.lineRenderer = guide.object().AddComponent<LineRenderer>();
                    guide.lineRenderer->gradient = {{{0.f, Colors::White}, {1.f, Colors::Clear}}};
                    for (int z = 0; z < count; ++z) guide.lineRenderer->points.push_back({0.f, 0.f, float(z)});
                }).lineRenderer;
    };
    // A line without any points has to get through the same updates unharmed.
    addLine(UIGuideLine::UpdateMode::UpdatePoint, 0);
    const LineRenderer& window = addLine(UIGuideLine::UpdateMode::UpdatePoint, 100);
    const LineRenderer& faded = addLine(UIGuideLine::UpdateMode::UpdateGradient, 100);
    MissionStats& progress = bike->vehicleStats->missionStats;
    progress.pathLength = 100.f;

    // The window is 20 of the 100 points. At 0.875 it starts at point 87 and only 13 are left; at
    // 1 it is empty. The clear key sits at the window's far end, such as 0.5 + 0.2 = 0.7.
    for (const auto& [percent, first, count] :
         {std::tuple{0.f, 0, 20}, {0.5f, 50, 20}, {0.875f, 87, 13}, {1.f, 0, 0}}) {
        progress.setPathPercent(percent);
        RunFrames(2);
        ASSERT_EQ(int(window.points.size()), count);
        EXPECT_TRUE(count == 0 || window.points[0].z == float(first));
        EXPECT_FLOAT_EQ(faded.gradient.keys[1].time, percent + float(count) / 100.f);
    }
    EXPECT_EQ(route().points.size(), 100u);
    EXPECT_FALSE(surface->enabled());
}

TEST_F(GuideRoute, TheMinimapKeepsTheWayAheadUpWithItsPictureUnderItsMarkers) {
    Transform& player =
        Spawn<MinimapMarker>([](MinimapMarker& made) { made.kind = MinimapMarker::Kind::Player; }).transform();
    // Yawed to face +x and pitched by 60 degrees as in a wheelie; only the heading may turn the
    // map.
    player.SetPose({10.f, 0.f, 20.f}, Euler(-60.f, 90.f, 0.f));
    RunFor(3.f);

    const MinimapCanvas& canvas = *Minimap::instance->canvas;
    // One range ahead has to land at the middle of the map's top edge.
    const Vec3 ahead{10.f + Minimap::instance->range, 0.f, 20.f};
    EXPECT_LT(Distance(canvas.Project(ahead), {0.f, MinimapSize / 2.f}), 0.1f);
    // The same place taken through the picture's transform instead of the marker projection; both
    // have to meet within a tenth of a unit.
    const Vec3 drawnAt = canvas.map->transform().TransformPoint({Minimap::instance->profile.ToMap(ahead), 0.f});
    EXPECT_LT(Distance(Vec2(canvas.transform().InverseTransformPoint(drawnAt)), canvas.Project(ahead)), 0.1f);
}

}  // namespace
}  // namespace Testing
