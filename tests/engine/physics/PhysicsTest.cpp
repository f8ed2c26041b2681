/*
 * Builds small scenes of bodies, colliders and joints, runs them for a set time and compares the
 * outcome with figures that follow from their sizes, masses and speeds. The helpers put objects
 * into the scene already active, and a test then sets layers or velocities, adds a Recorder where
 * it needs callbacks, runs and reads the result. Bodies stay in the scene until destroyed, so
 * loops that reuse a place remove theirs before the next case.
 */
#include "engine/physics/Physics.h"

#include <fstream>

#include "core/Layers.h"
#include "engine/host/TemporaryFolder.h"
#include "engine/physics/Joint.h"
#include "engine/physics/WheelCollider.h"
#include "support/Fixture.h"

namespace Testing {
namespace {

SceneObject& At(Vec3 position) {
    SceneObject& object = SceneObject::Create("Thing");
    object.transform().setPosition(position);
    object.SetActive(true);
    return object;
}

BoxCollider& Box(Vec3 position, Vec3 size) {
    auto& box = At(position).AddComponent<BoxCollider>();
    box.size = size;
    return box;
}

// The box is 1 m thick about y -0.5, so its top is at y 0 and heights in the tests are heights
// above ground.
BoxCollider& Floor() {
    return Box({0, -0.5f, 0}, {2000, 1, 2000});
}

/// Two triangles in the object's x-z plane.
MeshCollider& Sheet(Vec3 position, Quat rotation, float half) {
    MeshData quad{{{{-half, 0, -half}}, {{-half, 0, half}}, {{half, 0, half}}, {{half, 0, -half}}}, {0, 1, 2, 0, 2, 3}};
    auto& sheet = At(position).AddComponent<MeshCollider>();
    sheet.mesh = CollisionMesh::Create(quad);
    sheet.transform().setRotation(rotation);
    return sheet;
}

RigidBody& Crate(Vec3 position) {
    return Box(position, Vec3(1)).object().AddComponent<RigidBody>();
}

/// A weightless 250 kg body of two child capsules.
RigidBody& Sled(Vec3 position) {
    auto& body = At(position).AddComponent<RigidBody>();
    body.mass = 250;
    body.useGravity = false;
    body.freezeRotation = body.continuous = true;
    // The upper capsule is 0.15 m further forward, so the nose is at 0.15 + 0.9 = 1.05 m and a
    // flat wall is met at y 1 first. The lower one's underside is 0.35 m above the body's origin.
    for (const Vec3& offset : {Vec3(0, 0.65f, 0), Vec3(0, 1, 0.15f)}) {
        auto& capsule = body.object().AddChild("Capsule", offset).AddComponent<CapsuleCollider>();
        capsule.radius = 0.3f;
        capsule.height = 1.8f;
        capsule.along = CapsuleCollider::Along::Z;
        capsule.friction = 0;
    }
    return body;
}

// Keeps what the callbacks report. The exited count takes in both collisions and triggers, so a
// test that reads it must know which of them its scene can produce. The hit is stored before onHit
// runs, because onHit may destroy the objects involved.
struct Recorder : Component {
    std::vector<Collision> hits;
    int entered = 0, exited = 0;
    Action onHit;

