/*
 * Checks the effects that accompany a bike: particles that depend on its speed, boost and health,
 * lamps switched by an input event, and a shared pool of explosions. The first two tests read a
 * DressedBike's own components, while the last builds the shared effects into the active scene and
 * needs no bike. Particle checks look at the particles still alive, so time must be run before an
 * effect appears or fades.
 */
#include "bike/effects/BikeVFX.h"
#include "bike/effects/HyperSpeedLookAt.h"
#include "bike/effects/VFXManager.h"
#include "content/effects/Effects.h"
#include "support/DressedBike.h"

namespace Testing {
namespace {

TEST(BikeEffects, FlamesSmokeAndSpeedLinesFollowTheBike) {
    DressedBike bike("viper");
    const BikeVFX& effects = *bike.physics.GetComponentInChildren<BikeVFX>();
    const auto shown = [&] {
        return std::array{!effects.BoostParticles.front()->particles.empty(),
                          !effects.EngineHealthParticles->particles.empty(),
                          !effects.speedFx->particle->particles.empty()};
    };
    EXPECT_THAT(shown(), testing::Each(false));

    Launch(bike.physics, 200.f);
    bike.physics.ActiveSoftBooster(2.f, 5.f);
    bike.controller.vehicleStats->setHp(20.f);
    RunFor(0.5f);
    EXPECT_THAT(shown(), testing::Each(true));

    // Full health and hard braking take away the causes of the effects, and the five seconds also
    // let particles already in the air die out.
    bike.controller.vehicleStats->setHp(100.f);
    bike.input.BrakeReverse = 1.f;
    RunFor(5.f);
    EXPECT_THAT(shown(), testing::Each(false));
}

TEST(BikeEffects, TheHeadLightInputTogglesBothLampsAndReportsEachChange) {
    DressedBike bike;
    const BikeLights& lamps = bike.controller.bikeLights;
    std::vector<bool> reports;
    bike.controller.headLightStateChanged.Subscribe(bike.controller, [&](bool on) { reports.push_back(on); });
    for (const bool on : {true, false}) {
        // The raised value is false both times while the lamps go on and then off, so the event
        // acts as a toggle and its argument is not the wanted state.
        bike.controller.headLightInputTrigger.Raise(false);
        EXPECT_EQ(lamps.FrontLights.front()->activeSelf(), on);
        EXPECT_EQ(lamps.BackLights.front()->activeSelf(), on);
        EXPECT_FALSE(lamps.brakeLight.front()->activeSelf());
    }
    EXPECT_THAT(reports, testing::ElementsAre(true, false));
}

TEST(BikeEffects, SpentExplosionsAreKeptUpToThePoolsSizeAndPlayAgain) {
    BuildSharedEffects(Scenes::active());
    Scenes::FindObject("VFXManager", Search::IncludeInactive)->SetActive(true);
    const auto explosions = [](Search search) {
        return VFXManager::instance->GetComponentsInChildren<ParticleReturnPool>(search).size();
    };
    // Six at once is one more than the pool keeps: all six play, then five stay inactive and the
    // sixth is gone. The second round starts from those five and must end with the same counts, so
    // the pool neither grows nor shrinks.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 6; ++i) VFXManager::Explosion({});
        RunFor(0.5f);
        EXPECT_EQ(explosions(Search::ActiveOnly), 6u);
        RunFor(3.f);
        EXPECT_EQ(explosions(Search::ActiveOnly), 0u);
        EXPECT_EQ(explosions(Search::IncludeInactive), 5u);
    }
}

}  // namespace
}  // namespace Testing
