/*
 * Puts a bike into trigger zones and beside props, then reads what they did to the mission, the
 * bike or the game state. The fixture starts Play with one registered mission, and the tests lay
 * their objects out along the forward axis from the bike's first position. Most of them jump the
 * bike in and out with Visit, and those that need speed or a thrown rider use Launch or a crash.
 * Waits are chosen to fall just short of or just past a zone's own delay, so changing a delay
 * means changing the waits around it.
 */
#include "bike/control/BikeControlConnecter.h"
#include "bike/crash/RagdollActivator.h"
#include "content/levels/LevelKit.h"
#include "gameplay/missions/MiniMission.h"
#include "gameplay/missions/MissionController.h"
#include "gameplay/missions/TimeLimitedMission.h"
#include "gameplay/objects/ChangePositionComponent.h"
#include "gameplay/objects/CollectActionZone.h"
#include "gameplay/objects/ExplosionArea.h"
#include "gameplay/objects/Obstacles.h"
#include "support/SavedGame.h"
#include "support/Yard.h"

namespace Testing {
namespace {

// The saved game is loaded first because Arm reads the current vehicle from it, and Play comes
// last, when the bike and its mission are in place.
struct MapObjects : ::testing::Test {
    MapObjects() {
        LoadSavedGame();
        Spawn<GameStateManager>();
        bike = Arm(true);
        start = bike->transform().position();
        // The assignment inside the argument also fills the fixture's member. With 99 seconds and
        // a target of 100 the mission neither runs out nor completes during these tests, so its
        // count can be read freely.
        bike->missionController->RegisterMission(mission = std::make_shared<TimeLimitedMission>(type, bike, 99.f, ""),
                                                 true);
        mission->AddTarget({.target = 100.f});
        GameStateManager::Play();
    }

    static Ref<BikeControlConnecter> Arm(bool isPlayer) {
        const auto armed = SpawnBike("sparrow", isPlayer ? "Straight" : "Corner").GetComponent<BikeControlConnecter>();
        armed->ApplyStats(*DataManager::VehicleDatas->current(), false, 100, 0);
        DataManager::VehicleDatas->current()->SetOptionsChanged(armed->object());
        armed->Init(isPlayer);
        armed->setState(CharacterState::Running);
        return armed;
    }

    // Measured from where the bike began and not from where it is now, so Visit(0.f) is the way
    // out of a zone.
    Vec3 Ahead(float metres) const { return start + Axis::Forward * metres; }

    // The level is off while the component is added and on again before the zone is returned.
    // Fields that a test sets on the result therefore arrive after activation; what must be there
    // earlier has to be set in between, as AddStopWithBadge does.
    template <class T>
    T& AddZone(float metresAhead) {
        level.SetActive(false);
        T& zone = AddTrigger(level, "Zone", Ahead(metresAhead) - Axis::Up, {}, Vec3{8.f}).AddComponent<T>();
        level.SetActive(true);
        return zone;
    }

    /// A stop with a ring of 6 m, whose badge folds away as the player's bike rides in.
    GaragePoint& AddStopWithBadge(float metresAhead) {
        constexpr float ring = 6.f;
        level.SetActive(false);
        SceneObject& zone = AddRoundTrigger(level, "Stop", Ahead(metresAhead), ring);
        auto& stop = zone.AddComponent<GaragePoint>();
        // Longer than the tests wait, so the stop is still counting and not finished when the
        // badge is read.
        stop.timeAccept = 5.f;
        FoldBadgeOnArrival(stop, zone.AddChild("Badge").transform(), ring);
        level.SetActive(true);
        return stop;
    }

    // The bike stays in the zone after the given time, until the next call moves it.
    void Visit(float metresAhead, float seconds = 0.1f) {
        bike->SetPosition(Ahead(metresAhead), {});
        RunFor(seconds);
    }

    static constexpr MissionType type = MissionType::JumpCrash;
    // Member initialisers run before the constructor's body, so the level object exists before the
    // saved game is loaded.
    SceneObject& level = SceneObject::Create("Level");
    Ref<BikeControlConnecter> bike;
    std::shared_ptr<TimeLimitedMission> mission;
    Vec3 start;
};

// The first zone adds 1 and may do so three times, and the second raises the count to at least 2.
// The rounds give 0+1 raised to 2, then 3, then 4, and in the fourth the first zone is used up.
// The band's 2 never pulls the higher count down.
TEST_F(MapObjects, ACollectPointCountsSoManyTimesAndAMaximumNeverLowers) {
    AddZone<MissionCollectPoint>(20.f).collectCount = 3;
    auto& band = AddZone<MissionCollectPoint>(40.f);
    band.collectType = MissionCollectPoint::CollectType::SetMaxValue;
    band.value = 2;
    band.collectCount = 9;
    for (const float expected : {2.f, 3.f, 4.f, 4.f}) {
        Visit(20.f);
        Visit(40.f);
        EXPECT_EQ(mission->targets[0].value, expected);
    }
}

// The zone that was left before Play is worth 10 and the one still occupied is worth 1, so a
// result of 1 shows that only the second counted.
TEST_F(MapObjects, ABikeThatIsInsideACollectPointWhenPlayBeginsCollectsIt) {
    GameStateManager::Ready();
    AddZone<MissionCollectPoint>(20.f).value = 10;
    AddZone<MissionCollectPoint>(40.f);
    Visit(20.f);
    Visit(40.f);
    EXPECT_EQ(mission->targets[0].value, 0.f);
    GameStateManager::Play();
    EXPECT_EQ(mission->targets[0].value, 1.f);
}

TEST_F(MapObjects, AFinishIsCalledOffByLeavingAndLostByAWreck) {
    auto& finish = AddZone<MissionSummeryPoint>(20.f);
    finish.isComplete = true;
    finish.delayTime = 1.f;
    // 0.7 of the 1 second needed, then a full second outside: the pending finish must not come
    // through. The next stay of 1.2 seconds is long enough.
    Visit(20.f, 0.7f);
    Visit(0.f, 1.f);
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::Play);
    Visit(20.f, 1.2f);
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::WaitComplete);