    void OnCollisionEnter(const Collision& collision) override {
        hits.push_back(collision);
        if (onHit) onHit();
    }
    void OnCollisionExit(const Collision&) override { ++exited; }
    void OnTriggerEnter(Collider&) override { ++entered; }
    void OnTriggerExit(Collider&) override { ++exited; }
};

TEST(Physics, AFastCompoundBodyStopsAtAThinWallWithOneWholeImpact) {
    Box({0, 0, 30}, {20, 20, 0.05f});
    Sheet({100, 0, 30}, Euler(90, 0, 0), 10);
    for (const float x : {0.f, 103.f}) {
        // At 80 m/s a step of 0.02 s covers 1.6 m, so starts 0.4 m apart put the wall at four
        // different points within a step. A check made only at the end of steps could miss a wall
        // 5 cm thick.
        for (const float start : {0.f, 0.4f, 0.8f, 1.2f}) {
            RigidBody& sled = Sled({x, 0, start});
            auto& recorder = sled.object().AddComponent<Recorder>();
            sled.setVelocity({0, 0, 80});
            RunFor(1);

            EXPECT_NEAR(sled.position().z, 30 - 1.05f, 0.1f);
            // Two capsules make up the body, yet they must report a single hit that carries the
            // whole impulse, 250 kg times 80 m/s. It is negative because it pushes the sled back.
            ASSERT_EQ(recorder.hits.size(), 1u);
            const Collision& hit = recorder.hits[0];
            EXPECT_NEAR(hit.impulse.z, -250 * 80, 300);
            EXPECT_NEAR(hit.relativeVelocity.z, -80, 0.01f);
            EXPECT_NEAR(hit.contacts[0].normal.z, -1, 0.01f);
            EXPECT_NEAR(hit.contacts[0].point.y, 1, 0.05f);
            EXPECT_FALSE(hit.body);
            DestroyNow(sled.object());
        }
    }
}

TEST(Physics, AFastBodyCatchesAMovingOneAndSlidesOverSeams) {
    // Equal masses at 20 and 80 m/s that do not bounce share their momentum, so both go on at 50.
    RigidBody& car = Crate({0, 0.8f, 20});
    car.useGravity = false;
    car.mass = 250;
    car.freezeRotation = true;
    car.setVelocity({0, 0, 20});
    RigidBody& chaser = Sled({0, 0, 0});
    chaser.setVelocity({0, 0, 80});

    // The two triangles meet along a diagonal through the sheet's centre, which the slider crosses
    // halfway. Without friction it must cover 60 m/s x 2 s = 120 m, from z -60 to 60, without
    // catching on that seam or hopping.
    Sheet({300, 0, 0}, {}, 100);
    RigidBody& slider = Sled({300, -0.35f, -60});
    slider.useGravity = true;
    slider.setVelocity({0, 0, 60});

    RunFor(2);
    EXPECT_NEAR(car.velocity().z, 50, 1);
    EXPECT_NEAR(slider.position().z, 60, 1.5f);
    EXPECT_NEAR(slider.position().y, -0.35f, 0.02f);
}

TEST(Physics, ARayMeetsACapsuleOnItsSideAndItsEndsButNotFromInside) {
    Spawn<CapsuleCollider>([](CapsuleCollider& capsule) {
        capsule.along = CapsuleCollider::Along::Z;
        capsule.radius = 1.f;
        capsule.height = 6.f;
    });
    // The straight side runs to z 2 and the round ends to z 3. At z 2.6 the ray is 0.6 past the
    // end's centre and meets it at x 0.8, so the distance is 5 - 0.8 = 4.2. A distance of -1
    // stands for no hit, as for a ray that starts inside or points away.
    const std::tuple<Vec3, Vec3, float> cases[] = {{{5, 0, 1.5f}, Axis::Left, 4.f},   {{5, 0, 2.6f}, Axis::Left, 4.2f},
                                                   {{0, 0, -9}, Axis::Forward, 6.f},  {{5, 0, 3.1f}, Axis::Left, -1.f},
                                                   {{0, 0, -1}, Axis::Forward, -1.f}, {{5, 0, 0}, Axis::Right, -1.f}};
    for (const auto& [origin, direction, distance] : cases) {
        const auto hit = Physics::Raycast(origin, direction, 20);
        EXPECT_NEAR(hit ? hit->distance : -1.f, distance, 1e-4f) << origin.z;
    }
}

TEST(Physics, ARaySeesSceneryThatHasComeMovedOrGoneSinceTheLastOne) {
    Floor();
    // The ray runs from y 3 down to -1, enough to reach both the floor at 0 and the crate's top at
    // 1. The hit is dereferenced unchecked, so there has to be ground at x.
    const auto groundAt = [](float x) { return Physics::Raycast({x, 3, 0}, Axis::Down, 4, Layers::drivable)->point.y; };
    EXPECT_NEAR(groundAt(0) + groundAt(40), 0, 0.001f);
    // Rays have already been cast when the crate arrives, moves and is switched off, so an answer
    // kept from an earlier cast would show up here.
    BoxCollider& crate = Box({0, 0, 0}, Vec3(2));
    EXPECT_NEAR(groundAt(0), 1, 0.001f);
    EXPECT_NEAR(groundAt(40), 0, 0.001f);
    crate.transform().setPosition({40, 0, 0});
    EXPECT_NEAR(groundAt(40), 1, 0.001f);
    crate.setEnabled(false);
    EXPECT_NEAR(groundAt(40), 0, 0.001f);
}

TEST(Physics, RaysAreExactAndMindLayersTriggersAndTheirOrigin) {
    BoxCollider& floor = Floor();
    // A ray tilted by 20 degrees travels height / cos 20 to the ground, about 0.64 m from 0.6 and
    // 95.8 m from 90. The second origin is 3 m from the floor's edge.
    for (const Vec3& origin : {Vec3(0, 0.6f, 0), Vec3(997, 0.6f, -613), Vec3(-400, 90, 20)}) {
        const auto hit = Physics::Raycast(origin, Euler(20, 0, 0) * Axis::Down, 200);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->point.y, 0, 0.001f);
        EXPECT_NEAR(hit->distance, origin.y / std::cos(20 * DegToRad), 0.001f);
        EXPECT_EQ(hit->normal, Axis::Up);
    }

