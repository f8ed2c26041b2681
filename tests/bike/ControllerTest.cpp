/*
 * Drives a fully dressed bike through BikeControlConnecter and checks how its states, inputs,
 * damage, resets, teleports and saving act on the physics and the shared stats. Each Controller
 * test starts with a bike already set to Running. Collisions are raised as events on the physics,
 * which gives exact impulses, and frames are run where a timer or routine has to move on. The two
 * tests at the end need no bike: they feed StuntTimers with bare stats and call ClampAngle.
 */
#include "bike/control/BikeControlConnecter.h"
#include "bike/control/GameplayUtilities.h"
#include "bike/stats/PathStatsComponent.h"
#include "core/save/FileData.h"
#include "data/DataManager.h"
#include "engine/navigation/Navigation.h"
#include "gameplay/racing/AIPath.h"
#include "support/DressedBike.h"

using namespace Testing;
using enum CharacterState;
using testing::ElementsAre;
using testing::Pair;

namespace {

// The references are initialised in the order they are declared, and bike is found from physics
// and stats from bike, so these members must not be reordered.
struct Controller : testing::Test {
    BikePhysics& physics = DressedBike().physics;
    BikeControlConnecter& bike = *physics.GetComponent<BikeControlConnecter>();
    VehicleStatsComponent& stats = *bike.vehicleStats;

    Controller() { bike.setState(Running); }

    Vec3 position() const { return bike.mRigidbody().position(); }

