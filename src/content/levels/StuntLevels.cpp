// Obstacle courses on piles in the bay, with the city behind them.

#include "content/levels/StuntLevels.h"

#include "content/levels/course/Course.h"
#include "content/props/Machines.h"
#include "content/props/Props.h"

namespace Content {
namespace {

using Placer = Course::Placer;

/// Concrete across one side of the track, up to `edge` metres right of its middle; `side` is -1 for the left.
Placer Blocks(float side, float edge) {
    // The placer outlives this call, so it has to hold copies of `side` and `edge`; references
    // would dangle. The same goes for the other placers below.
    return [=](SceneObject& parent, const DeckSection& here) {
        // The first block's middle is 1.5 m beyond the edge and the next ones follow every 3 m
        // outward, as long as the middle is still over the deck. On a 13 m deck, a side of -1 and
        // an edge of -0.5 give blocks at -2 and -5; -8 is past the 6.5 m half width and ends the
        // row.
        for (float x = edge + side * 1.5f; std::abs(x) < here.width / 2.f; x += side * 3.f)
            AddFixedProp(parent, Prop::ConcreteBlock, here.At(x), here.rotation);
        // Cones 3 and 6 m before the blocks, in a slanting line that leads the rider to the open
        // side. For a side of -1 and an edge of -0.5 the farther one stands at -2 and the nearer
        // one at -1.25.
        for (const float ahead : {-3.f, -6.f})
            AddSleepingProp(parent, Prop::Cone, here.At(edge - side * ahead / 4.f, 0.f, ahead), here.rotation);
    };
}

/// Something to ride straight through.
Placer Breakables(Prop prop, float spacing) {
    return [=](SceneObject& parent, const DeckSection& here) {
        // Counts the pieces on either side of the middle one, rounded down so that the outer ones
        // keep half a spacing inside the deck. A 13 m deck with a spacing of 2.5 gives 2.1, so 2:
        // five pieces from -5 to 5. A deck narrower than one spacing still gets the middle piece.
        const int reach = int((here.width - spacing) / 2.f / spacing);
        for (int i = -reach; i <= reach; ++i)
            BreakOnContact(AddBreakable(parent, prop, here.At(float(i) * spacing), here.rotation));
    };
}

// Places are metres right of the middle. Rows reach at most 6.8 m from end to end in this
// document's courses, which is within the 7 m blast radius of a single barrel.
Placer Barrels(std::vector<float> places) {
    return [=](SceneObject& parent, const DeckSection& here) {
        for (const float x : places) AddExplosiveBarrel(parent, here.At(x));
    };
}

// `across` is metres right of the middle, and the sign of `turnRate` sets the way it turns. One at
// -2 with a reach of 4 sweeps from -6 to 2, which leaves the right side of a 12 m deck open.
Placer Spinner(float across, float reach, float turnRate) {
    return [=](SceneObject& parent, const DeckSection& here) { AddSpinner(parent, here.At(across), reach, turnRate); };
}

/// Punches in from one side, as far as the middle.
Placer Piston(float side, float pace) {
    // The stroke is half the deck's width, so it follows any taper before it. The piston stands on
    // the edge and is turned a quarter to face across: for the left side, -1, the yaw is +90
    // degrees, which points right. On a 10 m deck it starts at -5 and ends at 0.
    return [=](SceneObject& parent, const DeckSection& here) {
        const float stroke = here.width / 2.f;
        AddPiston(parent, here.At(side * stroke), here.rotation * Euler(0.f, -side * 90.f, 0.f), stroke, pace);
    };
}

// clang-format off

/// A slalom, things to smash and two small gaps, all between rails.
void BuildWarmUp(SceneObject& root) {
    // Each Lane in the slalom has the opposite sign to the side of the Blocks that follow, so that
    // it lies in the opening. Change the two together.
    Course(root, {-330.f, 14.f, -610.f}, 90.f, 13.f, {Palette::Asphalt, Palette::Blue, Palette::AmberLight})
        .Start(GameMode::Stunt).Limit(70).Straight(25.f)
        .Put(Breakables(Prop::Barrier, 2.5f)).Straight(15.f)
        .Lane(2.5f).Straight(25.f).Put(Blocks(-1.f, -0.5f)).Straight(12.f)
        .Lane(-2.5f).Straight(28.f).Put(Blocks(1.f, 0.5f)).Straight(12.f)
        .Lane(2.5f).Straight(28.f).Put(Blocks(-1.f, -0.5f)).Straight(12.f).Lane(0.f).Straight(15.f)
        .Checkpoint().Limit(100).Cash().Straight(50.f)
        .Leap({.kick = 12.f, .gap = 14.f, .rise = -1.f, .landing = -3.f, .radius = 50.f})
        .Straight(60.f).Slope(0.f, 100.f).Taper(12.f, 20.f)
        .Checkpoint().Turn(180.f, 48.f).Straight(15.f)
        .Put(Breakables(Prop::Crate, 1.4f)).Straight(20.f).Turn(-45.f, 60.f).Turn(45.f, 60.f).Cash()
        .Checkpoint().Straight(70.f)
        .Leap({.kick = 15.f, .gap = 20.f, .rise = 0.f, .landing = 0.f, .radius = 50.f})
        .Straight(75.f).Finish()
        .Build(Supports::Piles);
}

/// High, narrow and without rails.
void BuildTightrope(SceneObject& root) {
    // Rails go off at the start and stay off. The deck is at its narrowest, 3 m, on a straight
    // only, and is back at 6 m before the next bend. The figure for Limit goes up before each
    // leap, to 85 and 90, and down before the bends.
    Course(root, {420.f, 30.f, -950.f}, -60.f, 9.f, {Palette::Wood, Palette::Red, Palette::WarmLight})
        .Start(GameMode::Stunt).Limit(75).Rails(false).Taper(6.f, 25.f).Straight(35.f)
        .Limit(65).Turn(35.f, 80.f).Straight(15.f).Turn(-65.f, 80.f).Cash()
        .Checkpoint().Taper(3.f, 15.f).Straight(45.f).Taper(6.f, 15.f).Turn(-45.f, 55.f)
        .Checkpoint().Limit(85).Straight(65.f)
        .Leap({.kick = 12.f, .gap = 15.f, .rise = -1.5f, .landing = -4.f, .radius = 50.f, .spread = 1.6f})
        .Taper(6.f, 50.f).Slope(0.f, 100.f).Straight(10.f)
        .Checkpoint().Limit(55).Taper(7.f, 10.f).Slope(6.f, 80.f).Turn(135.f, 42.f).Slope(0.f, 120.f).Cash()
        .Checkpoint().Taper(5.5f, 15.f).Turn(-50.f, 50.f).Turn(70.f, 50.f).Taper(6.f, 15.f)
        .Checkpoint().Limit(90).Straight(70.f)
        .Leap({.kick = 14.f, .gap = 20.f, .rise = -2.f, .landing = 0.f, .radius = 50.f, .spread = 1.5f})
        .Taper(10.f, 65.f).Finish()
        .Build(Supports::Piles);
}

/// Spinners, pistons and explosives, each with one way past.
void BuildGauntlet(SceneObject& root) {
    // Lane again names the free side of each obstacle: 4 beside a spinner that sweeps -6 to 2, 2.5
    // beside a piston from the left, 2 beside barrels from -3.6 to 0. The last barrels leave the
    // middle open, from -2.2 to 2.2, so their lane is 0. The taper to 10 m before the pistons sets
    // their stroke to 5 m.
    Course(root, {-420.f, 12.f, -760.f}, 50.f, 12.f, {Palette::Charcoal, Palette::Yellow, Palette::AmberLight})
        .Start(GameMode::Stunt).Limit(65).Straight(15.f)
        .Lane(4.f).Straight(35.f).Put(Spinner(-2.f, 4.f, 70.f)).Straight(14.f)
        .Checkpoint().Lane(-4.f).Straight(40.f).Put(Spinner(2.f, 4.f, -90.f)).Straight(14.f).Lane(0.f).Straight(25.f)
        .Checkpoint().Rails(false).Turn(40.f, 70.f).Taper(10.f, 10.f)
        .Lane(2.5f).Straight(28.f).Put(Piston(-1.f, 1.6f)).Straight(12.f)
        .Lane(-2.5f).Straight(28.f).Put(Piston(1.f, 2.f)).Straight(12.f)
        .Lane(2.5f).Straight(28.f).Put(Piston(-1.f, 2.4f)).Straight(12.f).Lane(0.f).Straight(20.f)
        .Checkpoint().Limit(95).Cash().Straight(50.f)
        .Leap({.kick = 14.f, .gap = 22.f, .rise = -1.f, .landing = 0.f, .radius = 50.f}).Taper(9.f, 55.f)
        .Leap({.kick = 14.f, .gap = 20.f, .rise = -1.f, .landing = 0.f, .radius = 50.f}).Taper(9.f, 75.f)
        .Checkpoint().Limit(60).Turn(165.f, 38.f).Straight(10.f)
        .Checkpoint().Lane(2.f).Straight(30.f).Put(Barrels({-3.6f, -2.4f, -1.2f, 0.f})).Straight(10.f)
        .Lane(-2.f).Straight(26.f).Put(Barrels({3.6f, 2.4f, 1.2f, 0.f})).Straight(10.f)
        .Lane(0.f).Straight(26.f).Put(Barrels({-3.4f, -2.2f, 2.2f, 3.4f})).Straight(15.f)
        .Checkpoint().Limit(100).Taper(5.f, 20.f).Turn(30.f, 90.f).Cash().Taper(8.f, 50.f)
        .Leap({.kick = 16.f, .gap = 30.f, .rise = -1.f, .landing = 0.f, .radius = 60.f, .spread = 1.5f})
        .Straight(80.f).Finish()
        .Build(Supports::Piles);
}

// clang-format on

}  // namespace

// The builders are local to this file, so a new course can be reached by name only once it has a
// line here.
void RegisterStuntLevels() {
    Resources::AddTemplate("stunt_1", BuildWarmUp);
    Resources::AddTemplate("stunt_2", BuildTightrope);
    Resources::AddTemplate("stunt_3", BuildGauntlet);
}

}  // namespace Content
