/*
 * Checks racing from its single parts up to whole races. The first tests call path sampling, rival
 * dealing, bike choice and obstacle rays directly and compare the answers with worked tables. The
 * later ones share the YardRace fixture, whose SetUp builds the player, the manager and a level
 * with a straight path and five grid spots. There LineUp has to come before Run: it lets the
 * spawning routine end, adds the player to the field and calls Ready. Racers are then judged by
 * their mission stats, which some tests also set by hand.
 */
#include "bike/control/BikeControlConnecter.h"
#include "bike/stats/PathStatsComponent.h"
#include "content/levels/racing/Rivals.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "gameplay/missions/MissionResult.h"
#include "gameplay/objects/ContactObject.h"
#include "gameplay/points/MissionDataComponent.h"
#include "gameplay/racing/AIBikeController.h"
#include "gameplay/racing/AIPath.h"
#include "gameplay/racing/RacingManager.h"
#include "gameplay/racing/RivalLineup.h"
#include "support/SavedGame.h"
#include "support/Yard.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// The spline runs along the object's local forward, so the object's own pose decides where the
// path lies in the world.
AIPath& AddStraightPath(SceneObject& object, float length) {
    auto& path = object.AddComponent<AIPath>();
    path.splineContainer = object.AddComponent<SplineContainer>();
    path.splineContainer->splines.emplace_back(std::vector<Vec3>{{}, Axis::Forward * length});
    path.size = 10.f;
    path.UpdateLength();
    return path;
}

TEST(AIPath, SamplesItsSplineAndAnswersInWorldSpace) {
    SceneObject& object = Scenes::active().Add("Path", {5.f, 0.f, 0.f}, Euler(0.f, 90.f, 0.f));
    AIPath& path = AddStraightPath(object, 100.f);
    path.Init();

    // The quarter turn lays the path along world x, from 5 to 105. Samples lie 40 apart, at 0, 40
    // and 80, and the end makes the fourth point. A direction is not normalised: its length is the
    // step to the next point. The end stands at 105 but keeps the index and distance of the last
    // regular sample, 2 and 80.
    ASSERT_EQ(path.waypoints.size(), 4u);
    EXPECT_NEAR(path.waypoints[0].direction.x, 40.f, 0.01f);
    const Waypoint end = path.lastPoint();
    EXPECT_NEAR(end.position.x, 105.f, 0.01f);
    EXPECT_EQ(std::tuple(end.index, end.distance, end.size), std::tuple(2, 80.f, 10.f));

    EXPECT_LT(Distance(path.GetPoint(50.f, 2.f).position, {55.f, 0.f, 2.f}), 0.01f) << "left of east is north";
    const Waypoint nearest = path.GetClosetPoint({55.f, 0.f, -3.f});
    EXPECT_NEAR(nearest.distance, 50.f, 0.01f);
    EXPECT_EQ(nearest.index, 1);

    // At 25 apart the samples fall on 0, 25, 50, 75 and 100, so the last one already is the end.
    path.waypointDistance = 25.f;
    path.CalculateWayPoint();
    EXPECT_EQ(path.waypoints.size(), 5u) << "no second end point";
}

TEST(AIGameLevel, DealsBandsAndScalesByTheRating) {
    using enum AILevelType;
    EXPECT_TRUE(AIGameLevel::GetAIList(1.f, 4).empty());
    Spawn<AIGameLevel>();

    // The first three scales fit 0.95 + 0.15 × rating, such as 0.95 + 0.075 = 1.025 for 0.5. A
    // rating of 3 would give 1.4 that way, but 1.175 is expected, the value for 1.5, so the scale
    // stops growing.
    const std::tuple<float, std::vector<AILevelType>, float> cases[] = {
        {0.3f, {LOW, LOW}, 0.995f},
        {0.5f, {MEDIUM, MEDIUM, LOW}, 1.025f},
        {0.9f, {HIGH, MEDIUM}, 1.085f},
        {3.f, {HIGH, HIGH, MEDIUM, MEDIUM, MEDIUM, LOW}, 1.175f},
    };
    for (const auto& [rating, bands, scale] : cases) {
        std::vector<AILevelType> dealt;
        for (const AILevelData& rival : AIGameLevel::GetAIList(rating, int(bands.size()))) {
            dealt.push_back(rival.type);
            EXPECT_NEAR(rival.scaleValue, scale, 1e-5f);
        }
        EXPECT_EQ(dealt, bands) << rating;
    }
}

