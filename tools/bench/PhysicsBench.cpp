/*
 * Times a frame of a world almost wholly at rest, with one body that may not sleep.
 */
#include "bench/Bench.h"
#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Frame.h"

using namespace Engine;

BENCH(IdleWorld) {
    struct Idle : Component {};

    SceneObject& world = SceneObject::Create("World");
    for (int i = 0; i < 10'000; ++i) {
        // A grid of 100 by 100, 12 apart: `i` = 250 lands at x = 50 * 12 = 600 and z = 2 * 12 =
        // 24.
        SceneObject& object = world.AddChild("Idle", Vec3(i % 100, 0, i / 100) * 12.f);
        object.AddComponent<Idle>();
        if (i < 3'000) object.AddComponent<BoxCollider>();
    }
    SceneObject& ball = world.AddChild("Ball", Axis::Up);  // keeps the solver at work
    ball.AddComponent<SphereCollider>();
    ball.AddComponent<RigidBody>().canSleep = false;
    world.SetActive(true);

    constexpr int frames = 600;
    const auto run = [] {
        for (int frame = 0; frame < frames; ++frame) Frame::Run(1.f / 60.f);
    };
    // An unmeasured pass, so that first-time work stays out of the figure.
    run();
    Bench::Report("idle_world_frame_ms", Bench::Milliseconds(run) / frames);
}