    GameStateManager::Play();
    bike->vehicleStats->setIsDamaged(true);
    // Called directly, as the bike is already inside and would not enter again. Damage turns the
    // finish into a loss although the zone is marked as complete.
    finish.DoSummery(*bike);
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::WaitGameOver);
}

TEST_F(MapObjects, TheThrownRiderCountsAsTheBike) {
    bike->GetComponent<RagdollActivator>()->setRagdollCamera = true;
    AddZone<MissionCollectPoint>(12.f);
    auto& crash = AddZone<ForceCrashItem>(6.f);
    crash.useTrigger = true;
    crash.extraForce = 1.f;
    Launch(*bike->bikeController, 60.f);
    RunFor(1.5f);
    EXPECT_TRUE(bike->vehicleStats->isCrash);
    // Exactly 1, so the bike and its rider together count as one visitor.
    EXPECT_EQ(mission->targets[0].value, 1.f);
}

TEST_F(MapObjects, AStayInZoneCountsOnceForItsOwnBikeOnly) {
    auto& garage = AddZone<GaragePoint>(20.f);
    garage.timeAccept = 1.f;
    Visit(20.f, 0.5f);
    // A second contact during the count must not start another one that would survive the bike's
    // leaving.
    garage.DoContact(*bike);
    Visit(0.f, 1.5f);
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::Play);

    const auto rival = Arm(false);
    // Three metres to the side keeps the rival in the same 8 m zone. It leaves halfway through the
    // player's count, which must go on: 0.5 and 0.6 seconds make up the full second.
    rival->SetPosition(Ahead(20.f) + Axis::Right * 3.f, {});
    Visit(20.f, 0.5f);
    rival->SetPosition(Ahead(60.f), {});
    RunFor(0.6f);
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::Main);
}

TEST_F(MapObjects, AStayInZoneFoldsItsBadgeAwayWhileItCountsAndPutsItBackWhenTheBikeLeaves) {
    auto& stop = AddZone<GaragePoint>(20.f);
    stop.timeAccept = 5.f;
    stop.badge = stop.object().AddChild("Badge").transform();
    Visit(20.f, 0.1f);
    stop.DoContact(*bike);
    RunFor(0.5f);
    EXPECT_LT(stop.badge->localScale().x, 0.01f) << "the HUD's bar and clock would stand in front of it";
    Visit(0.f, 0.5f);
    EXPECT_NEAR(stop.badge->localScale().x, 1.f, 0.01f);
}

// The wait ends as soon as the stop counts, which leaves no time for a fold that begins on entry.
// The badge has to react to the approaching bike.
TEST_F(MapObjects, AFastBikeFindsTheBadgeFoldedAwayOnItsFirstFrameInTheRing) {
    GaragePoint& stop = AddStopWithBadge(50.f);
    Launch(*bike->bikeController, 90.f);
    ASSERT_TRUE(RunUntil([&] { return stop.IsCounting(); }, 4.f));
    EXPECT_LT(stop.badge->localScale().x, 0.01f) << "it would still stand between the HUD's clock and its bar";

    Visit(200.f, 0.5f);
    EXPECT_NEAR(stop.badge->localScale().x, 1.f, 0.01f) << "a bike that rode away should see it again";
}

// Here there is no approach at all, so the badge has to be gone at once and not by way of its
// animation.
TEST_F(MapObjects, ABikeSetDownInTheRingFindsTheBadgeFoldedAwayOnItsFirstFrameThere) {
    GaragePoint& stop = AddStopWithBadge(50.f);
    bike->SetPosition(Ahead(50.f), {});
    ASSERT_TRUE(RunUntil([&] { return stop.IsCounting(); }, 1.f));
    EXPECT_LT(stop.badge->localScale().x, 0.01f) << "it would shrink behind the HUD's bar as that comes up";
}