    RigidBody& sled = Sled({0, 0, 0});
    // Straight down from y 5 there are now the trigger's top at 3.5, the upper capsule's at 1 +
    // 0.3 = 1.3 and the floor at 0. Which one a ray reports depends on its layers and on whether
    // it includes triggers.
    sled.transform().child(0).object().layer = sled.transform().child(1).object().layer = Layers::Bike;
    Box({0, 3, 0}, Vec3(1)).isTrigger = true;
    EXPECT_NEAR(Physics::Raycast({0, 5, 0}, Axis::Down, 9)->point.y, 1.3f, 0.01f);
    EXPECT_NEAR(Physics::Raycast({0, 5, 0}, Axis::Down, 9, Physics::allLayers, Triggers::Include)->point.y, 3.5f,
                0.001f);
    EXPECT_EQ(Physics::Raycast({0, 5, 0}, Axis::Down, 9, Layers::drivable)->collider, Ref<Collider>(floor));
    // This origin is inside the lower capsule, which spans y 0.35 to 0.95, so the ray passes out
    // of it and finds the floor. The next one starts inside the floor and finds nothing.
    EXPECT_EQ(Physics::Raycast({0, 0.5f, 0}, Axis::Down, 9)->collider, Ref<Collider>(floor));
    EXPECT_FALSE(Physics::Raycast({0, -0.5f, 0}, Axis::Down, 9));
    EXPECT_NEAR(Physics::SphereCast({9, 5, 0}, 0.5f, Axis::Down, 9)->distance, 4.5f, 0.01f);

