/*
 * Builds two unfaired motorbikes into a BikeDraft. Each Draw function fills in the layout and both
 * wheel styles first, because the frame functions read fork and axle positions back from the
 * layout. It then calls its own frame and bodywork functions and the shared part functions. Shapes
 * go to the frame sketch, the steering sketch or loose sketches fetched by name, such as the tank.
 * In the coordinates x points right, y up and z forward.
 */
#include "content/models/bikes/BikeParts.h"

// The naked bikes: a round-lamped classic and an angular street fighter.

namespace Content {
namespace {

using namespace BikeParts;
using namespace Palette;

void SparrowFrame(BikeDraft& bike) {
    MeshBuilder& m = bike.frame.main;
    // Both ends are found through the layout, so this piece follows the fork's line instead of
    // keeping fixed points of its own.
    Use(m, black).Rod(bike.layout.OnFork(0.76f), bike.layout.OnFork(0.92f), 0.034f, 6);
    m.Mirrored([&] {
        m.Tube({{0.02f, 0.8f, 0.43f},
                {0.08f, 0.3f, 0.28f},
                {0.09f, 0.21f, 0.18f},
                {0.11f, 0.21f, -0.2f},
                {0.12f, 0.36f, -0.27f},
                {0.11f, 0.72f, -0.2f}},
               0.017f, 5);
        m.Tube({{0.03f, 0.76f, 0.4f}, {0.11f, 0.72f, -0.15f}, {0.125f, 0.73f, -0.8f}}, 0.017f, 5);
        // Only matching coordinates join these pieces. The rod starts beside the first tube's bend
        // at z -0.27 and ends on the second tube at y 0.73, so moving one point means moving its
        // neighbour too.
        m.Rod({0.12f, 0.38f, -0.27f}, {0.125f, 0.73f, -0.6f}, 0.015f, 5);
    });
    Swingarm(bike, {0.f, 0.38f, -0.25f}, 0.06f, black);
    // Mirroring is switched on for the fine builder alone, although Shock receives the whole
    // sketch. The left shock therefore depends on Shock drawing into fine.
    bike.frame.fine.Mirrored([&] { Shock(bike.frame, {0.14f, 0.35f, -0.67f}, {0.14f, 0.73f, -0.56f}, 0.028f, gold); });
    Fender(Use(m, black), bike.layout.rearAxle(), {.from = -48.f, .to = 60.f, .halfWidth = 0.095f, .radius = 0.4f});
}

void SparrowBodywork(BikeDraft& bike) {
    Sketch& tank = bike.loose["Tank"];
    DecalPanel(tank.main, [&] {
        // Each row is a cross-section, from back to front: z, underside, top, half width and
        // sometimes a fifth value. The row at z 0.2 runs from y 0.705 to 0.97 and reaches 0.18 to
        // each side.
        tank.main.Hull({{-0.13f, 0.74f, 0.8f, 0.07f},
                        {-0.07f, 0.72f, 0.88f, 0.12f, 0.1f},
                        {0.06f, 0.705f, 0.945f, 0.16f, 0.15f},
                        {0.2f, 0.705f, 0.97f, 0.18f, 0.15f},
                        {0.31f, 0.725f, 0.955f, 0.16f, 0.15f},
                        {0.37f, 0.77f, 0.91f, 0.09f}},
                       2.9f, 14);
    });
    // The tank's top is at y 0.97 in the section at z 0.2, so the cap sits 2 mm above it. A
    // reshaped tank needs a new height here.
    FillerCap(tank, {0.f, 0.972f, 0.2f});
    tank.fine.Mirrored([&] {
        // The placement holds for as long as `badge` lives, which is why the ball is drawn at the
        // origin and the variable is not mentioned again.
        const auto badge = tank.fine.At({0.168f, 0.83f, 0.21f}, {0.f, 0.f, 4.f});
        Use(tank.fine, chrome).Ball({}, {0.008f, 0.026f, 0.052f}, 8);
    });

    // The front row reaches 5 cm past the tank's back end (z -0.08 against -0.13) and the rear row
    // 2 cm past the tail's front, so the seams stay closed. The layout's seat points lie about 9
    // cm above this padding and have to move with it.
    Saddle(bike,
           {{-0.76f, 0.75f, 0.85f, 0.115f},
            {-0.52f, 0.74f, 0.845f, 0.135f},
            {-0.42f, 0.735f, 0.81f, 0.145f},
            {-0.22f, 0.735f, 0.805f, 0.125f},
            {-0.08f, 0.75f, 0.84f, 0.08f}},
           Leather);
    MeshBuilder& tail = bike.loose["Tail"].main;
    DecalPanel(tail, [&] {
        tail.Hull({{-0.97f, 0.76f, 0.81f, 0.06f},
                   {-0.92f, 0.735f, 0.855f, 0.105f, 0.2f},
                   {-0.82f, 0.72f, 0.89f, 0.135f, 0.25f},
                   {-0.74f, 0.72f, 0.895f, 0.14f, 0.25f}},
                  2.8f, 12);
    });
    MeshBuilder& covers = bike.loose["Side covers"].main;
    // A Slab reaches from its outline at x across to the same outline at -x, so one call outside
    // Mirrored makes both side covers.
    Use(covers, painted)
        .Slab({{0.115f, 0.72f, -0.2f}, {0.115f, 0.52f, -0.25f}, {0.115f, 0.52f, -0.36f}, {0.115f, 0.72f, -0.54f}},
              0.03f, 0.025f);
}

void AlleycatFrame(BikeDraft& bike) {
    MeshBuilder& m = bike.frame.main;
    // The joints are named because several tubes share them. The thin zigzag tube below runs
    // through the bends of the two long ones, and changing a joint here keeps all of them
    // connected.
    const Vec3 head(0.04f, 0.86f, 0.41f), neck(0.04f, 0.75f, 0.45f), pivot(0.14f, 0.42f, -0.25f);
    const Vec3 top1(0.16f, 0.76f, 0.16f), top2(0.15f, 0.68f, -0.14f), low1(0.17f, 0.6f, 0.24f), low2(0.17f, 0.55f, 0.f);
    m.Mirrored([&] {
        m.Use(Finish::Glossy, Red)
            .Tube({head, top1, top2, pivot}, 0.018f, 5)
            .Tube({neck, low1, low2, pivot}, 0.018f, 5);
        m.Tube({low1, top1, low2, top2}, 0.014f, 4);
        Use(m, black).Beam({0.13f, 0.52f, -0.23f}, {0.08f, 0.83f, -0.68f}, {0.02f, 0.035f});
    });
    Swingarm(bike, {0.f, 0.4f, -0.24f}, 0.13f, alloy);
    Shock(bike.frame, {0.f, 0.42f, -0.36f}, {0.f, 0.72f, -0.26f}, 0.042f, {Finish::Glossy, Yellow});
    Fender(Use(m, black), bike.layout.rearAxle(), {.from = 5.f, .to = 65.f, .halfWidth = 0.11f});
}

void AlleycatBodywork(BikeDraft& bike) {
    Sketch& tank = bike.loose["Tank"];
    DecalPanel(tank.main, [&] {
        // The smoothing angle stays set on the builder, so the bare Smooth() after the hull puts
        // back the default for whatever is drawn next.
        tank.main.Smooth(28.f)
            .Hull({{-0.15f, 0.72f, 0.82f, 0.09f, 0.2f},
                   {-0.05f, 0.72f, 0.95f, 0.135f, 0.3f},
                   {0.1f, 0.75f, 1.02f, 0.21f, 0.35f},
                   {0.25f, 0.77f, 0.99f, 0.21f, 0.35f},
                   {0.37f, 0.8f, 0.92f, 0.11f, 0.3f}},
                  2.6f, 8)
            .Smooth();
    });
    // Between the sections at z 0.1 (top 1.02) and 0.25 (top 0.99), the tank is about 1.006 high
    // at z 0.17, so this cap is level with the skin.
    FillerCap(tank, {0.f, 1.005f, 0.17f});
    MeshBuilder& shrouds = bike.loose["Shrouds"].main;
    shrouds.Mirrored([&] {
        // The slab's x of 0.008 is measured from this placement, giving a plate 16 mm thick at x
        // 0.19 rather than one that spans the bike.
        const auto side = shrouds.At({0.19f, 0.f, 0.f}, {0.f, 4.f, 0.f});
        Use(shrouds, painted)
            .Slab({{0.008f, 0.86f, 0.16f}, {0.008f, 0.84f, 0.38f}, {0.008f, 0.69f, 0.52f}, {0.008f, 0.62f, 0.36f}},
                  0.035f, 0.022f);
    });
    Use(bike.loose["Belly pan"].main, painted)
        .Slab({{0.12f, 0.33f, 0.32f},
               {0.08f, 0.17f, 0.33f},
               {0.1f, 0.16f, -0.08f},
               {0.15f, 0.24f, 0.f},
               {0.15f, 0.25f, 0.18f}},
              0.025f, 0.015f);

    Saddle(bike,
           {{-0.5f, 0.8f, 0.88f, 0.11f},
            {-0.42f, 0.76f, 0.83f, 0.15f},
            {-0.24f, 0.74f, 0.815f, 0.13f},
            {-0.1f, 0.76f, 0.85f, 0.08f}},
           Rubber);
    // The passenger's pad is separate and higher. It begins at z -0.52, just behind the rider's
    // pad, which ends at -0.5.
    Saddle(bike, {{-0.78f, 0.92f, 0.965f, 0.06f}, {-0.68f, 0.88f, 0.95f, 0.095f}, {-0.52f, 0.85f, 0.915f, 0.105f}},
           Rubber);
    MeshBuilder& tail = bike.loose["Tail"].main;
    DecalPanel(tail, [&] {
        tail.Slab({{0.05f, 0.97f, -0.92f},
                   {0.1f, 0.88f, -0.52f},
                   {0.12f, 0.76f, -0.4f},
                   {0.1f, 0.74f, -0.16f},
                   {0.1f, 0.67f, -0.3f},
                   {0.09f, 0.76f, -0.6f},
                   {0.05f, 0.9f, -0.89f}},
                  0.028f, 0.035f);
    });
}

// Draws the face around the lamps into the steering sketch, with the fork and handlebar, and not
// into the loose bodywork.
void AlleycatMask(BikeDraft& bike) {
    MeshBuilder& m = bike.steering.main;
    Use(m, black).Slab(
        {{0.1f, 0.95f, 0.47f}, {0.11f, 0.9f, 0.6f}, {0.05f, 0.76f, 0.66f}, {0.04f, 0.72f, 0.6f}, {0.09f, 0.8f, 0.5f}},
        0.025f, 0.02f);
    Use(m, painted)
        .Slab({{0.06f, 1.04f, 0.47f}, {0.09f, 0.92f, 0.62f}, {0.02f, 0.86f, 0.66f}, {0.12f, 0.92f, 0.52f}}, 0.012f,
              0.012f);
    // These are the corners of the right lamp; LampPair adds the other. Their mean height is
    // 0.8325, which matches the 0.83 of layout.headLamp, but the two are kept in step by hand.
    LampPair(bike, bike.steering,
             {{0.012f, 0.835f, 0.633f}, {0.1f, 0.89f, 0.609f}, {0.075f, 0.82f, 0.639f}, {0.012f, 0.785f, 0.654f}});
    Screen(bike.steering, {0.f, 1.02f, 0.43f}, {0.14f, 0.08f});
    Indicators(bike.steering, {0.17f, 0.86f, 0.52f});
}

}  // namespace

void DrawSparrow(BikeDraft& bike) {
    // This replaces the whole layout, so fields not named here, such as the rake, fall back to
    // their defaults.
    bike.layout = {.seat = {0.f, 0.9f, -0.28f},
                   .passengerSeat = {0.f, 0.945f, -0.63f},
                   .torsoLean = 22.f,
                   .grip = {0.32f, 1.05f, 0.29f},
                   .peg = {0.22f, 0.35f, -0.16f},
                   .passengerPeg = {0.24f, 0.48f, -0.5f},
                   .headLamp = {0.f, 0.87f, 0.6f},
                   .tailLamp = {0.f, 0.785f, -0.99f}};
    bike.frontWheel = {.width = 0.125f, .spokeCount = 7};
    bike.rearWheel = {.width = 0.17f, .rimRadius = 0.22f, .spokeCount = 7, .discRadius = 0.11f, .driven = true};

    SparrowFrame(bike);
    SparrowBodywork(bike);
    SingleEngine(bike, {0.f, 0.37f, 0.06f}, alloy);
    Sketch& exhaust = bike.loose["Exhaust"];
    Pipe(exhaust.fine,
         {{0.04f, 0.6f, 0.17f},
          {0.1f, 0.57f, 0.32f},
          {0.15f, 0.23f, 0.24f},
          {0.17f, 0.24f, -0.3f},
          {0.185f, 0.29f, -0.42f}},
         0.024f, chrome);
    // The silencer's mouth at z -0.38 is 4 cm ahead of the pipe's end at -0.42, which hides the
    // pipe's open end inside it.
    Silencer(bike, exhaust, {0.18f, 0.275f, -0.38f}, {0.22f, 0.45f, -0.92f}, 0.058f, chrome, black);

    Fork(bike, {.lower = alloy, .gaiters = true});
    Fender(Use(bike.steering.main, painted), bike.layout.frontAxle(), {.from = -70.f, .to = 38.f});
    Handlebar(bike, {{0.f, 0.99f, 0.36f}, {0.09f, 0.99f, 0.36f}}, chrome);
    Mirrors(bike.steering, {0.21f, 1.06f, 0.31f}, {0.32f, 1.2f, 0.33f}, {0.05f, 0.05f}, black);
    RoundLamp(bike, bike.steering, bike.layout.headLamp, 0.095f, black);
    Indicators(bike.steering, {0.18f, 0.83f, 0.5f});
    for (const float x : {-0.052f, 0.052f}) Dial(bike.steering, {x, 1.02f, 0.44f}, 0.048f);
    Pegs(bike);
    // Only a size is passed. The position comes from layout.tailLamp, 2 cm behind the tail's last
    // section and halfway up it.
    TailLamp(bike, {0.12f, 0.05f});
    NumberPlate(bike, {0.f, 0.74f, -0.9f}, {0.f, 0.64f, -1.02f});
}

void DrawAlleycat(BikeDraft& bike) {
    bike.layout = {.rake = 24.f,
                   .seat = {0.f, 0.91f, -0.28f},
                   .passengerSeat = {0.f, 1.03f, -0.63f},
                   .torsoLean = 30.f,
                   .grip = {0.34f, 1.03f, 0.34f},
                   .peg = {0.22f, 0.38f, -0.24f},
                   .passengerPeg = {0.23f, 0.58f, -0.52f},
                   .headLamp = {0.f, 0.83f, 0.65f},
                   .tailLamp = {0.f, 0.925f, -0.93f}};
    bike.frontWheel = {.rimRadius = 0.24f, .spokes = Spokes::Forked, .discRadius = 0.16f, .twinDiscs = true};
    bike.rearWheel = {
        .width = 0.2f, .rimRadius = 0.235f, .spokes = Spokes::Forked, .discRadius = 0.11f, .driven = true};

    AlleycatFrame(bike);
    AlleycatBodywork(bike);
    BlockEngine(bike, {0.f, 0.37f, 0.05f}, 0.125f, alloy);
    Sketch& exhaust = bike.loose["Exhaust"];
    Pipe(exhaust.fine,
         {{0.08f, 0.56f, 0.2f},
          {0.12f, 0.46f, 0.3f},
          {0.17f, 0.29f, 0.18f},
          {0.17f, 0.22f, -0.15f},
          {0.19f, 0.27f, -0.34f}},
         0.024f, alloy);
    // One pipe feeds both silencers: its end at z -0.34 lies behind both mouths and within 5 cm of
    // both axes.
    Silencer(bike, exhaust, {0.19f, 0.25f, -0.28f}, {0.24f, 0.37f, -0.68f}, 0.05f, alloy, black);
    Silencer(bike, exhaust, {0.18f, 0.28f, -0.27f}, {0.23f, 0.46f, -0.63f}, 0.05f, alloy, black);

    Fork(bike, {.upper = gold, .lower = chrome, .upsideDown = true, .spread = 0.105f});
    Fender(Use(bike.steering.main, painted), bike.layout.frontAxle(), {.from = -40.f, .to = 35.f});
    Handlebar(bike, {{0.f, 0.985f, 0.38f}, {0.1f, 0.985f, 0.38f}}, black);
    Mirrors(bike.steering, {0.41f, 1.025f, 0.33f}, {0.44f, 1.09f, 0.33f}, {0.05f, 0.032f}, black);
    AlleycatMask(bike);
    Pegs(bike);
    TailLamp(bike, {0.13f, 0.04f});
    NumberPlate(bike, {0.f, 0.87f, -0.82f}, {0.f, 0.73f, -1.02f});
}

}  // namespace Content