TEST(RivalLineup, ChoosesBikesByGradeAndNeverThePlayers) {
    LoadSavedGame();
    const ListOf<VehicleBase>& catalogue = DataManager::VehicleDatas->list;
    const auto choose = [&](const char* own, float scale, size_t count) {
        std::vector<std::string> ids;
        const std::vector<AILevelData> levels(count, {.scaleValue = scale});
        for (const auto& bike : RivalLineup::ChooseBikes(catalogue, *FindById(catalogue, own), levels))
            ids.push_back(bike->id);
        return ids;
    };
    EXPECT_THAT(choose("sparrow", 1.1f, 2), UnorderedElementsAre("alleycat", "dune"));
    EXPECT_THAT(choose("sparrow", 0.9f, 2), UnorderedElementsAre("mudlark", "drifter"));
    // Eight are wanted but five come back, without repeats and without the player's own dune, so
    // callers can get fewer bikes than levels.
    EXPECT_THAT(choose("dune", 1.1f, 8), ElementsAre("baron", "sparrow", "mudlark", "drifter", "alleycat"));
}

TEST(ObstacleRays, SwerveAndBrakeByWhatTheyHit) {
    struct Case {
        std::vector<bool> hits;
        float speed, steering, throttle, brake;
    };
    // One or two hits each move a third of the throttle to the brake, so two hits leave 1/3 and
    // brake with 2/3. When all three rays hit, speed decides: full braking at 35, a crawl at 0.1
    // throttle at 20, no change at 9. A hit on the first ray steers positive; hits that leave it
    // clear steer negative.
    const Case cases[] = {
        {{false, true, false}, 20.f, -1.f, 2.f / 3.f, 1.f / 3.f},
        {{true, false, false}, 20.f, 1.1f, 2.f / 3.f, 1.f / 3.f},
        {{false, true, true}, 20.f, -1.1f, 1.f / 3.f, 2.f / 3.f},
        {{true, true, true}, 35.f, 1.f, 0.f, 1.f},
        {{true, true, true}, 20.f, 1.f, 0.1f, 0.f},
        {{true, true, true}, 9.f, 0.f, 1.f, 0.f},
    };
    for (const Case& c : cases) {
        ObstacleRays rays;
        for (const bool hit : c.hits)
            rays.rayHits.push_back(hit ? std::optional(RayHit{.distance = 1.f}) : std::nullopt);
        RiderInputs inputs{.forwardInput = 1.f};
        rays.AvoidObstacle(c.speed, inputs);
        EXPECT_THAT((std::array{inputs.steeringInput, inputs.forwardInput, inputs.backInput}),
                    testing::Pointwise(testing::FloatNear(1e-5f), {c.steering, c.throttle, c.brake}));
    }
}

/// A race down the yard's straight, which the player watches from the grid.
class YardRace : public testing::Test {
protected:
    static constexpr float Length = 200.f;

    void SetUp() override {
        Spawn<GameStateManager>();
        player = SpawnBike("sparrow", "Straight").GetComponent<BikeControlConnecter>();
        player->Init(true);
        Yard().GetComponent<NavSurface>()->agentType = RivalAgentType;

        SceneObject& object = SceneObject::Create("Race");
        manager = AddRacingManager(object);
        level = object.AddComponent<MissionDataComponent>();
        level->path = AddStraightPath(object, Length);
        // Lanes repeat after four: x is 4, 2, 0, -2 and 4 again, in rows from z = 6 to z = 30.
        for (int i = 0; i < 5; ++i)
            level->otherSpots.push_back(
                object.AddChild("Grid", {2.f * float(2 - i % 4), 0.f, 6.f * float(i + 1)}).transform());
        object.SetActive(true);
    }

    /// Gives the rivals in the order of the grid.
    std::vector<Ref<ICharacterController>> LineUp(int count) {
        const RoutineHandle spawning = manager->StartRoutine(manager->IEInitRace(level, count));
        EXPECT_TRUE(RunUntil([&] { return !spawning.IsRunning(); }));
        // This is a copy, so the player pushed below joins the manager's list but not the result.
        // The player does not come from the spawning routine and gets its path here instead.
        const auto rivals = manager->controllers;
        player->pathStats->InitPath(level->path);
        manager->controllers.push_back(player);
        manager->Ready();
        return rivals;
    }

    static MissionStats& Progress(Ref<ICharacterController> racer) { return racer->vehicleStats->missionStats; }
    static Vec3 Position(Ref<ICharacterController> racer) { return racer->mGameObject().transform().position(); }

    Ref<ICharacterController> player;
    Ref<RacingManager> manager;
    Ref<MissionDataComponent> level;
};