    Sheet({50, 5, 0}, Euler(-30, 0, 0), 3);
    EXPECT_NEAR(Angle(Physics::Raycast({50, 9, 0}, Axis::Down, 9)->normal, Euler(-30, 0, 0) * Axis::Up), 0, 0.1f);
    floor.transform().setPosition({0, -2.5f, 0});
    EXPECT_NEAR(Physics::Raycast({9, 5, 0}, Axis::Down, 9)->point.y, -2, 0.001f);
}

TEST(Physics, OverlapsAndClosestPointsFollowChildPoses) {
    RigidBody& sled = Sled({0, 0, 0});
    const Ref<Collider> lower = sled.GetComponentInChildren<Collider>();
    // The lower capsule's tail at z -0.9 is 0.9 m from the sphere's centre, just within reach,
    // while the upper one's is about 1.1 m away.
    EXPECT_EQ(Physics::OverlapSphere({0, 0.65f, -1.8f}, 0.95f), std::vector{lower});
    EXPECT_EQ(lower->attachedBody(), Ref(sled));

    // Turned sideways, the capsule's nearest side is 1.5 m from the sphere and its tip points
    // along x.
    lower->transform().setLocalEulerAngles({0, 90, 0});
    EXPECT_TRUE(Physics::OverlapSphere({0, 0.65f, -1.8f}, 0.95f).empty());
    EXPECT_NEAR(Distance(lower->ClosestPoint({5, 0.65f, 0}), Vec3(0.9f, 0.65f, 0)), 0, 0.001f);
}

TEST(Physics, ForceModes) {
    // The expected speeds come from a push of 100 on 4 kg: Force gives 100 / 4 x 0.02 s = 0.5,
    // Acceleration 100 x 0.02 = 2, Impulse 100 / 4 = 25, and VelocityChange 100 as it is. Several
    // steps run, so the first two also show that a push acts for one step only.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.5f},
                                                 {ForceMode::Acceleration, 2},
                                                 {ForceMode::Impulse, 25},
                                                 {ForceMode::VelocityChange, 100}};
    for (const auto& [mode, speed] : cases) {
        RigidBody &pushed = Crate({0, 0, 0}), &blasted = Crate({0, 0, 55});
        pushed.mass = blasted.mass = 4;
        pushed.AddForce({100, 0, 0}, mode);
        // The crate's centre is 5 m from the blast, half the radius of 10, so half of 200 reaches
        // it, the same 100 as the plain push.
        blasted.AddExplosionForce(200, {0, 0, 50}, 10, mode);
        RunFor(0.1f);
        EXPECT_NEAR(pushed.velocity().x, speed, 0.001f);
        EXPECT_NEAR(blasted.velocity().z, speed, 0.001f);
        DestroyNow(pushed.object());
        DestroyNow(blasted.object());
    }
}

TEST(Physics, TriggersReportEachPairOnceAndNoExitOnDeactivation) {
    BoxCollider& zone = Box({0, 0, 10}, Vec3(4));
    zone.isTrigger = true;
    auto& zoneLog = zone.object().AddComponent<Recorder>();
    // A disabled component is still told of triggers, since its counts must match the sled's.
    zoneLog.setEnabled(false);
    RigidBody& sled = Sled({0, 0, 0});
    sled.object().AddChild("Sensor").AddComponent<SphereCollider>().isTrigger = true;
    auto& sledLog = sled.object().AddComponent<Recorder>();

    sled.setVelocity({0, 0, 20});
    RunFor(1);
    // The sled passes right through the zone with three colliders, two capsules and a sensor that
    // is a trigger itself, so there are three pairs on either side.
    EXPECT_EQ(std::tuple(zoneLog.entered, zoneLog.exited, sledLog.entered, sledLog.exited), std::tuple(3, 3, 3, 3));

    sled.setVelocity({});
    zone.transform().setPosition(sled.position());
    RunFor(0.2f);
    zone.object().SetActive(false);
    RunFor(0.2f);
    zone.object().SetActive(true);
    RunFor(0.2f);
    // Moving the zone onto the sled adds three entries and switching it on again three more, 3 + 3
    // + 3 = 9. Switching it off adds no exit.
    EXPECT_EQ(std::pair(sledLog.entered, sledLog.exited), std::pair(9, 3));
}

TEST(Physics, ChildCollidersKeepTheirOwnLayers) {
    Box({0, 0, 10}, {9, 9, 1}).object().layer = Layers::Traffic;
    RigidBody& sled = Sled({0, 0, 0});
    sled.transform().child(0).object().layer = Layers::Bike;
    sled.transform().child(1).object().layer = Layers::Wreck;
    sled.setVelocity({0, 0, 10});
    RunFor(2);
    // The wall's near face is at 9.5. The lower capsule stops there with its nose 0.9 m ahead of
    // the body; had the upper one met the wall too, the body would have stopped at 8.45.
    EXPECT_NEAR(sled.position().z, 9.5f - 0.9f, 0.03f);
}

