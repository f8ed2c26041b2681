// Long ramps that hang from balloons above the city. A checkpoint always leaves room to get back up to speed.

#include "content/levels/StuntLevels.h"
#include "content/levels/course/Course.h"
#include "engine/render/Environment.h"

namespace Content {
namespace {

/// The street's haze would hide the city that lies so far below.
void ClearTheAir(SceneObject& root) {
    Atmosphere& air = root.AddComponent<Environment>().atmosphere;
    air.hazeStart = 250.f;
    air.hazeEnd = 1350.f;
}

// clang-format off

/// Wide and railed all the way: one drop, two gaps and a sweeping bend.
void BuildFirstFlight(SceneObject& root) {
    ClearTheAir(root);
    Course(root, {-120.f, 305.f, -520.f}, 0.f, 15.f, {Palette::Asphalt, Palette::Orange, Palette::CyanLight})
        .Start(GameMode::Megaramp).Limit(180)
        .Slope(-30.f, 60.f).Straight(110.f).Slope(0.f, 110.f).Straight(20.f)
        .Leap({.kick = 12.f, .gap = 30.f, .rise = -2.f})
        .Straight(130.f).Taper(15.f, 20.f).Slope(0.f, 200.f).Cash()
        .Checkpoint().Straight(30.f).Turn(75.f, 170.f).Straight(20.f)
        .Checkpoint().Slope(-9.f, 300.f).Straight(40.f).Slope(0.f, 150.f).Nitro().Straight(10.f)
        .Leap({.kick = 19.f, .gap = 46.f, .rise = 0.f, .landing = 0.f, .spread = 1.5f})
        .Straight(50.f).Taper(16.f, 40.f).Straight(80.f).Finish()
        .Build(Supports::Balloons);
}

/// Winds over the towers, with a step up and a stretch without rails.
void BuildSkyline(SceneObject& root) {
    ClearTheAir(root);
    Course(root, {-600.f, 320.f, 380.f}, 90.f, 13.f, {Palette::Slate, Palette::Teal, Palette::AmberLight})
        .Start(GameMode::Megaramp).Limit(180)
        .Slope(-38.f, 55.f).Straight(100.f).Slope(0.f, 100.f).Straight(15.f)
        .Leap({.kick = 13.f, .gap = 38.f, .rise = -2.f})
        .Straight(150.f).Slope(0.f, 200.f).Taper(12.f, 20.f)
        .Checkpoint().Turn(-35.f, 140.f).Cash().Turn(125.f, 125.f)
        .Checkpoint().Straight(100.f)
        .Leap({.kick = 20.f, .gap = 36.f, .rise = 5.f, .landing = 0.f, .spread = 1.6f})
        .Straight(60.f).Taper(11.f, 90.f)
        .Checkpoint().Rails(false).Straight(20.f).Turn(50.f, 150.f).Cash().Turn(-40.f, 150.f).Rails(true)
        .Checkpoint().Slope(-10.f, 300.f).Straight(70.f).Slope(0.f, 150.f).Nitro().Taper(14.f, 15.f)
        .Leap({.kick = 17.f, .gap = 55.f, .rise = 0.f, .landing = 0.f, .spread = 1.7f})
        .Straight(60.f).Taper(15.f, 50.f).Straight(55.f).Finish()
        .Build(Supports::Balloons);
}

/// The highest and the narrowest: a spiral, stepping stones, and hardly a rail.
void BuildStratosphere(SceneObject& root) {
    ClearTheAir(root);
    Course(root, {420.f, 430.f, -560.f}, -20.f, 12.f, {Palette::Charcoal, Palette::Violet, Palette::Pink})
        .Start(GameMode::Megaramp).Limit(180)
        .Slope(-42.f, 110.f).Straight(90.f).Slope(0.f, 100.f).Straight(15.f)
        .Leap({.kick = 14.f, .gap = 44.f, .rise = -2.f, .landing = -5.f})
        .Rails(false).Straight(150.f).Taper(11.f, 20.f)
        .Checkpoint().Rails(true).Straight(20.f).Turn(-360.f, 105.f).Straight(20.f).Slope(0.f, 200.f)
        .Checkpoint().Rails(false).Taper(9.f, 30.f).Cash().Straight(70.f)
        .Leap({.kick = 11.f, .gap = 32.f, .rise = -2.f, .landing = 0.f, .spread = 1.6f}).Taper(9.f, 70.f)
        .Leap({.kick = 11.f, .gap = 34.f, .rise = -2.f, .landing = 0.f, .spread = 1.6f}).Taper(9.5f, 110.f)
        .Checkpoint().Turn(-45.f, 135.f).Turn(30.f, 135.f).Cash().Turn(-60.f, 145.f)
        .Checkpoint().Slope(-10.f, 300.f).Straight(80.f).Slope(0.f, 150.f).Nitro().Taper(11.f, 15.f)
        .Leap({.kick = 17.f, .gap = 64.f, .rise = 0.f, .landing = 0.f, .spread = 1.8f})
        .Straight(60.f).Taper(13.f, 50.f).Straight(45.f).Finish()
        .Build(Supports::Balloons);
}

// clang-format on

}  // namespace

void RegisterMegarampLevels() {
    Resources::AddTemplate("megaramp_1", BuildFirstFlight);
    Resources::AddTemplate("megaramp_2", BuildSkyline);
    Resources::AddTemplate("megaramp_3", BuildStratosphere);
}

}  // namespace Content
