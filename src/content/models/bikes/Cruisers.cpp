/*
 * Draws two cruisers into a BikeDraft supplied by the caller. DrawDrifter and DrawBaron each begin
 * with Chassis, which replaces the whole layout and draws the frame, engine and pegs; they then
 * set the lamp positions and wheels. Tank, seat, exhausts and front end follow, because shared
 * helpers such as Fork and TailLamp take their positions from the layout. Parts go to the frame,
 * to the steering, or to a loose sketch looked up by name. Coordinates are in metres, with x to
 * the right, y up and z forward.
 */
#include "content/models/bikes/BikeParts.h"

// The long, low V-twins: a stripped bobber and a fully dressed tourer.

namespace Content {
namespace {

using namespace BikeParts;
using namespace Palette;

// Assigning the whole layout drops whatever it held, silencer mouths included, so this has to run
// before anything else. Fields not listed take the layout type's defaults. The pegs are drawn
// here, so changing `peg` afterwards would move the layout point but not the drawn part.
void Chassis(BikeDraft& bike, Surface barrels) {
    bike.layout = {.halfWheelbase = 0.8f,
                   .rake = 32.f,
                   .steeringHeight = 0.94f,
                   .seat = {0.f, 0.77f, -0.35f},
                   .passengerSeat = {0.f, 0.89f, -0.72f},
                   .torsoLean = 4.f,
                   .grip = {0.35f, 1.12f, 0.17f},
                   .peg = {0.28f, 0.3f, 0.27f},
                   .passengerPeg = {0.28f, 0.44f, -0.42f}};
    MeshBuilder& m = bike.frame.main;
    // The steering head lies along the fork line, so it needs the layout set above. Its upper end,
    // 0.94, repeats steeringHeight by hand; change both together.
    Use(m, black).Rod(bike.layout.OnFork(0.78f), bike.layout.OnFork(0.94f), 0.036f, 6);
    m.Rod({0.f, 0.86f, 0.41f}, {0.f, 0.6f, -0.3f}, 0.025f, 5);
    m.Mirrored([&] {
        // One path makes the down tube, the lower rail and the rear triangle. It drops from the
        // steering head, runs back at y 0.17, reaches z -0.82 beside the rear wheel and returns to
        // z -0.3, where the backbone ends.
        m.Tube({{0.02f, 0.8f, 0.46f},
                {0.09f, 0.26f, 0.34f},
                {0.1f, 0.17f, 0.22f},
                {0.13f, 0.17f, -0.35f},
                {0.145f, 0.32f, -0.82f},
                {0.1f, 0.61f, -0.3f}},
               0.019f, 5);
    });
    Use(m, black).Box({0.f, 0.46f, -0.33f}, {0.22f, 0.26f, 0.2f}, 0.04f);
    VeeEngine(bike, {0.f, 0.33f, 0.06f}, barrels);
    Pegs(bike);
}

void TeardropTank(BikeDraft& bike, float halfWidth) {
    Sketch& tank = bike.loose["Tank"];
    const float w = halfWidth;
    DecalPanel(tank.main, [&] {
        // Each row is a cross-section listed from back to front: z, bottom, top, half width. Only
        // the widths scale with `w`: at 0.17 the rearmost is 0.0425 and the widest, at z 0.18, is
        // the full 0.17. The heights stay fixed, which lets one trim strip fit either tank.
        tank.main.Hull({{-0.22f, 0.66f, 0.7f, w * 0.25f},
                        {-0.12f, 0.665f, 0.79f, w * 0.6f},
                        {0.03f, 0.685f, 0.89f, w * 0.9f},
                        {0.18f, 0.71f, 0.95f, w},
                        {0.29f, 0.745f, 0.955f, w * 0.88f},
                        {0.36f, 0.81f, 0.92f, w * 0.45f}},
                       2.3f, 14);
    });
    // The strip rides just above the hull: the section at z 0.18 is 0.95 high and the strip passes
    // at 0.952. These heights are typed separately, so a new tank profile needs a new strip, or
    // the chrome sinks in or floats.
    Use(tank.fine, chrome)
        .Sweep({{0.f, 0.715f, -0.21f},
                {0.f, 0.792f, -0.12f},
                {0.f, 0.892f, 0.03f},
                {0.f, 0.952f, 0.18f},
                {0.f, 0.957f, 0.29f}},
               {{-0.035f, -0.01f}, {0.035f, -0.01f}, {0.025f, 0.008f}, {-0.025f, 0.008f}});
    Dial(tank, {0.f, 0.965f, 0.14f}, 0.052f);
}

void BucketSeat(BikeDraft& bike, Color color) {
    // The cushion top near z -0.35 is about 0.676, and layout.seat stands roughly 0.095 above it,
    // at 0.77. The passenger's pad keeps the same gap, 0.795 against 0.89. Reshaping a cushion
    // means moving its seat point too.
    Saddle(bike,
           {{-0.57f, 0.71f, 0.79f, 0.11f},
            {-0.5f, 0.64f, 0.73f, 0.17f},
            {-0.38f, 0.6f, 0.675f, 0.18f},
            {-0.25f, 0.61f, 0.68f, 0.11f},
            {-0.17f, 0.65f, 0.71f, 0.06f}},
           color);
    Saddle(bike,
           {{-0.88f, 0.71f, 0.76f, 0.07f},
            {-0.82f, 0.71f, 0.795f, 0.105f},
            {-0.66f, 0.7f, 0.795f, 0.11f},
            {-0.58f, 0.69f, 0.77f, 0.09f}},
           color);
}

void Panniers(BikeDraft& bike) {
    for (const float side : {-1.f, 1.f}) {
        Sketch& bag = bike.loose[side < 0.f ? "Left pannier" : "Right pannier"];
        // These shifts last as long as the two locals live, so both need names. The main and fine
        // builders are placed separately: without `close`, the chrome and red boxes would land on
        // the bike's centre line.
        const auto rough = bag.main.At({side * 0.24f, 0.f, 0.f});
        const auto close = bag.fine.At({side * 0.24f, 0.f, 0.f});
        DecalPanel(bag.main, [&] {
            bag.main.Hull({{-1.17f, 0.3f, 0.5f, 0.06f, 0.1f, 0.06f},
                           {-1.08f, 0.29f, 0.62f, 0.095f, 0.1f, 0.08f},
                           {-0.85f, 0.29f, 0.67f, 0.1f, 0.1f},
                           {-0.62f, 0.31f, 0.67f, 0.095f, 0.1f, 0.06f},
                           {-0.56f, 0.38f, 0.62f, 0.06f, 0.1f, 0.06f}},
                          4.f, 12);
        });
        Use(bag.fine, chrome).Box({0.f, 0.58f, -0.83f}, {0.2f, 0.014f, 0.48f}, 0.006f);
        bag.fine.Use(Finish::Glossy, Red).Box({0.f, 0.42f, -1.168f}, {0.05f, 0.11f, 0.03f}, 0.01f);
    }
}

void BaronFairing(BikeDraft& bike) {
    MeshBuilder& m = bike.steering.main;
    Use(m, painted)
        .Hull({{0.36f, 0.87f, 1.13f, 0.37f, 0.25f, -0.05f},
               {0.45f, 0.83f, 1.12f, 0.31f, 0.25f, -0.05f},
               {0.55f, 0.81f, 1.06f, 0.18f, 0.1f},
               {0.61f, 0.83f, 1.01f, 0.1f}},
              2.4f, 14);
    // A slice 0.02 deep, right behind the painted shell that starts at z 0.36, gives the fairing a
    // black back.
    Use(bike.steering.fine, black)
        .Hull({{0.34f, 0.9f, 1.11f, 0.32f, 0.25f, -0.05f}, {0.36f, 0.9f, 1.11f, 0.33f, 0.25f, -0.05f}}, 2.4f, 10);
    bike.steering.fine.Use(Finish::Glass, Window.WithAlpha(0.5f))
        .Patch({0.f, 1.05f, 0.25f}, {0.3f, 0.36f, 0.24f}, {-60.f, 60.f}, {5.f, 42.f}, {6, 2});
    RoundLamp(bike, bike.steering, bike.layout.headLamp, 0.09f, chrome);
    // The shell is 0.18 wide to a side at z 0.55 and narrows from there, so lamps at 0.2 stand
    // clear of it.
    for (const float x : {-0.2f, 0.2f}) RoundLamp(bike, bike.steering, {x, 0.8f, 0.6f}, 0.055f, chrome);
    for (const float x : {-0.06f, 0.06f}) Dial(bike.steering, {x, 1.07f, 0.31f}, 0.045f);
}

}  // namespace

void DrawDrifter(BikeDraft& bike) {
    Chassis(bike, alloy);
    bike.layout.headLamp = {0.f, 0.88f, 0.6f};
    bike.layout.tailLamp = {0.f, 0.665f, -1.1f};
    bike.frontWheel = {
        .width = 0.125f, .rimRadius = 0.225f, .spokes = Spokes::Wire, .spokeCount = 16, .discRadius = 0.13f};
    bike.rearWheel = {.width = 0.21f,
                      .rimRadius = 0.205f,
                      .spokes = Spokes::Wire,
                      .spokeCount = 16,
                      .discRadius = 0.11f,
                      .driven = true};

    TeardropTank(bike, 0.17f);
    BucketSeat(bike, Leather);
    // The arc runs from 58 degrees behind the top of the wheel to 75 ahead, so its rear edge is
    // 0.4 × cos 58, about 0.21, above the axle.
    Fender(Use(bike.loose["Mudguard"].main, painted), bike.layout.rearAxle(),
           {.from = -58.f, .to = 75.f, .halfWidth = 0.13f, .skirt = 0.07f, .radius = 0.4f});
    MeshBuilder& fine = bike.frame.fine;
    fine.Mirrored([&] {
        // The path ends at x 0, where it meets its mirror image and closes the hoop.
        Use(fine, chrome)
            .Tube({{0.145f, 0.34f, -0.82f}, {0.135f, 0.66f, -0.9f}, {0.07f, 0.98f, -0.98f}, {0.f, 1.02f, -0.99f}},
                  0.011f, 5);
    });

    Sketch& exhaust = bike.loose["Exhaust"];
    // The pipes start at z 0.22 and -0.1, which is 0.16 ahead of and behind the crankshaft at
    // 0.06. Moving the engine means moving them.
    Pipe(exhaust.fine, {{0.07f, 0.58f, 0.22f}, {0.16f, 0.52f, 0.33f}, {0.19f, 0.23f, 0.2f}, {0.21f, 0.23f, -0.3f}},
         0.027f, chrome);
    Pipe(exhaust.fine, {{0.07f, 0.58f, -0.1f}, {0.19f, 0.52f, -0.14f}, {0.21f, 0.34f, -0.2f}, {0.21f, 0.34f, -0.38f}},
         0.027f, chrome);
    // The inlet at z -0.25 overlaps the pipe, which runs on to -0.3, so no gap shows at the joint.
    Silencer(bike, exhaust, {0.21f, 0.23f, -0.25f}, {0.22f, 0.24f, -0.9f}, 0.045f, chrome, chrome);
    Silencer(bike, exhaust, {0.21f, 0.34f, -0.33f}, {0.22f, 0.35f, -1.f}, 0.045f, chrome, chrome);

    Fork(bike, {.lower = chrome, .spread = 0.11f});
    Fender(Use(bike.steering.main, painted), bike.layout.frontAxle(), {.from = -60.f, .to = 25.f});
    Handlebar(bike, {{0.f, 0.99f, 0.35f}, {0.12f, 0.99f, 0.35f}, {0.18f, 1.15f, 0.27f}}, chrome);
    Mirrors(bike.steering, {0.24f, 1.13f, 0.2f}, {0.35f, 1.26f, 0.22f}, {0.055f, 0.04f}, chrome);
    RoundLamp(bike, bike.steering, bike.layout.headLamp, 0.085f, chrome);
    Indicators(bike.steering, {0.19f, 0.79f, 0.5f});
    TailLamp(bike, {0.1f, 0.06f});
    NumberPlate(bike, {0.f, 0.6f, -1.08f}, {0.f, 0.53f, -1.17f});
}

void DrawBaron(BikeDraft& bike) {
    Chassis(bike, chrome);
    bike.layout.headLamp = {0.f, 0.92f, 0.65f};
    bike.layout.tailLamp = {0.f, 0.6f, -1.17f};
    // Goes after Chassis, which would overwrite it, and before Handlebar, whose bar ends at the
    // grip.
    bike.layout.grip = {0.35f, 1.06f, 0.15f};
    bike.frontWheel = {.width = 0.15f, .rimRadius = 0.22f, .spokes = Spokes::Swept, .spokeCount = 7, .twinDiscs = true};
    bike.rearWheel = {.width = 0.22f,
                      .rimRadius = 0.21f,
                      .spokes = Spokes::Swept,
                      .spokeCount = 7,
                      .discRadius = 0.11f,
                      .driven = true};

    TeardropTank(bike, 0.21f);
    BucketSeat(bike, Color::Hex(0x7A1F24));
    // Starting at -100 takes the arc past the horizontal: its rear edge hangs 0.4 × cos 100, about
    // 0.07, below the axle.
    Fender(Use(bike.frame.main, painted), bike.layout.rearAxle(),
           {.from = -100.f, .to = 75.f, .halfWidth = 0.14f, .skirt = 0.13f, .radius = 0.4f});
    Panniers(bike);
    MeshBuilder& fine = bike.frame.fine;
    fine.Mirrored([&] {
        // Chrome is chosen inside the callback because the callback ends in rubber.
        Use(fine, chrome).Tube({{0.135f, 0.62f, -0.84f}, {0.1f, 0.8f, -0.92f}, {0.08f, 1.f, -0.97f}}, 0.012f, 5);
        fine.Tube(Rounded({{0.03f, 0.68f, 0.44f}, {0.33f, 0.62f, 0.44f}, {0.3f, 0.3f, 0.42f}, {0.09f, 0.24f, 0.34f}},
                          0.1f, 2),
                  0.016f, 5);
        // Sits just under layout.peg, so the two have to move together.
        fine.Use(Finish::Matte, Rubber).Box({0.28f, 0.285f, 0.25f}, {0.11f, 0.022f, 0.28f}, 0.008f);
    });
    // Bridges the two uprights, which stop at x 0.08 and never meet. The colour repeats the one
    // given to BucketSeat.
    fine.Use(Finish::Matte, Color::Hex(0x7A1F24)).Box({0.f, 0.97f, -0.94f}, {0.2f, 0.17f, 0.06f}, 0.025f);

    Sketch& exhaust = bike.loose["Exhaust"];
    Pipe(exhaust.fine, {{0.07f, 0.58f, 0.22f}, {0.16f, 0.52f, 0.33f}, {0.19f, 0.21f, 0.2f}, {0.22f, 0.22f, -0.45f}},
         0.028f, chrome);
    Pipe(exhaust.fine,
         {{-0.07f, 0.58f, -0.1f}, {-0.19f, 0.5f, -0.16f}, {-0.22f, 0.22f, -0.26f}, {-0.22f, 0.22f, -0.45f}}, 0.028f,
         chrome);
    // Multiplying keeps the sign, so both mouths splay outwards, from 0.22 to 0.242.
    for (const float x : {-0.22f, 0.22f})
        Silencer(bike, exhaust, {x, 0.22f, -0.4f}, {x * 1.1f, 0.235f, -1.22f}, 0.052f, chrome, chrome);

    Fork(bike, {.lower = chrome, .upsideDown = true, .spread = 0.125f});
    Fender(Use(bike.steering.main, painted), bike.layout.frontAxle(),
           {.from = -105.f, .to = 55.f, .halfWidth = 0.1f, .skirt = 0.11f});
    Handlebar(bike, {{0.f, 0.99f, 0.33f}, {0.12f, 0.99f, 0.33f}}, chrome);
    // The foot keeps its place by the lowered grip, 0.01 above and 0.03 ahead, as on the Drifter.
    Mirrors(bike.steering, {0.25f, 1.07f, 0.18f}, {0.39f, 1.2f, 0.22f}, {0.06f, 0.04f}, chrome);
    BaronFairing(bike);
    TailLamp(bike, {0.15f, 0.06f});
    NumberPlate(bike, {0.f, 0.5f, -1.15f}, {0.f, 0.45f, -1.215f});
}

}  // namespace Content