TEST(Physics, BothSidesMayBeDestroyedInsideAContactCallback) {
    Floor();
    Ref<RigidBody> lower = Crate({0, 0.5f, 0}), upper = Crate({0, 3, 0}), top = Crate({0, 4, 0});
    upper->object().AddComponent<HingeJoint>().connectedBody = top;
    auto& recorder = lower->object().AddComponent<Recorder>();
    // Lets the lower crate settle on the floor before onHit is set, so that the floor's contact
    // does not set it off. The upper crate has 1.5 m to fall and is still in the air.
    RunFor(0.2f);
    recorder.onHit = [&] {
        DestroyNow(upper->object());
        Destroy(lower->object());
    };
    RunFor(4);
    EXPECT_FALSE(lower || upper);
    // The top crate was hinged to the one destroyed, so it must come free and land on the bare
    // floor, its centre at 0.5.
    EXPECT_NEAR(top->position().y, 0.5f, 0.02f);
}

TEST(Physics, ASleeperWakesWhenItsSupportGoes) {
    BoxCollider& floor = Floor();
    RigidBody& crate = Crate({0, 0.6f, 0});
    RunFor(3);
    EXPECT_TRUE(crate.isSleeping());
    // A sleeping body is not moved by gravity until something wakes it, so it falls only if losing
    // the floor does that. In a second it drops about 4.9 m.
    floor.setEnabled(false);
    RunFor(1);
    EXPECT_LT(crate.transform().position().y, -3);
}

TEST(Physics, FramesSeeAnEvenMotionAndTeleportsDoNotSmear) {
    RigidBody& sled = Sled({0, 0, 0});
    sled.interpolate = true;
    sled.setVelocity({0, 0, 14.4f});
    // At 144 frames a second 14.4 m/s makes 0.1 m a frame. Physics steps are longer than frames,
    // so without interpolation some frames would show no motion and others a whole step. The first
    // ten frames let it get going.
    RunFrames(10, 144);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = sled.transform().position().z;
        RunFrames(1, 144);
        EXPECT_NEAR(sled.transform().position().z - before, 0.1f, 0.001f);
    }

    // A teleport shows at once on both the body and its transform, whichever is set. The next
    // frame must not blend from the old place, and the velocity stays.
    sled.setPosition({500, 0, 0});
    EXPECT_EQ(sled.transform().position().x, 500);
    sled.transform().setPosition({900, 0, 0});
    EXPECT_EQ(sled.position().x, 900);
    RunFrames(1, 144);
    EXPECT_EQ(sled.transform().position().x, 900);
    EXPECT_EQ(sled.velocity().z, 14.4f);
}

TEST(Physics, AKinematicPlatformCarriesWhatRestsOnItOrHangsUnderIt) {
    struct Mover : Component {
        void FixedUpdate() override {
            const auto body = GetComponent<RigidBody>();
            body->MovePosition(body->position() + Vec3(1, 0.5f, 0) * Time::delta());
        }
    };
    auto& platform = Box({0, -0.5f, 0}, {8, 1, 8}).object().AddComponent<RigidBody>();
    platform.setKinematic(true);
    platform.interpolate = true;
    RigidBody &crate = Crate({0, 0.5f, 2}), &child = Sled({0, 2, -2});
    child.interpolate = true;
    RunFor(3);
    child.transform().SetParent(platform.transform());
    platform.object().AddComponent<Mover>();
    RunFor(4);
    EXPECT_NEAR(platform.position().x, 4, 0.03f);
    // The crate is carried by contact alone, so it may slip a little, whereas the child must keep
    // its local place to the millimetre although the platform both moves and rises.
    EXPECT_NEAR(Distance(crate.position(), platform.position() + Vec3(0, 1, 2)), 0, 0.2f);
    EXPECT_NEAR(Distance(child.transform().localPosition(), Vec3(0, 2.5f, -2)), 0, 0.001f);
}

