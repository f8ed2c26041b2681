/*
 * Crashes a dressed bike by four routes, a wall, a direct DoCrash, empty health and a blast, and
 * checks the ragdoll that is thrown and what a reset or a removal leaves in the scene. Each test
 * builds its own DressedBike, triggers the crash and reads the outcome through bike.crash and
 * bike.physics. Frames pass only when a test runs them, so checks made straight after a trigger
 * see the state before any physics step.
 */
#include "bike/crash/Ragdoll.h"
#include "bike/rider/BikerAnimationTargets.h"
#include "support/DressedBike.h"

namespace Testing {
namespace {

TEST(Crash, AWallThrowsBothRidersAndAResetLeavesNothingBehind) {
    DressedBike bike("sparrow", "Wall");
    bike.SeatPassenger();
    // Counted with the passenger already seated, so that he belongs to the baseline. The count
    // after the reset must match it exactly: a ragdoll left over or a part lost would both show.
    const int objects = SceneObject::liveCount();
    Launch(bike.physics, 70.f);
    bike.input.Acceleration = 1.f;
    ASSERT_TRUE(RunUntil([&] { return bike.physics.InCrash(); }));
    EXPECT_TRUE(bike.crash.friendSeat->characterRagdollInstance);
    EXPECT_EQ(bike.crash.mainBody->object().tag, "Player");

    // Low speed alone could end the wait at a moment when the body is briefly slow, so the clock
    // must also have passed 6 seconds.
    EXPECT_TRUE(RunUntil([&] { return Time::now() > 6.f && bike.crash.GetBodySpeed() < 0.5f; }));
    EXPECT_LT(bike.physics.transform().position().z, PracticeYard::wallFoot.z) << "the hidden body passed the wall";
    EXPECT_LT(Dot(bike.crash.DummyBody->transform().up(), Axis::Up), 0.7f) << "the dummy still stands";

    bike.crash.ReEnableBike();
    RunFrames(2);
    EXPECT_EQ(SceneObject::liveCount(), objects);
}

TEST(Crash, TheFasterTheHitTheHarderTheRiderIsThrown) {
    for (const float kmh : {50.f, 110.f}) {
        DressedBike bike("comet", "Wall");
        bike.controller.SetPosition(PracticeYard::wallFoot + Axis::Back * 4.f, {});
        Launch(bike.physics, kmh);
        ASSERT_TRUE(RunUntil([&] { return bike.physics.InCrash(); }));
        // The bound grows with the launch, 40 for a hit at 50 and 88 for one at 110, so a fixed
        // throw of 60 would pass the first round and fail the second.
        EXPECT_GT(bike.physics.GetRagdollSpeed(), 0.8f * kmh);
        RunFor(3.f);
        EXPECT_GT(bike.crash.mainBody->position().y, 0.f);
        DestroyNow(bike.physics.object());
        RunFrames();
    }
}

TEST(Crash, TheCameraFollowsTheThrownRiderWhoStaysInOnePieceAboveTheGround) {
    DressedBike bike("comet");
    Launch(bike.physics, 250.f);
    bike.controller.DoCrash(1.f);
    // 250 km/h is about 69 m/s, yet body and dummy must both leave at 35, well below the bike's
    // own speed.
    EXPECT_NEAR(bike.crash.GetBodySpeed(), 35.f, 0.01f);
    EXPECT_NEAR(Length(bike.crash.DummyBody->velocity()), 35.f, 0.01f);

    const auto bodies = bike.crash.characterRagdollInstance()->GetComponent<RagdollPoseConfigs>()->poseTranforms;
    const Transform& hips = bike.crash.mainBody->transform();
    for (int moment = 0; moment < 80; ++moment) {
        RunFor(0.1f);
        ASSERT_LT(Distance(Camera::main()->transform().position(), hips.position()), 7.f);
        for (const Ref<RigidBody>& body : bodies) {
            ASSERT_LT(Distance(body->position(), hips.position()), 1.2f) << body->name();
            ASSERT_GT(body->position().y, -0.25f) << body->name();
        }
    }
    // A rider who dropped where he crashed would satisfy every check in the loop; this one makes
    // sure that he was really thrown.
    EXPECT_GT(hips.position().z, 60.f);
}

TEST(Crash, AResetAfterAFlipPutsTheBikeOnItsWheels) {
    DressedBike bike;
    bike.controller.SetPosition({0.f, 30.f, 0.f}, {});
    bike.input.wheelie = 1.f;
    ASSERT_TRUE(RunUntil([&] { return bike.controller.mTransform().up().y < -0.8f; }));
    bike.controller.DoCrash(1.f);
    // Released before the reset, or the held wheelie would go on lifting the bike during the two
    // seconds it has to settle.
    bike.input.wheelie = 0.f;
    bike.controller.ResetToPosition({}, {});
    RunFor(2.f);
    EXPECT_TRUE(bike.physics.frontWheelIsGrounded && bike.physics.rearWheelIsGrounded);
    EXPECT_GT(bike.controller.mTransform().up().y, 0.99f);
}

TEST(Crash, ABikeWithoutHealthFallsApartEvenBeforeItsRidersFirstFrame) {
    DressedBike bike;
    bike.looks.OnCharacterMainChanged(FindById(DataManager::CharacterDatas->list, "rex"));
    // No frame has run since the new rider was put on, so the crash must find all it needs in a
    // character that has not been updated yet.
    bike.controller.vehicleStats->setHp(0.f);
    EXPECT_TRUE(bike.crash.characterRagdollInstance());
    const Ref<SceneObject> wheel = Scenes::FindObject("Rear wheel");
    EXPECT_FALSE(wheel->parent());

    // The wheel no longer hangs under the bike, so destroying the bike's own hierarchy would not
    // take it along; it has to be removed separately, as does the ragdoll.
    bike.controller.DoDestroy();
    RunFrames(3);
    EXPECT_FALSE(wheel);
    EXPECT_FALSE(Scenes::FindObject("Ragdoll"));
}

TEST(Crash, ABlastMustExceedTheThresholdAndASecondOneOnlyBouncesTheRider) {
    DressedBike bike;
    bike.crash.CheckForceRagdollConsition({}, 2500.f);
    EXPECT_FALSE(bike.physics.InCrash());
    bike.crash.CheckForceRagdollConsition({}, 2501.f);
    const Ref<SceneObject> ragdoll = bike.crash.characterRagdollInstance();
    const float rise = bike.crash.mainBody->velocity().y;
    // No frame runs between the two readings, so gravity has no part in the difference: the 8 is
    // the second blast's kick alone.
    bike.crash.CheckForceRagdollConsition({}, 2501.f);
    EXPECT_EQ(bike.crash.characterRagdollInstance(), ragdoll);
    EXPECT_NEAR(bike.crash.mainBody->velocity().y, rise + 8.f, 0.01f);
}

}  // namespace
}  // namespace Testing
