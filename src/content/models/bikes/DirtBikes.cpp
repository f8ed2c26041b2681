/*
 * Draws two off-road bikes from three shared steps, followed by the bodywork that sets them apart.
 * Chassis comes first: it replaces the layout, sets both wheels and draws everything from the
 * frame and engine to the handlebar. Rear and HighExhaust then add to that layout, the first by
 * placing the tail lamp and the second through Silencer. DrawMudlark and DrawDune finish with
 * tank, front end and guards, and each sets its own head lamp position. What is drawn on the
 * steering turns with the bars, while the loose parts are kept by name.
 */
#include "content/models/bikes/BikeParts.h"

// The tall bikes: a motocrosser, and a rally raider on the same chassis.

namespace Content {
namespace {

using namespace BikeParts;
using namespace Palette;

// Also white, but glossy rather than Finish::Paint, which is what `painted` uses.
constexpr Surface whitePlastic{Finish::Glossy, White};

// Pegs, swingarm, fork and handlebar are all drawn before this returns, so a caller that changes
// their layout points afterwards leaves the drawn parts behind. The wheelbase is not listed and
// keeps the layout's default.
void Chassis(BikeDraft& bike, Surface frame, Surface forkTubes) {
    bike.layout = {.rake = 26.f,
                   .steeringHeight = 1.02f,
                   .seat = {0.f, 1.f, -0.22f},
                   .passengerSeat = {0.f, 1.03f, -0.58f},
                   .torsoLean = 18.f,
                   .grip = {0.36f, 1.17f, 0.26f},
                   .peg = {0.21f, 0.41f, -0.12f},
                   .passengerPeg = {0.24f, 0.54f, -0.44f}};
    bike.frontWheel = {.width = 0.1f,
                       .rimRadius = 0.245f,
                       .spokes = Spokes::Wire,
                       .spokeCount = 14,
                       .discRadius = 0.125f,
                       .knobs = true};
    bike.rearWheel = {.width = 0.145f,
                      .rimRadius = 0.22f,
                      .spokes = Spokes::Wire,
                      .spokeCount = 14,
                      .discRadius = 0.1f,
                      .driven = true,
                      .knobs = true};

    MeshBuilder& m = bike.frame.main;
    // The upper end, 1.02, repeats steeringHeight by hand; change both together.
    Use(m, frame).Rod(bike.layout.OnFork(0.86f), bike.layout.OnFork(1.02f), 0.034f, 6);
    m.Mirrored([&] {
        m.Tube({{0.02f, 0.88f, 0.38f}, {0.06f, 0.42f, 0.26f}, {0.08f, 0.31f, 0.16f}, {0.11f, 0.31f, -0.16f}}, 0.018f,
               5);
        // A flat spar, 0.028 wide and 0.064 deep in section. Between its last two points it passes
        // y 0.46 at about z -0.19, right beside the swingarm pivot given below, so the two belong
        // together.
        m.Sweep({{0.04f, 0.94f, 0.33f}, {0.11f, 0.72f, -0.08f}, {0.125f, 0.56f, -0.2f}, {0.12f, 0.32f, -0.18f}},
                {{-0.014f, -0.032f}, {0.014f, -0.032f}, {0.014f, 0.032f}, {-0.014f, 0.032f}});
        m.Rod({0.12f, 0.5f, -0.21f}, {0.09f, 0.84f, -0.62f}, 0.014f, 5);
    });
    SingleEngine(bike, {0.f, 0.46f, 0.08f}, alloy);
    Swingarm(bike, {0.f, 0.46f, -0.2f}, 0.09f, alloy);
    Shock(bike.frame, {0.f, 0.45f, -0.32f}, {0.f, 0.8f, -0.22f}, 0.04f, {Finish::Glossy, Red});
    Pegs(bike);

    Fork(bike, {.upper = forkTubes, .lower = whitePlastic, .upsideDown = true, .spread = 0.092f});
    Handlebar(bike, {{0.f, 1.1f, 0.3f}, {0.09f, 1.1f, 0.3f}}, alloy);
    MeshBuilder& fine = bike.steering.fine;
    // The pad shares its axis with the thin crossbar drawn next. It covers 0.1 to each side,
    // leaving 0.13 of the bar showing at either end.
    fine.Use(Finish::Matte, Red).Rod({-0.1f, 1.16f, 0.29f}, {0.1f, 1.16f, 0.29f}, 0.025f, 6);
    Use(fine, alloy).Rod({-0.23f, 1.16f, 0.29f}, {0.23f, 1.16f, 0.29f}, 0.007f, 4);
    fine.Mirrored([&] {
        // The guard curves ahead of the grip, which is at z 0.26, and ends at x 0.455, nearly 0.1
        // outside it. A grip moved in the layout would need this path moved as well.
        Use(fine, painted)
            .Sweep({{0.25f, 1.17f, 0.35f}, {0.33f, 1.175f, 0.365f}, {0.42f, 1.17f, 0.34f}, {0.455f, 1.165f, 0.27f}},
                   {{-0.008f, -0.04f}, {0.01f, 0.f}, {-0.008f, 0.045f}});
    });
}

/// The long flat seat, the flanks under it and the mudguard that points up behind.
void Rear(BikeDraft& bike, Color seat, Surface flanks) {
    // The cushion top is about 0.908 at z -0.22 and 0.933 at z -0.58, while the layout's seat
    // points there are 1.0 and 1.03. Keep that gap of roughly 0.095 when changing the profile.
    Saddle(bike,
           {{-0.74f, 0.9f, 0.94f, 0.06f},
            {-0.6f, 0.86f, 0.935f, 0.095f},
            {-0.25f, 0.82f, 0.905f, 0.105f},
            {-0.02f, 0.83f, 0.925f, 0.085f},
            {0.14f, 0.92f, 0.99f, 0.05f}},
           seat);
    MeshBuilder& tail = bike.loose["Tail"].main;
    // The bare Smooth() at the end of the chain puts the default back, so the flanks drawn next on
    // the same builder don't inherit the 30 degree setting.
    Use(tail, painted)
        .Smooth(30.f)
        .Hull({{-1.08f, 0.975f, 0.99f, 0.04f},
               {-0.95f, 0.92f, 0.97f, 0.085f, 0.4f},
               {-0.7f, 0.84f, 0.92f, 0.115f, 0.3f},
               {-0.45f, 0.8f, 0.87f, 0.115f, 0.2f}},
              3.f, 8)
        .Smooth();
    Use(tail, flanks)
        .Slab({{0.105f, 0.89f, -0.76f}, {0.11f, 0.83f, -0.16f}, {0.115f, 0.62f, -0.24f}, {0.12f, 0.68f, -0.48f}},
              0.035f, 0.03f);
    // Has to be set after Chassis, which would wipe it, and before TailLamp, which reads it. The
    // mudguard's underside is about 0.945 high at this z, so the lamp hangs just beneath it.
    bike.layout.tailLamp = {0.f, 0.915f, -1.01f};
    TailLamp(bike, {0.09f, 0.04f});
    NumberPlate(bike, {0.f, 0.9f, -0.92f}, {0.f, 0.79f, -1.03f});
}

void HighExhaust(BikeDraft& bike, Surface can) {
    Sketch& exhaust = bike.loose["Exhaust"];
    Pipe(exhaust.fine,
         {{0.03f, 0.68f, 0.19f},
          {0.09f, 0.6f, 0.33f},
          {0.16f, 0.56f, 0.16f},
          {0.16f, 0.6f, -0.2f},
          {0.165f, 0.68f, -0.44f}},
         0.024f, {Finish::Metal, Bronze});
    // The inlet lies 0.04 ahead of the pipe's end, and the pipe finishes almost on the silencer's
    // axis: at z -0.44 the axis is at y 0.677 and the pipe at 0.68. Tilting the can means moving
    // that last pipe point.
    Silencer(bike, exhaust, {0.165f, 0.665f, -0.4f}, {0.17f, 0.83f, -0.93f}, 0.058f, can, black);
}

}  // namespace

void DrawMudlark(BikeDraft& bike) {
    Chassis(bike, alloy, gold);
    Rear(bike, Navy, whitePlastic);
    HighExhaust(bike, alloy);

    Sketch& tank = bike.loose["Tank"];
    // The saddle's nose reaches z 0.14, well over this tank, and at z 0.1 both tops are close to
    // 0.97. Raising the tank there would push it through the seat.
    Use(tank.main, black)
        .Hull({{-0.08f, 0.74f, 0.85f, 0.08f},
               {0.1f, 0.76f, 0.97f, 0.115f, 0.3f},
               {0.22f, 0.78f, 1.01f, 0.115f, 0.3f},
               {0.3f, 0.85f, 0.98f, 0.06f}},
              3.f, 8);
    FillerCap(tank, {0.f, 1.015f, 0.21f});
    MeshBuilder& shrouds = bike.loose["Shrouds"].main;
    DecalPanel(shrouds, [&] {
        shrouds.Mirrored([&] {
            // Stands each thin panel 0.125 out and turns it 8 degrees about the vertical. The
            // outline is therefore drawn flat near x 0, and `side` has to stay alive until the
            // panel is done.
            const auto side = shrouds.At({0.125f, 0.f, 0.f}, {0.f, 8.f, 0.f});
            shrouds.Slab({{0.006f, 0.85f, -0.2f},
                          {0.006f, 0.97f, 0.2f},
                          {0.006f, 0.92f, 0.44f},
                          {0.006f, 0.78f, 0.32f},
                          {0.006f, 0.66f, 0.24f},
                          {0.006f, 0.76f, 0.02f},
                          {0.006f, 0.76f, -0.16f}},
                         0.03f, 0.018f);
        });
    });

    MeshBuilder& front = bike.steering.main;
    // This mudguard is a hull set high above the wheel, not an arc round the axle, yet it is on
    // the steering so that it turns with the fork.
    Use(front, painted)
        .Smooth(30.f)
        .Hull({{0.36f, 0.68f, 0.7f, 0.05f},
               {0.44f, 0.76f, 0.82f, 0.065f, 0.3f},
               {0.6f, 0.8f, 0.865f, 0.085f, 0.4f},
               {0.82f, 0.81f, 0.86f, 0.085f, 0.4f},
               {1.f, 0.785f, 0.8f, 0.045f}},
              3.f, 8)
        .Smooth();
    Use(front, whitePlastic)
        .Slab({{0.085f, 1.13f, 0.37f},
               {0.11f, 1.02f, 0.47f},
               {0.07f, 0.86f, 0.54f},
               {0.09f, 0.87f, 0.46f},
               {0.11f, 1.02f, 0.38f}},
              0.015f, 0.012f);
    // Lies about 0.002 in front of the white plate: at y 1.01 the plate's face is near z 0.474 and
    // this is at 0.477. The lens below is a similar step further forward. Surfaces in one plane
    // would flicker.
    front.Tint(Ink).Polygon(
        {{-0.09f, 1.01f, 0.477f}, {0.09f, 1.01f, 0.477f}, {0.06f, 0.885f, 0.531f}, {-0.06f, 0.885f, 0.531f}},
        Axis::Forward);
    // The middle of the lens pair, entered by hand because the outline below is given as separate
    // points.
    bike.layout.headLamp = {0.f, 0.95f, 0.51f};
    // Two of the points are at x 0, so the lens and its twin meet in the middle.
    LampPair(bike, bike.steering,
             {{0.f, 0.99f, 0.488f}, {0.075f, 1.f, 0.484f}, {0.05f, 0.91f, 0.523f}, {0.f, 0.9f, 0.527f}});
    // Follows the frame's lower tubes 0.03 beneath them, at y 0.28 against 0.31.
    Use(bike.frame.fine, black)
        .Slab({{0.1f, 0.42f, 0.29f}, {0.1f, 0.28f, 0.19f}, {0.11f, 0.28f, -0.1f}, {0.11f, 0.33f, 0.16f}});
}

void DrawDune(BikeDraft& bike) {
    Chassis(bike, {Finish::Glossy, Navy}, gold);
    Rear(bike, Navy, whitePlastic);
    HighExhaust(bike, graphite);
    // The lamps are drawn on the loose tower, not on the steering, so they stay put when the bars
    // turn.
    bike.layout.headLampSteers = false;
    // One point stands for two lamps, so it lies between them, at 0.97 with the lamps at 1.04 and
    // 0.93.
    bike.layout.headLamp = {0.f, 0.97f, 0.69f};

    Sketch& tank = bike.loose["Tank"];
    DecalPanel(tank.main, [&] {
        // The outline is the side view, and x serves as the half width at each point, which is why
        // one Slab without Mirrored makes the whole tank.
        tank.main.Slab({{0.09f, 0.85f, -0.14f},
                        {0.1f, 1.02f, 0.16f},
                        {0.16f, 1.02f, 0.42f},
                        {0.12f, 1.06f, 0.6f},
                        {0.1f, 0.86f, 0.66f},
                        {0.17f, 0.76f, 0.44f},
                        {0.17f, 0.56f, 0.3f},
                        {0.16f, 0.6f, 0.16f},
                        {0.12f, 0.74f, 0.02f}},
                       0.05f, 0.045f);
    });
    FillerCap(tank, {0.f, 1.025f, 0.2f});
    // At 0.19 to a side, this panel stands 0.02 proud of the tank's widest points, so the navy
    // shows.
    tank.main.Use(Finish::Glossy, Navy)
        .Slab({{0.19f, 0.72f, 0.43f},
               {0.19f, 0.53f, 0.31f},
               {0.19f, 0.56f, 0.13f},
               {0.19f, 0.73f, 0.02f},
               {0.19f, 0.76f, 0.2f}},
              0.035f, 0.04f);

    Sketch& tower = bike.loose["Tower"];
    Use(tower.main, black)
        .Slab({{0.09f, 1.2f, 0.5f}, {0.1f, 1.12f, 0.62f}, {0.08f, 0.87f, 0.68f}, {0.1f, 0.9f, 0.48f}}, 0.02f, 0.012f);
    tower.fine.Use(Finish::Glass, Window.WithAlpha(0.55f))
        .Patch({0.f, 1.08f, 0.44f}, {0.15f, 0.4f, 0.21f}, {-65.f, 65.f}, {0.f, 48.f}, {4, 3});
    Screen(tower, {0.f, 1.2f, 0.47f}, {0.17f, 0.11f});
    RoundLamp(bike, tower, {0.f, 1.04f, 0.67f}, 0.052f, black);
    RoundLamp(bike, tower, {0.f, 0.93f, 0.7f}, 0.052f, black);

    Use(bike.loose["Bash plate"].main, alloy)
        .Slab({{0.12f, 0.54f, 0.31f},
               {0.11f, 0.33f, 0.29f},
               {0.1f, 0.26f, 0.16f},
               {0.11f, 0.26f, -0.14f},
               {0.14f, 0.35f, -0.12f},
               {0.15f, 0.38f, 0.16f}},
              0.025f, 0.018f);
    // Drawn on the steering to follow the wheel. Its crown is at 0.39, not the default 0.375.
    Fender(Use(bike.steering.main, painted), bike.layout.frontAxle(),
           {.from = -55.f, .to = 42.f, .halfWidth = 0.07f, .radius = 0.39f});
    MeshBuilder& roll = bike.loose["Bedroll"].fine;
    // Rests on the mudguard: its underside is 1.02 - 0.062 = 0.958, and the tail's top at z -0.88
    // is about 0.956.
    roll.Use(Finish::Matte, Sand).Rod({-0.17f, 1.02f, -0.88f}, {0.17f, 1.02f, -0.88f}, 0.062f, 8);
    // The straps are 0.004 larger in radius than the roll, so they show on its surface instead of
    // vanishing inside.
    roll.Mirrored([&] { roll.Tint(Leather).Rod({0.07f, 1.02f, -0.88f}, {0.1f, 1.02f, -0.88f}, 0.066f, 8); });
}

}  // namespace Content
