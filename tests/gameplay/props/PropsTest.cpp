/*
 * Rides a bike into props and onto platforms, and watches machines run by themselves. Each test
 * builds its props under one Stage root, lets simulated time pass and then reads transforms and
 * rigid bodies. Time matters throughout: the waits cover the approach, the delay before something
 * moves and the return to rest.
 */
#include "content/props/Props.h"

#include "content/props/Machines.h"
#include "core/Layers.h"
#include "engine/render/Camera.h"
#include "gameplay/objects/MachineSleep.h"
#include "gameplay/props/MovingPlatforms.h"
#include "gameplay/props/TriggerActiveRigid.h"
#include "support/DressedBike.h"

namespace Testing {
namespace {

/// An active root with whatever `fill` puts under it.
SceneObject& Stage(const Template::Builder& fill) {
    return Template("Stage", fill).Instantiate();
}

void RideStraightOn(DressedBike& bike, float seconds) {
    Launch(bike.physics, 50.f);
    bike.input.Acceleration = 0.2f;
    RunFor(seconds);
}

TEST(Props, ACrateBurstsOnceIsClearedAwayAndIsWholeWhenShownAgain) {
    DressedBike bike;
    SceneObject& stage =
        Stage([](auto& root) { BreakOnContact(AddBreakable(root, Prop::Crate, {0.f, 0.f, 8.f}, {})); });
    BreakManager& crate = *stage.GetComponentInChildren<BreakManager>();
    const Ref<BreakObj> piece = crate.breakObjs.back();

    RideStraightOn(bike, 1.5f);
    EXPECT_FALSE(crate.hideVitural->activeSelf());
    EXPECT_GT(Length(piece->transform().localPosition()), 1.5f);
    // No frame runs between the two readings, so a second burst would show as a changed velocity.
    const Vec3 velocity = piece->rigid->velocity();
    crate.Break();
    EXPECT_EQ(piece->rigid->velocity(), velocity);

    RunFor(crate.autoHide);
    EXPECT_FALSE(piece->object().activeSelf() || crate.hideVitural->activeSelf());
    // Showing the stage again is what resets the crate: the whole shape returns and the piece is
    // back at exactly its local origin.
    stage.SetActive(false);
    stage.SetActive(true);
    EXPECT_TRUE(crate.hideVitural->activeSelf());
    EXPECT_EQ(piece->transform().localPosition(), Vec3{});
}

TEST(Props, APropThatIsHitStaysLooseAndOneThatIsPassedGoesBackToRest) {
    DressedBike bike;
    Ref<SceneObject> hit, passed;
    Stage([&](SceneObject& root) {
        hit = AddSleepingProp(root, Prop::Barrel, {0.f, 0.f, 15.f}, {});
        passed = AddSleepingProp(root, Prop::Barrel, {3.f, 0.f, 15.f}, {});
        passed->GetComponentInChildren<TriggerActiveRigid>()->onCollisionEnterDeActiveKinematic = true;
    });
    // The prop has no rigid body until something comes near; the ride below makes it get one.
    EXPECT_FALSE(hit->GetComponent<RigidBody>());

    RideStraightOn(bike, 3.f);
    // The barrel in the bike's way is pushed at least 3 on and loses its trigger, so nothing puts
    // it back to rest. The one 3 to the side keeps its body but stops detecting collisions.
    EXPECT_GT(hit->transform().position().z, 18.f);
    EXPECT_FALSE(hit->GetComponentInChildren<TriggerActiveRigid>());
    EXPECT_FALSE(passed->GetComponent<RigidBody>()->detectCollisions());
    EXPECT_FALSE(bike.physics.InCrash());
}

TEST(Props, AGroupGoesBackToRestUnlessEveryPropWasHit) {
    // At 0 the second barrel stands behind the first and both are hit. At 5 it is off the bike's
    // line and missed, so the group is expected to be kinematic again.
    for (const float across : {0.f, 5.f}) {
        DressedBike bike;
        SceneObject& stage = Stage([&](SceneObject& root) {
            AddPropGroup(root, Prop::Barrel, {0.f, 0.f, 10.f}, {}, {{}, {across, 0.f, 2.f}});
        });
        RideStraightOn(bike, 1.5f);
        // Moving the bike far away takes it out of the group's zone, which is when the group
        // decides whether to rest.
        bike.controller.SetPosition({0.f, 0.f, 500.f}, {});
        RunFor(0.1f);
        EXPECT_EQ(stage.GetComponentInChildren<RigidBody>()->isKinematic(), across != 0.f);
        DestroyNow(stage);
        DestroyNow(bike.physics.object());
    }
}

TEST(Props, TheLiftCarriesAWaitingBikeUpAndLetsGoOfItWhenItCrashesOrTheLiftGoes) {
    DressedBike bike;
    SceneObject& stage = Stage([](SceneObject& root) { AddLift(root, {}, {}, 6.f); });
    const Transform& platform = *stage.transform().FindDeep("Platform");
    // The lift waits before it rises: after 0.8 seconds it is still down, and after 3.8 it has
    // reached its 6.
    RunFor(0.8f);
    EXPECT_LT(platform.position().y, 0.1f);
    RunFor(3.f);
    EXPECT_NEAR(bike.physics.transform().position().y, 6.f, 0.1f);

    bike.controller.DoCrash(1.f);
    RunFor(3.f);
    EXPECT_LT(platform.position().y, 0.1f);
    EXPECT_FALSE(bike.physics.transform().parent());

    bike.controller.ResetToPosition({}, {});
    ASSERT_TRUE(RunUntil([&] { return bool(bike.physics.transform().parent()); }));
    // The bike is now a child of the platform, and destroying a parent takes its children along.
    // The lift must therefore let go of the bike before it disappears.
    const Ref<BikePhysics> survivor = bike.physics;
    Destroy(stage);
    RunFrames(2);
    EXPECT_TRUE(survivor);
}

TEST(Props, APresencePlatformTravelsAtItsOwnSteadyPace) {
    DressedBike bike;
    SceneObject& stage = Stage([](SceneObject& root) {
        SceneObject& platform = root.AddChild("Platform");
        platform.layer = Layers::Trigger;
        platform.AddComponent<RigidBody>().setKinematic(true);
        auto& zone = platform.AddComponent<BoxCollider>();
        zone.isTrigger = true;
        zone.size = Vec3{40.f};
        // Both markers lie outside the platform, so they stay put while it moves. The zone, 40
        // wide, holds the bike from the start, and reaching x = 6 after 6 seconds means a pace of
        // 1 per second.
        auto& mover = platform.AddComponent<PlatformMoveRig>();
        mover.startPosition = root.transform();
        mover.endPosition = root.AddChild("End", {12.f, 0.f, 0.f}).transform();
    });
    RunFor(6.f);
    EXPECT_NEAR(stage.transform().child(0).position().x, 6.f, 0.1f);
}

TEST(Props, MachinesKeepMovingThroughTheirWholeRange) {
    Yard();
    SceneObject& stage = Stage([](SceneObject& root) {
        AddPiston(root, {}, {}, 6.f, 1.6f);
        AddSpinner(root, {20.f, 0.f, 0.f}, 4.f, -90.f);
    });
    RunFor(5.f);
    // Fifty samples over 5 seconds enclose the ram's path. The box must be 6 long in z and almost
    // flat in x and y, so the ram neither stops short nor drifts sideways.
    Bounds swept;
    for (int i = 0; i < 50; ++i) {
        RunFor(0.1f);
        swept.Add(stage.transform().FindDeep("Ram")->position());
    }
    EXPECT_NEAR(swept.size().z, 6.f, 0.3f);
    EXPECT_LT(swept.size().x + swept.size().y, 0.05f);
    const Vec3 spin = stage.transform().FindDeep("Arm")->object().GetComponent<RigidBody>()->angularVelocity();
    EXPECT_NEAR(spin.y * RadToDeg, -90.f, 3.f);
}

TEST(Props, MachinesRestOutOfSightAndMoveThroughTheirWholeRangeAgainInSight) {
    Yard();
    SceneObject& stage = Stage([](SceneObject& root) {
        AddPiston(root, {}, {}, 6.f, 1.6f);
        AddSpinner(root, {20.f, 0.f, 0.f}, 4.f, -90.f);
    });
    Camera& camera = Spawn<Camera>();
    camera.transform().setPosition({0.f, 2.f, 30.f});
    const Transform& ram = *stage.transform().FindDeep("Ram");
    const RigidBody& arm = *stage.transform().FindDeep("Arm")->object().GetComponent<RigidBody>();
    // Read before any frame runs, so this is the pose the ram was built in.
    const Vec3 rest = ram.position();
    Bounds awake;
    for (int i = 0; i < 40; ++i) {
        RunFor(0.1f);
        awake.Add(ram.position());
    }
    EXPECT_GT(awake.size().z, 5.f);

    camera.transform().setPosition({0.f, 2.f, 2000.f});
    RunFor(1.f);
    // Falling asleep puts the ram back exactly where it was built instead of freezing it in
    // mid-stroke. The arm's body is switched off, not destroyed, so the reference to it stays
    // usable.
    EXPECT_EQ(ram.position(), rest);
    EXPECT_FALSE(arm.activeAndEnabled());
    for (const Ref<MachineSleep>& machine : stage.GetComponentsInChildren<MachineSleep>())
        EXPECT_TRUE(machine->isAsleep());

    camera.transform().setPosition({0.f, 2.f, 30.f});
    // These seconds let the machines wake and settle before the full range is measured again.
    RunFor(5.f);
    Bounds swept;
    for (int i = 0; i < 50; ++i) {
        RunFor(0.1f);
        swept.Add(ram.position());
    }
    EXPECT_NEAR(swept.size().z, 6.f, 0.3f);
    EXPECT_NEAR(arm.angularVelocity().y * RadToDeg, -90.f, 3.f);
}

}  // namespace
}  // namespace Testing