TEST_F(MapObjects, CheckpointsRevealEachOtherAndTheFallZoneLeadsBackToTheLast) {
    CheckPoint &first = AddCheckPoint(level, Ahead(20.f), {}, 8.f),
               &second = AddCheckPoint(level, Ahead(40.f), {}, 8.f);
    first.activeNextPoint = second;
    AddFallZone(level, Ahead(80.f) + Axis::Up * 5.f, Vec2{10.f});
    level.SetActive(true);
    EXPECT_FALSE(second.object().activeSelf());
    Visit(20.f);
    EXPECT_TRUE(second.object().activeSelf());
    // The second checkpoint was revealed but never visited, so the way back leads to the first.
    Visit(80.f, 0.5f);
    EXPECT_LT(Distance(bike->transform().position(), Ahead(20.f)), 2.f);
}

TEST_F(MapObjects, ARiderThrownIntoTheFallZoneBringsTheBikeBackToTheCheckpoint) {
    bike->GetComponent<RagdollActivator>()->setRagdollCamera = true;
    // Without the automatic reset, only the fall zone can end the crash.
    bike->useAutoReset = false;
    AddCheckPoint(level, Ahead(20.f), {}, 8.f);
    AddFallZone(level, Ahead(80.f) + Axis::Up * 10.f, Vec2{40.f});
    level.SetActive(true);
    Visit(20.f);

    // Thrown from high over the zone, the rider would reach it in two seconds and the ground soon after.
    bike->SetPosition(Ahead(80.f) + Axis::Up * 30.f, {});
    bike->DoCrash(1.f);
    RunFor(0.1f);
    ASSERT_TRUE(bike->vehicleStats->isCrash);
    EXPECT_TRUE(RunUntil([&] { return !bike->vehicleStats->isCrash; }, 3.f));
    EXPECT_LT(Distance(bike->transform().position(), Ahead(20.f)), 3.f);
}

TEST_F(MapObjects, ASpeedTrapReportsWhetherItsGoalWasMet) {
    bike->missionController->RegisterMission(std::make_shared<SpeedCaptureMission>(MissionType::SpeedCapture, bike),
                                             false);
    std::vector<MissionStatus> reported;
    bike->missionController->miniMissionResult.Subscribe(
        bike, [&](MiniMissionResult result) { reported.push_back(result.status); });
    AddZone<SpeedCapurePoint>(10.f);
    // The bike is set down in the trap at a standstill, which reports a failure. It has to leave
    // before the launch can take it through again, this time fast enough.
    Visit(10.f);
    Visit(0.f);
    Launch(*bike->bikeController, 42.f);
    RunFor(1.f);
    EXPECT_THAT(reported, ::testing::ElementsAre(MissionStatus::Failure, MissionStatus::Finished));
}

TEST_F(MapObjects, NitroComesBackUnlessItsLevelHasGone) {
    auto& bottle = AddZone<ItemNitro>(20.f);
    bottle.reActiveTime = 1.f;
    Visit(20.f);
    // 0.6 seconds after the pick-up the bottle is still hidden, and at 1.1 its one second is over.
    Visit(0.f, 0.5f);
    EXPECT_FALSE(bottle.object().activeSelf());
    RunFor(0.5f);
    EXPECT_TRUE(bottle.object().activeSelf());
    Visit(20.f);
    // The level goes while the bottle's return is pending, and the wait outlasts that second.
    Destroy(level);
    RunFor(1.5f);  // showing a destroyed bottle would log an error
}

TEST_F(MapObjects, ABarrelHurtsSetsOffItsNeighbourAndGivesTimeBack) {
    AddExplosiveBarrel(level, Ahead(8.f));
    // Four metres to the side keeps the neighbour off the bike's straight path, so the first blast
    // has to set it off. The barrel at 60 m shows that the blast has a limit.
    const auto neighbour = AddExplosiveBarrel(level, Ahead(9.f) + Axis::Right * 4.f).GetComponent<ExplosionArea>();
    const auto distant = AddExplosiveBarrel(level, Ahead(60.f)).GetComponent<ExplosionArea>();
    level.SetActive(true);
    Launch(*bike->bikeController, 30.f);
    // Slowed time is the sign that a barrel went off. It must come back to exactly 1.
    ASSERT_TRUE(RunUntil([] { return Time::scale() < 1.f; }, 3.f));
    EXPECT_TRUE(RunUntil([] { return Time::scale() == 1.f; }, 5.f));
    EXPECT_TRUE(neighbour->isExplosion);
    EXPECT_FALSE(distant->isExplosion);
    EXPECT_TRUE(bike->vehicleStats->isCrash);
    EXPECT_LT(bike->vehicleStats->hp(), 100.f);
}

// Each round spawns a new placer under the same key, so the index outlives the component. The
// first takes startIndex 1, and the next ones continue with 2 and wrap round to 0.
TEST(Placer, TakesItsPlacesInTurnFromLoadToLoad) {
    for (const float expected : {1.f, 2.f, 0.f, 1.f}) {
        auto& placer = Spawn<ChangePositionComponent>([](ChangePositionComponent& each) {
            each.localtions = {{{0.f, 0.f, 0.f}}, {{1.f, 0.f, 0.f}}, {{2.f, 0.f, 0.f}}};
            each.startIndex = 1;
            each.indexKey = "ramp";
        });
        RunFrames();
        EXPECT_EQ(placer.transform().position().x, expected);
    }
}

}  // namespace
}  // namespace Testing
