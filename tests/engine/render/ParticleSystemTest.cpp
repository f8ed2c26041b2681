/*
 * Lets particle systems run and counts what is alive, first for a burst that ends by itself, then
 * for emission driven by movement.
 */
#include "engine/render/ParticleSystem.h"

#include "support/Fixture.h"

namespace Testing {
namespace {

TEST(ParticleSystem, AOneShotBurstsOnceAndReportsWhenItsLastParticleHasDied) {
    int stops = 0;
    auto& system = Spawn<ParticleSystem>([&](ParticleSystem& s) {
        s.loop = false;
        s.duration = 0.2f;
        s.bursts = {{.count = 7}};
        s.onStopped.Subscribe(s, [&] { ++stops; });
    });
    // Past the 0.2 s duration but within the particles' lifetime: emission is over, yet the system
    // has not stopped.
    RunFor(0.5f);
    EXPECT_EQ(system.particles.size(), 7u);
    EXPECT_FALSE(system.isEmitting());
    EXPECT_EQ(stops, 0);
    RunFor(1.f);
    EXPECT_TRUE(system.isStopped());
    EXPECT_EQ(stops, 1);

    system.emissionEnabled = false;
    system.Emit(2);
    RunFrames();
    EXPECT_EQ(system.particles.size(), 2u);
}

TEST(ParticleSystem, LeavesAnEvenTrailByDistanceButNoneAcrossATeleport) {
    auto& system = Spawn<ParticleSystem>([](ParticleSystem& s) {
        s.rateOverDistance = 2.f;
        s.startSpeed = 0.f;
    });
    // Two particles per unit lie 0.5 apart, so the move to 2 leaves four, at 0.5, 1, 1.5 and 2;
    // the jump of 498 units adds none.
    for (const float x : {2.f, 500.f}) {
        system.transform().setPosition({x, 0.f, 0.f});
        RunFrames();
    }
    ASSERT_EQ(system.particles.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(system.particles[i].position.x, 0.5f * float(i + 1));
}

}  // namespace
}  // namespace Testing