TEST_F(YardRace, RivalsWaitOnTheGridRaceAndKeepTheirFinishingOrder) {
    const auto rivals = LineUp(8);
    ASSERT_EQ(rivals.size(), 5u);
    RunFor(1.f);
    std::vector<float> lanes;
    for (size_t i = 0; i < rivals.size(); ++i) {
        lanes.push_back(rivals[i]->pathStats->pointOffsetX);
        EXPECT_EQ(rivals[i]->mGameObject().tag, "Bot");
        EXPECT_LT(Distance(Position(rivals[i]), level->otherSpots[i]->position()), 0.1f);
    }
    // Offsets count to the left, so each lane is the spot's x with its sign turned: x = 4 becomes
    // -4.
    EXPECT_THAT(lanes, ElementsAre(-4.f, -2.f, 0.f, 2.f, -4.f));

    manager->Run();
    std::vector<Ref<ICharacterController>> finishers;
    // Each racer is noted once, when its tracking is first seen stopped, which records the
    // finishing order independently of later standings.
    ASSERT_TRUE(RunUntil(
        [&] {
            // In the standings' order, which settles a dead heat.
            for (const auto& racer : manager->controllers)
                if (Progress(racer).stopTrack && !std::ranges::count(finishers, racer)) finishers.push_back(racer);
            return finishers.size() == rivals.size();
        },
        20.f));
    // Three more seconds of updates must not reshuffle the finishers while they slow down. The
    // player never left the grid, so it is sixth, which is order 5 counted from 0.
    RunFor(3.f);
    for (size_t i = 0; i < finishers.size(); ++i) {
        EXPECT_EQ(manager->controllers[i], finishers[i]);
        EXPECT_LT(finishers[i]->vehicleStats->speed, 2.f);
    }
    EXPECT_EQ(Progress(finishers[0]).order(), 0);
    EXPECT_EQ(Progress(player).order(), 5);

    GameStateManager::Restart();
    RunFrames(2);
    EXPECT_TRUE(manager->controllers.empty());
    EXPECT_FALSE(rivals[0]);
    EXPECT_TRUE(player);
}

TEST_F(YardRace, TheSummaryProjectsTheTimesOfThoseOnTheirWay) {
    const auto rivals = LineUp(2);
    manager->Run();
    // A quarter of the way in 5 seconds projects to 5 × 200 / 50 = 20 for the whole. No frame runs
    // in between, so the summary reads exactly these figures.
    Progress(rivals[0]).setPathDistance(Length / 4.f);
    Progress(rivals[0]).setMissionTime(5.f);

    const auto results = manager->SumaryRaceResult({.id = "Racing"}, MissionStatus::InCompleted);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_NEAR(results[0].missionTime, 20.f, 0.01f);
    EXPECT_EQ(results[1].missionTime, 0.f) << "no pace, no projection";

    // A failure in third place, whose id is the bike's and so is listed: the field is numbered from its tail.
    manager->UpdateOrders();
    player->vehicleStats->id = "own";
    DataManager::GameConfig->setRewardLevel(500);
    const MissionResult failed{.id = "own", .status = MissionStatus::Failure, .rank = 2};
    const auto renumbered = manager->SumaryRaceResult(failed, MissionStatus::Finished);
    EXPECT_EQ(renumbered.at(0).rank, 2);
    EXPECT_EQ(std::pair(renumbered.at(2).rank, renumbered.at(2).reward), std::pair(0, 150));

    GameStateManager::WaitComplete();
    EXPECT_FALSE(manager->isUpdate);
    EXPECT_TRUE(Progress(player).stopTrack);
    EXPECT_EQ(rivals[1]->state(), CharacterState::FinishMission);
}

TEST_F(YardRace, ARivalBacksOutFromAWallAndRidesOnAfterACrash) {
    SceneObject& wall = SceneObject::Create("Wall");
    // The wall spans x 2.5 to 5.5 and z 7.2 to 8.2, just ahead of the first spot at (4, 0, 6), so
    // the rival cannot simply pull away forwards.
    wall.transform().setPosition({4.f, 1.f, 7.7f});
    wall.AddComponent<BoxCollider>().size = {3.f, 2.f, 1.f};
    wall.SetActive(true);
    const auto rival = LineUp(1).at(0).As<BikeControlConnecter>();
    const auto brain = rival->GetComponentInChildren<AIBikeController>();

    manager->Run();
    ASSERT_TRUE(RunUntil([&] { return brain->reversingNow; }, 5.f));
    ASSERT_TRUE(RunUntil([&] { return Position(rival).z > 60.f; }, 20.f));
    rival->DoCrash(1.f);
    EXPECT_TRUE(RunUntil([&] { return Progress(rival).stopTrack; }, 30.f));
}

TEST_F(YardRace, WithoutAPathOrLooksTheSetUpStillEnds) {
    DataManager::TireTextureDatas->list.clear();
    EXPECT_EQ(LineUp(2).size(), 2u);
    level->path = nullptr;
    // Without a path no rival is spawned, and the two from the line-up before must go as well. The
    // two frames let their removal take effect.
    EXPECT_TRUE(LineUp(2).empty());
    RunFrames(2);
    EXPECT_EQ(Scenes::FindComponents<AIBikeController>().size(), 0u);
}

}  // namespace
}  // namespace Testing