TEST(Physics, JointsHoldTheirLimitsFromTheRestPose) {
    // The joints are limited from the pose they were created in, and gravity takes them to a
    // limit. The door hangs out from an anchor 1 m behind it and swings down to 40 degrees.
    RigidBody& door = Crate({0, 0, 0});
    auto& hinge = door.object().AddComponent<HingeJoint>();
    hinge.anchor = {0, 0, -1};
    hinge.angle = {-5, 40};

    RigidBody& piston = Crate({10, 0, 0});
    auto& slider = piston.object().AddComponent<SliderJoint>();
    slider.axis = Axis::Up;
    slider.travel = {-2, 1};
    // The sideways push must come to nothing, as the slider leaves only its axis free and the
    // piston sinks 2 m along it.
    piston.AddForce({3, 0, 3}, ForceMode::VelocityChange);

    RigidBody &shoulder = Crate({20, 0, 0}), &arm = Crate({21, 0, 0});
    shoulder.setKinematic(true);
    auto& ball = arm.object().AddComponent<RagdollJoint>();
    ball.connectedBody = shoulder;
    // The anchor falls on the shoulder's centre, so the arm drops about that point until its swing
    // of 25 degrees is used up, read as 335.
    ball.anchor = {-1, 0, 0};
    ball.sideSwing = 25;

    RunFor(4);
    EXPECT_NEAR(door.transform().eulerAngles().x, 40, 1);
    EXPECT_NEAR(Distance(piston.position(), Vec3(10, -2, 0)), 0, 0.02f);
    EXPECT_NEAR(arm.transform().eulerAngles().z, 360 - 25, 1);
}

TEST(Physics, WheelsHoldACarAtItsRestHeight) {
    Floor();
    auto& car = Box({0, 0.9f, 0}, {1.8f, 0.6f, 4}).object().AddComponent<RigidBody>();
    car.object().layer = Layers::Traffic;
    car.mass = 900;
    for (const float x : {-0.8f, 0.8f})
        for (const float z : {-1.3f, 1.3f})
            car.object().AddChild("Wheel", {x, -0.37f, z}).AddComponent<WheelCollider>();
    car.setVelocity({2, 0, 3});
    RunFor(5);
    // With the body at 0.7 the wheels' mounts are at 0.7 - 0.37 = 0.33, the height the wheel
    // itself reports. The car starts 0.2 m higher and rolling, so it has to settle and come to a
    // stop.
    EXPECT_NEAR(car.position().y, 0.7f, 0.01f);
    EXPECT_LT(Length(car.velocity()), 0.01f);
    EXPECT_NEAR(car.GetComponentInChildren<WheelCollider>()->worldPosition().y, 0.33f, 0.002f);
}

/// Drops a seeded heap in a process of its own and prints where everything came to lie.
[[noreturn]] void PrintHeap(const std::filesystem::path& file) {
    Floor();
    std::vector<Ref<RigidBody>> heap;
    // The crates start 1.5 m apart in height, so the 1 m cubes do not overlap before they fall.
    for (int i = 0; i < 30; ++i)
        heap.emplace_back(Crate(Vec3(Random.Range(-0.7f, 0.7f), 2 + 1.5f * i, Random.Range(-0.7f, 0.7f))));
    RunFor(5);
    std::ofstream out(file);
    for (const auto& body : heap)
        out << fmt::format("{} {} {}\n", body->position().x, body->position().y, body->rotation().w);
    // _Exit runs no destructors, so what the stream still holds would be lost without this.
    out.close();
    std::_Exit(0);
}

TEST(Physics, OneSeedGivesOneEndState) {
    const TemporaryFolder folder;
    std::vector<std::string> ends;
    std::vector<std::vector<char>> ballast;
    for (const char* name : {"first", "second"}) {
        // The heap draws its random numbers in the child process, so the first run does not move
        // this process's generator on for the second.
        EXPECT_EXIT(PrintHeap(folder.path() / name), testing::ExitedWithCode(0), "");
        std::getline(std::ifstream(folder.path() / name), ends.emplace_back(), '\0');
        for (int size = 8; size < 2000; size += 24) ballast.emplace_back(size);  // the second run gets other addresses
    }
    // Two empty files would also be equal, so this makes sure that the heap was written.
    EXPECT_GT(ends[0].size(), 300u);
    EXPECT_EQ(ends[0], ends[1]);
}

}  // namespace
}  // namespace Testing