    // Raises the collision a rider would feel, with the impulse pointing backwards. Without other
    // the bike has met scenery that has no body of its own.
    void Hit(float impulse, Ref<RigidBody> other = {}) {
        physics.bikeEvents.BikeCollisionEnter.Raise(
            {Yard().GetComponentInChildren<Collider>(), other, Axis::Back * impulse, {}, {ContactPoint{}}});
    }
};

TEST_F(Controller, OnlyAChangeOfStateIsAnnouncedButNoneAlwaysIs) {
    std::vector<std::pair<CharacterState, CharacterState>> changes;
    bike.OnStateChanged.Subscribe(bike, [&](auto current, auto last) { changes.emplace_back(current, last); });
    for (const CharacterState state : {Running, Stop, None, None}) bike.setState(state);
    // Running is already set, so it passes in silence. None is announced on both calls, and it
    // reports None as the last state as well, even directly after Stop.
    EXPECT_THAT(changes, ElementsAre(Pair(Stop, Running), Pair(None, None), Pair(None, None)));
}

TEST_F(Controller, AtTheStartLineTheThrottleOnlySpinsTheWheel) {
    bike.setState(Ready);
    const Vec3 start = position();
    for (int frame = 0; frame < 120; ++frame) {
        bike.setForwardInput(1.f);
        // The inputs are given anew each frame with the hand brake off, so it is the Ready state
        // that holds the bike in its burnout and not the rider.
        bike.setHandBrakeInput(0.f);
        RunFrames();
    }
    EXPECT_TRUE(physics.isDoingBurnout);
    EXPECT_LT(Distance(position(), start), 0.1f);
}

TEST_F(Controller, StopBrakesToRestWhateverTheRiderDoes) {
    Launch(physics, 60.f);
    bike.setState(Stop);
    bike.setForwardInput(1.f);
    RunFor(4.f);
    EXPECT_LT(stats.speed, 1.1f);
    // Stop overrides what reaches the physics but leaves the rider's own input as it was given.
    EXPECT_EQ(bike.forwardInput(), 1.f);
}

TEST_F(Controller, AWreckStaysWhereItDiedAndRidesOnOnceRepaired) {
    bike.setForwardInput(1.f);
    RunFor(1.f);
    // Ten points more than a full bar, so the bike dies whatever health it has left.
    bike.TakeDamage(stats.maxHP + 10.f, true);
    EXPECT_EQ(bike.state(), Death);
    const Vec3 died = position();
    RunFor(5.f);
    EXPECT_LT(Distance(position(), died), 10.f);

    bike.DoReset(true);
    // Even a forced reset leaves a dead bike crashed; Repair is what restores the health, the
    // crash flag and the Running state together.
    EXPECT_TRUE(physics.InCrash()) << "a reset must not raise the dead";
    bike.Repair();
    EXPECT_EQ(bike.state(), Running);
    EXPECT_FALSE(physics.InCrash());
    EXPECT_EQ(stats.hpPercent(), 1.f);
}

TEST_F(Controller, ABatteredBikeLosesAPointEveryTwoSeconds) {
    stats.setHp(8.f);
    RunFrames();
    EXPECT_EQ(stats.hp(), 7.f);
    // The first point goes at once, from 8 to 7. The next two follow at 2 s and 4 s, so 4.2 s ends
    // at 5.
    RunFor(4.2f);
    EXPECT_EQ(stats.hp(), 5.f);
}

TEST_F(Controller, AKnockCostsHealthAndAHeavyHitThrowsTheRiderForFree) {
    const float full = stats.hp();
    Hit(80.f);
    // Falls in the same moment as the light touch, which does no damage but still starts the short
    // pause between hits. After 0.2 s an equal blow costs 3 points.
    Hit(3000.f);
    EXPECT_EQ(stats.hp(), full) << "a harmless touch masks the next tenth of a second";
    RunFor(0.2f);
    Hit(3000.f);
    EXPECT_EQ(stats.hp(), full - 3.f);
    EXPECT_FALSE(physics.InCrash());
    RunFor(0.2f);
    Hit(5000.f);
    // A hit hard enough to throw the rider takes no health on top, so the value stays where the
    // 3000 blow left it.
    EXPECT_EQ(stats.hp(), full - 3.f);
    EXPECT_TRUE(physics.InCrash());
}

TEST_F(Controller, ABoostingPlayerThrowsWhoeverTheyTouch) {
    BikePhysics& rival = SpawnBike("mudlark", "Curve");
    stats.setBoostAmount(1);
    bike.NOSTrigger.Raise();
    RunFor(0.2f);
    // An impulse of 10 is far below the 80 that did no harm in the test above, so the boost is
    // what throws the rival.
    Hit(10.f, rival.bikeReferences.BikeRb);
    EXPECT_TRUE(rival.InCrash());
    EXPECT_FALSE(physics.InCrash());
}

TEST_F(Controller, ResetsKeepThreeSecondsApartAndFallBackToTheSafePoint) {
    const Vec3 safe{5.f, 0.f, 300.f};
    bike.SetTeleportPoint(safe, {});
    RunFor(3.f);
    bike.DoReset(false);
    EXPECT_LT(Distance(position(), Axis::Up * 3.f), 0.2f) << "above the nearest road";

    // With no surface to find a road on, the reset falls back to the teleport point and sets the
    // bike 1 above it, where the road reset used 3.
    Yard().GetComponentInChildren<NavSurface>()->setEnabled(false);
    RunFor(3.1f);
    bike.DoReset(false);
    EXPECT_EQ(position(), safe + Axis::Up);

    RunFor(1.f);
    bike.SetPosition({}, {});
    bike.DoReset(false);
    // One second after the last reset an unforced one is refused, so the bike stays where
    // SetPosition put it. The forced reset below ignores the wait and lands 2 above the safe
    // point.
    EXPECT_EQ(position(), Vec3{});
    bike.resetBikeMode = ResetBikeMode::ResetAtSafePoint;
    bike.DoReset(true);
    EXPECT_EQ(position(), safe + Axis::Up * 2.f);
}

TEST_F(Controller, AThrownRiderIsBackOnTheBikeSoonAfterComingToRest) {
    int resets = 0;
    bike.OnAutoReset.Subscribe(bike, [&](auto) { ++resets; });
    Launch(physics, 40.f);
    bike.DoCrash(1.f);
    RunFor(1.5f);
    EXPECT_TRUE(stats.isCrash);
    // The rider must still be off after 1.5 s, then return without any call from the test; the
    // counter shows that this took one automatic reset.
    EXPECT_TRUE(RunUntil([&] { return !stats.isCrash; }, 11.f));
    EXPECT_EQ(resets, 1);
}

TEST_F(Controller, ATeleportThatIsCutOffDoesNotBlockTheNext) {
    float z = 0.f;
    const auto teleports = [&] {
        // The target moves on by 100 at each call, refused or not, so a refused teleport leaves
        // the bike at an older z and the comparison fails.
        bike.SetTeleportPoint({0.f, 0.f, z += 100.f}, {});
        bike.DoTeleport();
        return position().z == z;
    };
    EXPECT_TRUE(teleports());
    EXPECT_FALSE(teleports()) << "the first is still settling";
    // Switching the object off cuts the settling short. The block it held must be released with
    // it, or later teleports would be refused for good.
    bike.object().SetActive(false);
    EXPECT_TRUE(teleports());
    bike.object().SetActive(true);
    EXPECT_TRUE(teleports());
}

TEST_F(Controller, HealthComesBackFromTheFileOfThatBikeAlone) {
    stats.setHp(37.5f);
    bike.Save();
    for (const auto& [id, hp] : {std::pair{"sparrow", 37.5f}, {"mudlark", stats.maxHP}}) {
        auto& fresh = *SpawnBike(id, "Curve").GetComponent<BikeControlConnecter>();
        fresh.Load();
        EXPECT_EQ(fresh.vehicleStats->hp(), hp) << id;
        // Removed at once so that the next bike can be spawned on the same spot.
        DestroyNow(fresh.object());
    }
}

TEST_F(Controller, AHealthFromTheFileIsKeptWithinTheBikesRange) {
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    for (const auto& [saved, loaded] : {std::pair{37.5f, 37.5f},
                                        {0.f, 0.f},
                                        {-50.f, 0.f},
                                        {stats.maxHP + 0.5f, stats.maxHP},
                                        {3e38f, stats.maxHP},
                                        {std::numeric_limits<float>::quiet_NaN(), stats.maxHP},
                                        {Infinity, stats.maxHP},
                                        {-3e38f, 0.f},
                                        {-Infinity, 0.f}}) {
        BikeHPSaver file{.id = "sparrow", .hp = saved};
        FileData::Save(file.id, file);
        bike.Load();
        EXPECT_EQ(stats.hp(), loaded) << saved;
    }
}

TEST_F(Controller, TheRepairPriceFollowsTheRepairedBikesOwnCurrency) {
    const auto other = DataManager::VehicleDatas->GetById("baron");
    other->price = 10000;
    other->currencyType = CurrencyType::Soft;
    DataManager::GameConfig->setCarPriceRepairScale(0.1f);
    // Set to a different currency than the baron's, so a price worked out from the current bike
    // would not match the 500 below.
    DataManager::VehicleDatas->current()->currencyType = CurrencyType::Ad;
    // The first argument is the health left: half is missing, so 10000 * 0.1 * 0.5 = 500. Nothing
    // is missing on the next line, and the price still does not go below 1.
    EXPECT_EQ(GameplayUtilities::GetRepairPrice(0.5f, "baron"), 500);
    EXPECT_EQ(GameplayUtilities::GetRepairPrice(1.f, "baron"), 1);
    other->price = 3;
    other->currencyType = CurrencyType::Ad;
    EXPECT_EQ(GameplayUtilities::GetRepairPrice(0.f, "baron"), 600);
}

TEST_F(Controller, ABodyCountsAsThePlayersOnlyWhenTagAndStatsAgree) {
    const Collider& collider = *physics.bikeReferences.collider;
    Ref<ICharacterController> found;
    EXPECT_TRUE(GameplayUtilities::IsPlayer(collider));
    stats.isPlayer = false;
    EXPECT_FALSE(GameplayUtilities::IsPlayer(collider));
    // The tag still names the player while the stats no longer do, so the body counts as neither
    // player nor bot until the tag changes as well.
    EXPECT_FALSE(GameplayUtilities::IsBot(collider, found));
    bike.object().tag = GameplayUtilities::BotTag;
    EXPECT_TRUE(GameplayUtilities::IsBot(collider, found));
    EXPECT_FALSE(GameplayUtilities::IsController(*Yard().GetComponentInChildren<Collider>(), found));
}

TEST_F(Controller, ProgressAlongAPathEndsInOneLapAndANewMissionStartsFromNothing) {
    const Ref<AIPath> path = Spawn<AIPath>([](AIPath& made) {
        made.splineContainer = made.object().AddComponent<SplineContainer>();
        made.splineContainer->splines = {Spline({{0.f, 0.f, 0.f}, {0.f, 0.f, 100.f}})};
        made.size = 15.f;
        made.Init();
    });
    MissionStats& progress = stats.missionStats;
    progress.maxLap = 1;
    bike.pathStats->InitPath(path);
    // The fixture is already Running and setting that again would be no change, so the bike goes
    // through Ready to start the mission on this path.
    bike.setState(Ready);
    bike.setState(Running);

    // Three units beside the line is within the path's size of 15, so progress is measured along
    // the spline: 50 of 100 is half.
    bike.SetPosition({3.f, 0.f, 50.f}, {});
    RunFrames(31);
    EXPECT_NEAR(progress.pathPercent(), 0.5f, 0.01f);
    EXPECT_NEAR(bike.pathStats->targetDistance, 50.f + bike.pathStats->minimumTargetDistance, 0.5f);
    bike.SetPosition({0.f, 0.f, 105.f}, {});
    RunFrames(100);
    // The bike waits past the end for 100 frames, and the lap must be counted once and not again.
    EXPECT_EQ(progress.lap(), 1);

    // Tracking stops before the reset and the path is destroyed after it, so the 40 frames that
    // follow must neither refill the progress nor need the path.
    progress.stopTrack = true;
    progress.Reset();
    DestroyNow(path->object());
    RunFrames(40);
    EXPECT_FALSE(bike.pathStats->IsCompleteLap());
    EXPECT_EQ(progress.pathDistance(), 0.f);
}

TEST(StuntTimers, ADriftSurvivesGapsUntilTheyAddUpToItsGrace) {
    VehicleStatsComponent stats;
    stats.setHp(1.f);
    stats.speed = 50.f;
    StuntTimers timers;
    const auto ride = [&](int hundredths, bool drifting) {
        while (hundredths-- > 0)
            timers.Advance(stats, {.frontDown = true, .rearDown = true, .drifting = drifting}, 0.01f);
    };
    // Time without a drift before the first one must not use up the grace: 0.11 s here plus the
    // 0.10 s gap below is more than the 0.17 s that ends the drift.
    ride(11, false);
    ride(200, true);
    ride(10, false);
    ride(100, true);
    EXPECT_NEAR(stats.driftTime, 3.f, 1e-3f);
    // Gaps of 0.10 s and 0.07 s add up in spite of the full second of drifting between them, and
    // together they end the drift.
    ride(7, false);
    EXPECT_EQ(stats.driftTime, 0.f);
}

TEST(GameplayUtilities, AnAngleIsClampedWithinItsOwnTurn) {
    // The angle is clamped as its equivalent between -180 and 180, then moved back to the turn it
    // came from. 200 is -160, clamps to -30 and returns as 330; -190 is 170, clamps to 30 and
    // returns as -330.
    for (const auto& [angle, clamped] : {std::pair{350.f, 350.f}, {200.f, 330.f}, {170.f, 30.f}, {-190.f, -330.f}})
        EXPECT_EQ(GameplayUtilities::ClampAngle(angle, -30.f, 30.f), clamped);
}

}  // namespace
