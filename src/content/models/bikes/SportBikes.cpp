/*
 * Builds two faired motorbikes from one set of shared parts. Chassis has to run first: it fills in
 * the layout and wheel styles and draws the frame, engine, suspension and controls. TankAndSeat
 * and Nose add the common bodywork, and each Draw function finishes with its own fairing, tail and
 * exhaust in loose sketches. The tail lamp's position is left out of the shared layout, so each
 * Draw function sets it just before it calls TailLamp.
 */
#include "content/models/bikes/BikeParts.h"

// The faired bikes: a supersport, and a winged superbike on the same chassis.

namespace Content {
namespace {

using namespace BikeParts;
using namespace Palette;

// Draws what both bikes have in common. `spokes` and `spokeCount` go to both wheels, and `frame`
// colours the main frame as well as the swingarm.
void Chassis(BikeDraft& bike, Spokes spokes, int spokeCount, Surface frame) {
    // headLampSteers is false because Nose draws the lamps into a loose sketch and not into the
    // steering. As in the other layouts, the seat points stand about 9 cm above the pads, here
    // those drawn by TankAndSeat.
    bike.layout = {.rake = 24.f,
                   .steeringHeight = 0.87f,
                   .seat = {0.f, 0.91f, -0.3f},
                   .passengerSeat = {0.f, 1.04f, -0.65f},
                   .torsoLean = 44.f,
                   .grip = {0.28f, 0.9f, 0.37f},
                   .peg = {0.21f, 0.4f, -0.31f},
                   .passengerPeg = {0.23f, 0.6f, -0.54f},
                   .headLamp = {0.f, 0.78f, 0.9f},
                   .headLampSteers = false};
    bike.frontWheel = {
        .rimRadius = 0.245f, .spokes = spokes, .spokeCount = spokeCount, .discRadius = 0.165f, .twinDiscs = true};
    bike.rearWheel = {.width = 0.21f,
                      .rimRadius = 0.24f,
                      .spokes = spokes,
                      .spokeCount = spokeCount,
                      .discRadius = 0.11f,
                      .driven = true};

    MeshBuilder& m = bike.frame.main;
    // The x of each point is the half width there, so the frame is 10 cm wide at the steering head
    // and grows to 30 cm beside the engine.
    Use(m, frame).Slab({{0.05f, 0.84f, 0.44f},
                        {0.14f, 0.7f, 0.3f},
                        {0.15f, 0.58f, -0.08f},
                        {0.13f, 0.34f, -0.17f},
                        {0.13f, 0.34f, -0.28f},
                        {0.13f, 0.64f, -0.26f},
                        {0.14f, 0.76f, 0.02f}},
                       0.02f, 0.018f);
    Use(m, black).Slab({{0.1f, 0.76f, -0.14f}, {0.1f, 0.58f, -0.26f}, {0.07f, 0.8f, -0.66f}});
    BlockEngine(bike, {0.f, 0.37f, 0.05f}, 0.12f, alloy);
    Swingarm(bike, {0.f, 0.41f, -0.25f}, 0.15f, frame);
    Shock(bike.frame, {0.f, 0.4f, -0.35f}, {0.f, 0.68f, -0.3f}, 0.04f, {Finish::Glossy, Yellow});
    // Black is chosen again because Swingarm and Shock have been handed the frame since the last
    // Use and may have left another finish set.
    Fender(Use(m, black), bike.layout.rearAxle(), {.from = 0.f, .to = 65.f, .halfWidth = 0.115f});
    Pegs(bike);

    Fork(bike, {.upper = gold, .lower = chrome, .upsideDown = true, .spread = 0.105f});
    Fender(Use(bike.steering.main, painted), bike.layout.frontAxle(),
           {.from = -50.f, .to = 40.f, .skirt = 0.055f, .radius = 0.365f});
    // The single point starts at x 0.1, so unlike the naked bikes' handlebars this one is given no
    // piece on the centre line.
    Handlebar(bike, {{0.1f, 0.885f, 0.43f}}, black);
}

void TankAndSeat(BikeDraft& bike, Color seat) {
    Sketch& tank = bike.loose["Tank"];
    Use(tank.main, painted)
        .Smooth(34.f)
        .Hull({{-0.16f, 0.72f, 0.83f, 0.09f, 0.2f},
               {-0.08f, 0.72f, 0.95f, 0.13f, 0.25f},
               {0.06f, 0.73f, 0.99f, 0.19f, 0.25f},
               {0.22f, 0.74f, 0.97f, 0.19f, 0.3f},
               {0.36f, 0.76f, 0.89f, 0.12f, 0.3f}},
              3.f, 10);
    // The tank's top falls from 0.99 at z 0.06 to 0.97 at 0.22, which makes it 0.9825 at z 0.12.
    // The cap stands 2.5 mm above that.
    FillerCap(tank, {0.f, 0.985f, 0.12f});
    Saddle(bike,
           {{-0.52f, 0.8f, 0.9f, 0.1f},
            {-0.44f, 0.77f, 0.835f, 0.15f},
            {-0.26f, 0.75f, 0.815f, 0.135f},
            {-0.12f, 0.76f, 0.84f, 0.08f}},
           seat);
    Saddle(bike, {{-0.76f, 0.93f, 0.975f, 0.06f}, {-0.68f, 0.9f, 0.96f, 0.085f}, {-0.54f, 0.87f, 0.93f, 0.095f}}, seat);
}

/// A pointed nose that reaches to `tip`, with the screen, the lamps and the mirrors.
void Nose(BikeDraft& bike, float tip) {
    Sketch& nose = bike.loose["Nose"];
    MeshBuilder& m = nose.main;
    // Each ring is the right half of a section, from the ridge down to the keel.
    const std::vector<Points> halves = {
        {{0.f, 0.95f, 0.64f}, {0.13f, 0.96f, 0.52f}, {0.22f, 0.87f, 0.47f}, {0.225f, 0.76f, 0.44f}, {0.f, 0.7f, 0.5f}},
        {{0.f, 0.9f, 0.76f}, {0.1f, 0.885f, 0.72f}, {0.19f, 0.83f, 0.67f}, {0.2f, 0.74f, 0.64f}, {0.f, 0.71f, 0.66f}},
        {{0.f, 0.8f, tip - 0.03f},
         {0.045f, 0.79f, tip - 0.05f},
         {0.12f, 0.775f, tip - 0.11f},
         {0.13f, 0.73f, tip - 0.12f},
         {0.f, 0.72f, tip - 0.08f}},
        {{0.f, 0.76f, tip},
         {0.02f, 0.757f, tip - 0.004f},
         {0.04f, 0.75f, tip - 0.015f},
         {0.04f, 0.74f, tip - 0.015f},
         {0.f, 0.735f, tip - 0.005f}}};
    // The rings are copied because the right halves are needed again below to place the lamps.
    std::vector<Points> rings = halves;
    for (Points& ring : rings)
        for (int i = 3; i > 0; --i) ring.push_back(ring[i] * Vec3(-1.f, 1.f, 1.f));
    Use(m, painted).Smooth(28.f).Loft(rings).Smooth();

    // A few millimetres outward, so that the dark socket does not lie in the same plane as the
    // painted skin and flicker against it.
    const Vec3 proud(0.002f, 0.005f, 0.004f);
    // The corners run round the patch: inner rear, outer rear, outer front, inner front. `within`
    // relies on this order, and the front pair moves with `tip`.
    const Points socket = {halves[1][1] + proud, halves[1][2] + proud, halves[2][2] + proud, halves[2][1] + proud};
    m.Mirrored([&] { Use(m, {Finish::Glossy, Ink}).Polygon(socket, Axis::Up); });
    // Finds a point of the socket from two shares: `across` from the inner to the outer edge,
    // `ahead` from rear to front. It adds `proud` a second time to lift the lamp off the socket.
    // With a tip of 0.93, within(0.55, 0.2) is about {0.141, 0.850, 0.731}. Shares between 0 and 1
    // keep a dark border round the lamp.
    const auto within = [&](float across, float ahead) {
        return Lerp(Lerp(socket[0], socket[1], across), Lerp(socket[3], socket[2], across), ahead) + proud;
    };
    LampPair(bike, nose, {within(0.55f, 0.2f), within(0.92f, 0.12f), within(0.9f, 0.9f), within(0.15f, 0.92f)});

    nose.fine.Use(Finish::Glass, Window.WithAlpha(0.72f));
    // These rows run from the left edge to the right and are not closed rings, hence Ends::Sheet.
    nose.fine.Loft({{{-0.1f, 0.89f, 0.72f},
                     {-0.05f, 0.9f, 0.75f},
                     {0.f, 0.905f, 0.76f},
                     {0.05f, 0.9f, 0.75f},
                     {0.1f, 0.89f, 0.72f}},
                    {{-0.13f, 0.94f, 0.58f},
                     {-0.08f, 0.99f, 0.62f},
                     {0.f, 1.01f, 0.63f},
                     {0.08f, 0.99f, 0.62f},
                     {0.13f, 0.94f, 0.58f}},
                    {{-0.135f, 0.96f, 0.5f},
                     {-0.09f, 1.05f, 0.49f},
                     {0.f, 1.08f, 0.49f},
                     {0.09f, 1.05f, 0.49f},
                     {0.135f, 0.96f, 0.5f}}},
                   Ends::Sheet);
    Screen(nose, {0.f, 0.95f, 0.52f}, {0.16f, 0.085f});
    Mirrors(nose, {0.15f, 0.9f, 0.6f}, {0.29f, 1.f, 0.56f}, {0.065f, 0.034f}, black);
}

/// A dark slot in the fairing, from its upper front corner.
void Gill(MeshBuilder& m, Vec3 corner, float length) {
    const auto at = [&](float y, float z) { return corner + Vec3(0.f, y, z); };
    m.Use(Finish::Glossy, Ink)
        .Slab({at(0.f, 0.f), at(-0.035f, -0.012f), at(-length * 0.4f, -length), at(-length * 0.3f, -length * 0.85f)});
}

}  // namespace

void DrawViper(BikeDraft& bike) {
    Chassis(bike, Spokes::Straight, 6, black);
    TankAndSeat(bike, Rubber);
    Nose(bike, 0.93f);

    Sketch& fairing = bike.loose["Fairing"];
    MeshBuilder& m = fairing.main;
    DecalPanel(m, [&] {
        // The last argument lets the sides swell 4.5 cm beyond the outline, from x 0.18 to 0.225.
        // The gills below, at 0.228, clear that by 3 mm.
        m.Slab({{0.18f, 0.8f, 0.44f},
                {0.18f, 0.76f, 0.68f},
                {0.18f, 0.63f, 0.5f},
                {0.18f, 0.46f, 0.37f},
                {0.18f, 0.33f, 0.33f},
                {0.18f, 0.33f, 0.1f},
                {0.18f, 0.52f, 0.14f},
                {0.18f, 0.7f, 0.04f}},
               0.045f, 0.045f);
    });
    Use(m, black).Slab({{0.16f, 0.35f, 0.34f},
                        {0.08f, 0.15f, 0.38f},
                        {0.09f, 0.14f, -0.34f},
                        {0.14f, 0.23f, -0.26f},
                        {0.16f, 0.31f, 0.f}},
                       0.03f, 0.025f);
    for (const float drop : {0.f, 0.07f}) Gill(fairing.fine, {0.228f, 0.71f - drop, 0.44f - drop}, 0.2f);

    MeshBuilder& tail = bike.loose["Tail"].main;
    DecalPanel(tail, [&] {
        tail.Slab({{0.03f, 1.f, -0.99f},
                   {0.07f, 0.96f, -0.76f},
                   {0.1f, 0.89f, -0.52f},
                   {0.12f, 0.77f, -0.42f},
                   {0.11f, 0.72f, -0.3f},
                   {0.09f, 0.77f, -0.62f},
                   {0.04f, 0.93f, -0.96f}},
                  0.028f, 0.04f);
    });
    Silencer(bike, bike.loose["Exhaust"], {0.17f, 0.25f, -0.28f}, {0.23f, 0.53f, -0.84f}, 0.07f, alloy, black);
    // Has to come before TailLamp, which is told only the size. The lamp stands 1 cm behind the
    // tail's end at z -0.99.
    bike.layout.tailLamp = {0.f, 0.955f, -1.f};
    TailLamp(bike, {0.11f, 0.04f});
    NumberPlate(bike, {0.f, 0.89f, -0.86f}, {0.f, 0.75f, -1.05f});
}

void DrawComet(BikeDraft& bike) {
    Chassis(bike, Spokes::Forked, 5, alloy);
    TankAndSeat(bike, Color::Hex(0xA3161F));
    Nose(bike, 0.99f);

    Sketch& fairing = bike.loose["Fairing"];
    MeshBuilder& m = fairing.main;
    DecalPanel(m, [&] {
        m.Slab({{0.185f, 0.8f, 0.44f},
                {0.185f, 0.76f, 0.72f},
                {0.185f, 0.66f, 0.56f},
                {0.185f, 0.5f, 0.39f},
                {0.185f, 0.28f, 0.35f},
                {0.185f, 0.28f, -0.2f},
                {0.185f, 0.46f, -0.04f},
                {0.185f, 0.6f, 0.02f},
                {0.185f, 0.74f, -0.06f}},
               0.05f, 0.045f);
    });
    m.Use(Finish::Glossy, Red)
        .Slab({{0.18f, 0.28f, 0.35f}, {0.08f, 0.13f, 0.4f}, {0.09f, 0.13f, -0.38f}, {0.17f, 0.28f, -0.28f}}, 0.03f,
              0.02f);
    // Each slot sits lower and further back by half as much: y 0.58, 0.52 and 0.46 at z 0.32, 0.29
    // and 0.26.
    for (const float drop : {0.f, 0.06f, 0.12f}) Gill(fairing.fine, {0.233f, 0.58f - drop, 0.32f - drop * 0.5f}, 0.19f);
    MeshBuilder& wings = fairing.fine;
    wings.Mirrored([&] {
        Use(wings, black);
        // Two blades 12 mm thick, their outlines given as x and z. They start at x 0.2, inside the
        // fairing's side at 0.23, so no gap shows at the root.
        for (const float y : {0.68f, 0.74f})
            wings.Prism({{0.2f, 0.68f}, {0.34f, 0.56f}, {0.34f, 0.46f}, {0.2f, 0.48f}}, y, y + 0.012f);
        // Moves the origin to the blades' outer ends, where x 0.005 gives a plate 1 cm thick. It
        // spans y 0.675 to 0.775 and so covers both blades.
        const auto tip = wings.At({0.34f, 0.f, 0.f});
        wings.Slab({{0.005f, 0.775f, 0.42f}, {0.005f, 0.75f, 0.56f}, {0.005f, 0.675f, 0.6f}, {0.005f, 0.675f, 0.47f}});
    });

    MeshBuilder& tail = bike.loose["Tail"].main;
    DecalPanel(tail, [&] {
        tail.Slab({{0.07f, 1.04f, -1.02f},
                   {0.07f, 1.03f, -0.84f},
                   {0.08f, 0.95f, -0.76f},
                   {0.1f, 0.89f, -0.52f},
                   {0.12f, 0.77f, -0.42f},
                   {0.11f, 0.72f, -0.3f},
                   {0.11f, 0.78f, -0.62f},
                   {0.08f, 0.94f, -0.97f}},
                  0.028f, 0.04f);
    });
    Sketch& exhaust = bike.loose["Exhaust"];
    // `side` flips the sign of x, giving one pipe and silencer on the left and one on the right.
    // Each pipe ends at z -0.58, 3 cm inside its silencer.
    for (const float side : {-1.f, 1.f}) {
        Pipe(exhaust.fine,
             {{side * 0.12f, 0.42f, -0.3f}, {side * 0.14f, 0.62f, -0.38f}, {side * 0.085f, 0.72f, -0.58f}}, 0.022f,
             {Finish::Metal, Bronze});
        Silencer(bike, exhaust, {side * 0.085f, 0.71f, -0.55f}, {side * 0.08f, 0.87f, -1.f}, 0.055f, alloy, black);
    }
    bike.layout.tailLamp = {0.f, 0.995f, -1.035f};
    TailLamp(bike, {0.18f, 0.035f});
}

}  // namespace Content
