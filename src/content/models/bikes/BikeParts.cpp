/*
 * Draws the parts that the bike designs share, from forks and engines to lamps and the number
 * plate. Coarse shapes go to a sketch's `main` and small ones to its `fine`, in the coordinates of
 * the standing bike. Many parts read the draft's layout and wheel styles, so a design has to set
 * these first; the engines and silencers also write back to the layout. Transforms such as
 * `placed` act until the end of their scope, on the one builder they came from.
 */
#include "content/models/bikes/BikeParts.h"

namespace Content::BikeParts {
namespace {

using namespace Palette;

constexpr Color unlitLens = Color::Hex(0xD9E6F0);
constexpr Color unlitTailLens = Color::Hex(0xB5141C);

// Moves a point sideways to a given x, so that points of the layout's centre line can serve for a
// leg or an axle end.
Vec3 Across(Vec3 point, float x) {
    return {x, point.y, point.z};
}

/// A drum that lies across the bike.
void Drum(MeshBuilder& m, Vec3 centre, float radius, float halfWidth, int sides = 12) {
    // Turned by 90 degrees, the axis of the revolved profile runs along x. The edges are bevelled
    // by 0.18 of the radius, so `halfWidth` has to exceed that.
    const auto lying = m.At(centre, {0.f, 0.f, 90.f});
    const float rim = radius * 0.8f, side = halfWidth - radius * 0.18f;
    m.Smooth(35.f).Revolve(
        {{0.f, -halfWidth}, {rim, -halfWidth}, {radius, -side}, {radius, side}, {rim, halfWidth}, {0.f, halfWidth}},
        sides);
    // Back to the default smoothing, which the caller's next shapes rely on.
    m.Smooth();
}

void Crankcase(Sketch& on, Vec3 crank, float halfWidth, Surface covers) {
    const float w = halfWidth;
    Use(on.main, {Finish::Glossy, Charcoal});
    const auto placed = on.main.At(crank);
    // The x of each corner is the half width there: the case narrows to 80% at the bottom.
    on.main.Slab({{w, 0.1f, 0.1f},
                  {w, -0.02f, 0.14f},
                  {w * 0.8f, -0.13f, 0.07f},
                  {w * 0.8f, -0.13f, -0.2f},
                  {w, -0.02f, -0.28f},
                  {w, 0.11f, -0.24f}},
                 0.025f, 0.015f);
    // The drums run through the whole case and show on both sides. `crank` is added by hand,
    // because `placed` moves only `main`. With a half width of 0.1 the large cover reaches 0.15
    // and its black cap 0.156.
    Drum(Use(on.fine, covers), crank + Vec3(0.f, -0.01f, -0.11f), 0.092f, w + 0.05f);
    Drum(on.fine, crank + Vec3(0.f, -0.005f, 0.045f), 0.058f, w + 0.04f, 10);
    Drum(Use(on.fine, black), crank + Vec3(0.f, -0.01f, -0.11f), 0.04f, w + 0.056f, 8);
}

/// An air-cooled barrel and head, leaning forward by `lean` degrees.
void FinnedCylinder(Sketch& on, Vec3 crank, float lean, float height, Surface fins, Surface head) {
    // Both builders need the same lean, or the fins would part from the barrel.
    const auto rough = on.main.At(crank, {lean, 0.f, 0.f});
    const auto close = on.fine.At(crank, {lean, 0.f, 0.f});
    on.main.Use(Finish::Glossy, Ink).Box({0.f, height / 2.f, 0.f}, {0.12f, height, 0.11f});
    Use(on.fine, head).Box({0.f, height, 0.f}, {0.17f, 0.06f, 0.15f}, 0.02f);
    Use(on.fine, fins);
    // The fins widen toward the head. A height of 0.3 gives 6 of them, from 0.115 to 0.245; one of
    // 0.34 gives 8.
    for (float y = 0.115f; y < height - 0.035f; y += 0.026f)
        on.fine.Prism(Circle(0.085f + y * 0.09f, 8), y, y + 0.011f);
}

void Caliper(MeshBuilder& m, Vec3 axle, float discRadius, float x) {
    // The turn swings local y backward and slightly up, so the caliper grips the disc's rear edge.
    const auto turned = m.At(Across(axle, x), {-78.f, 0.f, 0.f});
    m.Use(Finish::Glossy, Red).Box({0.f, discRadius - 0.015f, 0.f}, {0.04f, 0.05f, 0.1f}, 0.012f);
}

void Grip(MeshBuilder& m, Vec3 centre, Vec3 outward) {
    // `outward` must have length 1, for the offsets along it are metres.
    const Vec3 inner = centre - outward * 0.06f, outer = centre + outward * 0.06f;
    m.Use(Finish::Matte, Rubber).Rod(inner, outer, 0.019f, 6).Rod(inner - outward * 0.035f, inner, 0.027f, 6);
    Use(m, alloy).Rod(outer, outer + outward * 0.018f, 0.017f, 6);
    // The lever: it leaves the bar just inside the grip, then runs ahead of it and a little lower.
    const Vec3 ahead(0.f, -0.012f, 0.065f);
    m.Tube({inner - outward * 0.02f, inner + ahead, outer + ahead}, 0.007f, 4);
}

}  // namespace

void Fork(BikeDraft& bike, const ForkStyle& style) {
    const BikeLayout& layout = bike.layout;
    MeshBuilder &m = bike.steering.main, &fine = bike.steering.fine;
    // Where the upper and lower tubes meet, 42% of the way up from 0.32 m; about 0.57 m for a head
    // at 0.914.
    const float top = layout.steeringHeight, joint = Lerp(0.32f, top, 0.42f);
    const auto leg = [&](float height) { return Across(layout.OnFork(height), style.spread); };
    const float thick = 0.03f, thin = 0.021f;
    m.Mirrored([&] {
        // The tubes follow the steering axis through `OnFork`. An upside-down fork has its thick
        // tubes on top.
        Use(m, style.upper).Rod(leg(joint), leg(top + 0.03f), style.upsideDown ? thick : thin, 6);
        Use(m, style.lower).Rod(leg(0.29f), leg(joint), style.upsideDown ? thin : thick, 6);
    });
    fine.Mirrored([&] {
        Use(fine, black).Rod(leg(0.27f), leg(0.37f), 0.033f, 6).Rod(leg(joint - 0.01f), leg(joint + 0.02f), 0.034f, 6);
        // Leaves only this mirrored drawing; the clamps and the axle below still follow.
        if (!style.gaiters) return;
        fine.Use(Finish::Matte, Rubber);
        for (int i = 1; i <= 4; ++i) {
            // Each fold is 3 cm high and begins where the last one ended, from 2 to 14 cm above
            // the joint.
            const float height = joint + 0.03f * float(i);
            fine.Cone(leg(height - 0.01f), leg(height + 0.02f), 0.036f, 0.026f, 6);
        }
    });
    // The clamps hold both legs, just above the steering head and 15 cm below it, square to the
    // raked axis.
    for (const float height : {top + 0.01f, top - 0.15f}) {
        const auto clamp = fine.At(layout.OnFork(height), {-layout.rake, 0.f, 0.f});
        Use(fine, graphite).Box({}, {style.spread * 2.f + 0.07f, 0.03f, 0.085f}, 0.012f);
    }
    const Vec3 axle = layout.frontAxle();
    Use(fine, chrome).Rod(Across(axle, -style.spread - 0.04f), Across(axle, style.spread + 0.04f), 0.015f, 6);
    // Takes the disc's radius from the wheel style, so that caliper and disc fit each other.
    Caliper(fine, axle, bike.frontWheel.discRadius, 0.062f);
    if (bike.frontWheel.twinDiscs) Caliper(fine, axle, bike.frontWheel.discRadius, -0.062f);
}

void Handlebar(BikeDraft& bike, Points bend, Surface surface) {
    // `bend` must hold at least one point: its first is the foot, copied before the insertion
    // below can move the elements.
    const Vec3 grip = bike.layout.grip, foot = bend.front();
    const Vec3 outward = Normalized(Vec3(1.f, -0.06f, -0.16f));
    // Two points along `outward` keep the bar straight right through the grip, whatever bend comes
    // before it.
    bend.insert(bend.end(), {grip - outward * 0.11f, grip + outward * 0.05f});
    MeshBuilder &m = bike.steering.main, &fine = bike.steering.fine;
    m.Mirrored([&] { Use(m, surface).Tube(Rounded(bend, 0.04f, 1), 0.014f, 5); });
    fine.Mirrored([&] {
        Grip(fine, grip, outward);
        // A bar that starts on the centre line still gets two risers, 4 cm to each side.
        const float x = std::max(foot.x, 0.04f);
        Use(fine, graphite)
            .Rod(Across(bike.layout.steeringHead(), x), Across(foot, x) + Vec3(0.f, 0.018f, 0.f), 0.02f, 6);
    });
}

void Mirrors(Sketch& on, Vec3 foot, Vec3 glass, Vec2 halfSize, Surface surface) {
    MeshBuilder& m = on.fine;
    m.Mirrored([&] {
        Use(m, surface).Rod(foot, glass + Vec3(-halfSize.x * 0.5f, 0.f, 0.012f), 0.007f, 4);
        // Local y now points forward, so the bowl bulges away from the rider and the glass faces
        // back. The scale stretches the unit circle to the mirror's shape but leaves y in metres.
        const auto placed = m.At(glass, {90.f, -8.f, 0.f}, {halfSize.x, 1.f, halfSize.y});
        m.Cone({}, {0.f, 0.03f, 0.f}, 1.f, 0.55f, 12);
        // The glass shows a painted sky over a road.
        const auto half = [&](float from, Color color) {
            Points edge;
            for (const Vec2& p : Arc({}, 0.82f, from, from + 180.f, 6)) edge.emplace_back(p.x, -0.002f, p.y);
            m.Use(Finish::Glossy, color).Polygon(edge, Axis::Down);
        };
        // Local z points down after the turn, so the half that starts at 0 degrees is the lower
        // one, the road.
        half(0.f, Slate);
        half(180.f, Color::Hex(0xA9D2F5));
    });
}

void Dial(Sketch& on, Vec3 centre, float radius) {
    MeshBuilder& m = on.fine;
    // Scaled by the radius: all measures below are shares of it. The tilt leans the face back
    // toward the rider.
    const auto placed = m.At(centre, {-40.f, 0.f, 0.f}, Vec3(radius));
    Use(m, chrome).Cone({0.f, -1.f, 0.f}, {}, 0.75f, 1.f, 12);
    m.Use(Finish::Matte, Ink).Prism(Circle(0.86f, 12), 0.f, 0.03f);
    // Nine marks, of which those at 90 and 120 degrees are red. Marks and needle lie at rising
    // heights above the face, so that they don't flicker.
    for (float angle = -120.f; angle <= 120.f; angle += 30.f) {
        const auto mark = m.At({0.f, 0.05f, 0.f}, {0.f, angle, 0.f});
        m.Tint(angle > 80.f ? Red : White).Floor({0.f, 0.f, 0.66f}, {0.08f, 0.22f});
    }
    const auto needle = m.At({0.f, 0.07f, 0.f}, {0.f, -25.f, 0.f});
    m.Tint(Orange).Triangle({-0.08f, 0.f, -0.2f}, {0.f, 0.f, 0.75f}, {0.08f, 0.f, -0.2f});
}

void Screen(Sketch& on, Vec3 centre, Vec2 size) {
    constexpr int bars = 9;
    MeshBuilder& m = on.fine;
    const auto placed = m.At(centre, {45.f, 0.f, 0.f});
    Use(m, black).Box({}, {size.x, size.y, 0.025f}, 0.008f);
    // One millimetre proud of the casing's rear side, with an 11 mm border. From here on, widths
    // and heights are shares of the face.
    const auto face = m.At({0.f, 0.f, -0.0135f}, {}, {size - 0.022f, 1.f});
    m.Tint(Navy).Card({}, Vec2(1.f));
    for (int i = 0; i < bars; ++i) {
        // The bars grow with the square of their share: 0.15 for the first, 0.3 for the middle
        // one, 0.75 for the last. Half the height minus 0.38 sets them all on one base line.
        const float share = float(i) / (bars - 1), height = Lerp(0.15f, 0.75f, share * share);
        m.Tint(i < 7 ? CyanLight : RedLight)
            .Card({Lerp(-0.4f, 0.4f, share), height / 2.f - 0.38f, -0.001f}, {0.07f, height});
    }
    // Fits into the room above the low bars on the left.
    m.Tint(White).Card({-0.24f, 0.22f, -0.001f}, {0.38f, 0.22f});
}

void RoundLamp(BikeDraft& bike, Sketch& on, Vec3 centre, float radius, Surface bowl) {
    const Vec3 facing(90.f, 0.f, 0.f);
    const auto rough = on.main.At(centre, facing, Vec3(radius));
    const auto close = on.fine.At(centre, facing, Vec3(radius));
    // The lit lens goes to the bike's own builder, not to `on`. So `on` has to be the steering
    // sketch exactly when `layout.headLampSteers` is set, or lens and light would come apart.
    const auto lit = bike.headLight.At(centre, facing, Vec3(radius));
    Use(on.main, bowl).Revolve({{0.f, -1.4f}, {0.7f, -1.f}, {1.f, -0.1f}}, 10);
    on.main.Use(Finish::Glossy, unlitLens).Revolve({{1.f, -0.1f}, {0.f, 0.16f}}, 10);
    Use(on.fine, chrome).Revolve({{1.f, -0.25f}, {1.08f, -0.05f}, {0.88f, 0.06f}, {1.f, -0.25f}}, 14);
    // Bulges to 0.22 where the unlit lens ends at 0.16, and so covers it when shown.
    bike.headLight.Use(Finish::Glow, WarmLight).Revolve({{0.9f, 0.f}, {0.f, 0.22f}}, 10);
}

void LampPair(BikeDraft& bike, Sketch& on, const Points& lens) {
    on.main.Mirrored([&] { on.main.Use(Finish::Glossy, unlitLens).Polygon(lens, Axis::Forward); });
    // Shifts the lit lens a few millimetres up and forward, clear of the unlit one. There is no
    // shift in x, which keeps the pair symmetrical.
    const auto proud = bike.headLight.At({0.f, 0.002f, 0.004f});
    bike.headLight.Mirrored([&] { bike.headLight.Use(Finish::Glow, CoolLight).Polygon(lens, Axis::Forward); });
}

void Indicators(Sketch& on, Vec3 right) {
    Use(on.fine, black).Rod(Across(right, -right.x), right, 0.007f, 4);
    on.fine.Mirrored([&] { on.fine.Use(Finish::Glossy, AmberLight).Ball(right, {0.028f, 0.017f, 0.02f}, 6); });
}

void Fender(MeshBuilder& m, Vec3 axle, const FenderStyle& style) {
    // About one ring per 17 degrees, and at least three steps: an arc of 130 degrees gets 7 steps
    // and 8 rings.
    const int steps = std::max(int((style.to - style.from) / 17.f), 3);
    std::vector<Points> rings;
    for (int step = 0; step <= steps; ++step) {
        // Angles count from straight above the axle, positive toward the front.
        const Quat turn = Euler(Lerp(style.from, style.to, float(step) / float(steps)), 0.f, 0.f);
        const bool isTip = step == 0 || step == steps;
        // The first and last rings are narrower and have a shorter skirt, which rounds off the
        // tips.
        const float w = style.halfWidth * (isTip ? 0.72f : 1.f), r = style.radius;
        const float hem = r - style.skirt * (isTip ? 0.55f : 1.f) - 0.012f;
        Points& ring = rings.emplace_back();
        for (const Vec2& p : {Vec2(-w, hem),
                              {-w * 0.88f, r - 0.022f},
                              {-w * 0.4f, r},
                              {w * 0.4f, r},
                              {w * 0.88f, r - 0.022f},
                              {w, hem}})
            ring.push_back(axle + turn * Vec3(p, 0.f));
    }
    m.Smooth(60.f).Loft(rings).Smooth();
}

void SingleEngine(BikeDraft& bike, Vec3 crank, Surface covers) {
    // Overwrites the layout's default engine position, as the other engines do.
    bike.layout.engine = crank + Vec3(0.f, 0.15f, 0.f);
    Crankcase(bike.frame, crank, 0.1f, covers);
    FinnedCylinder(bike.frame, crank, 12.f, 0.3f, alloy, covers);
    Use(bike.frame.fine, alloy).Rod(crank + Vec3(0.f, 0.23f, -0.02f), crank + Vec3(0.f, 0.23f, -0.2f), 0.035f, 6);
}

void VeeEngine(BikeDraft& bike, Vec3 crank, Surface barrels) {
    bike.layout.engine = crank + Vec3(0.f, 0.15f, 0.f);
    Crankcase(bike.frame, crank, 0.11f, chrome);
    MeshBuilder& m = bike.frame.fine;
    // One cylinder leans back and one forward, 50 degrees apart, each with a thin tube along its
    // right side.
    for (const float lean : {-25.f, 25.f}) {
        FinnedCylinder(bike.frame, crank, lean, 0.34f, barrels, chrome);
        Use(m, chrome).Rod(crank + Vec3(0.115f, 0.f, 0.f), crank + Euler(lean, 0.f, 0.f) * Vec3(0.1f, 0.33f, 0.f),
                           0.011f, 5);
    }
    // Its centre is off to the right, so unlike the crankcase drums this one shows on that side
    // alone.
    Drum(Use(m, chrome), crank + Vec3(0.12f, 0.235f, 0.f), 0.075f, 0.04f);
}

void BlockEngine(BikeDraft& bike, Vec3 crank, float halfWidth, Surface covers) {
    bike.layout.engine = crank + Vec3(0.f, 0.15f, 0.f);
    MeshBuilder &m = bike.frame.main, &fine = bike.frame.fine;
    Crankcase(bike.frame, crank, halfWidth, covers);
    // Block, head and bands share this lean; the crankcase above is drawn before it and stays
    // level.
    const auto rough = m.At(crank, {22.f, 0.f, 0.f});
    const auto close = fine.At(crank, {22.f, 0.f, 0.f});
    Use(m, graphite).Box({0.f, 0.18f, 0.f}, {halfWidth * 2.f, 0.24f, 0.16f});
    Use(fine, covers).Box({0.f, 0.3f, 0.f}, {halfWidth * 2.f + 0.02f, 0.06f, 0.19f}, 0.02f);
    // Dark bands that stand 6 mm out of the block on each side and pass for gaps between fins.
    for (const float y : {0.14f, 0.18f, 0.22f})
        Use(fine, {Finish::Glossy, Ink}).Box({0.f, y, 0.f}, {halfWidth * 2.f + 0.012f, 0.012f, 0.13f});
    fine.Use(Finish::Matte, Ink).Box({0.f, 0.3f, 0.15f}, {halfWidth * 2.f + 0.04f, 0.24f, 0.035f});
}

void Pipe(MeshBuilder& m, const Points& path, float radius, Surface surface) {
    // The path gives only the corners; they are rounded here.
    Use(m, surface).Tube(Rounded(path, 0.08f, 3), radius, 6);
}

void Silencer(BikeDraft& bike, Sketch& on, Vec3 inlet, Vec3 mouth, float radius, Surface can, Surface cap) {
    // Every call adds a mouth to the layout, so a silencer is to be drawn once for each pipe that
    // blows.
    bike.layout.exhausts.push_back(mouth);
    // The cap takes the last 5 cm, so the can must be clearly longer than that. At 0.4 m it
    // reaches 88% of its radius at 0.12 and the full radius at 0.35.
    const float length = Distance(inlet, mouth), neck = length - 0.05f;
    const auto rough = on.main.Along(inlet, mouth);
    const auto close = on.fine.Along(inlet, mouth);
    Use(on.main, can)
        .Revolve({{0.f, 0.f}, {0.024f, 0.f}, {radius * 0.88f, length * 0.3f}, {radius, neck}, {0.f, neck}}, 8);
    Use(on.fine, cap)
        .Revolve(
            {{radius * 1.05f, neck - 0.02f}, {radius * 1.05f, neck + 0.01f}, {radius * 0.72f, length}, {0.f, length}},
            8);
    // A black disc 2 mm beyond the cap looks like the opening.
    on.fine.Use(Finish::Matte, Colors::Black).Prism(Circle(radius * 0.52f, 8), length, length + 0.002f);
}

void Swingarm(BikeDraft& bike, Vec3 pivot, float depth, Surface surface) {
    MeshBuilder &m = bike.frame.main, &fine = bike.frame.fine;
    const Vec3 axle = bike.layout.rearAxle();
    // Clears the rear tyre by 35 mm from its side to the arm's middle, so the wheel's width must
    // be set before.
    const float x = bike.rearWheel.width / 2.f + 0.035f;
    m.Mirrored([&] {
        const auto side = m.At({x, 0.f, 0.f});
        const auto at = [&](float share, float rise) {
            // Unclamped, because the arm runs on to a share of 1.1, a tenth of its length past the
            // axle. The x of 0.018 is half the arm's thickness.
            return Across(LerpUnclamped(pivot, axle, share), 0.018f) + Vec3(0.f, rise, 0.f);
        };
        Use(m, surface)
            .Slab({at(0.f, -depth * 0.4f), at(0.f, depth * 0.4f), at(0.35f, depth * 0.7f), at(1.1f, 0.022f),
                   at(1.1f, -0.022f), at(0.45f, -depth * 0.25f)});
    });
    Use(fine, chrome).Rod(Across(axle, -x - 0.03f), Across(axle, x + 0.03f), 0.017f, 6);
    Use(fine, {Finish::Metal, Steel});
    // The upper and lower run of the chain, on the left; they close in from 0.108 m off the axle's
    // height to 0.05 m at the front.
    for (const float side : {-1.f, 1.f})
        fine.Beam(Vec3(-0.1f, axle.y + side * 0.108f, axle.z), Vec3(-0.1f, pivot.y + side * 0.05f, pivot.z + 0.08f),
                  {0.014f, 0.014f});
}

void Shock(Sketch& on, Vec3 bottom, Vec3 top, float radius, Surface spring) {
    constexpr int turns = 6, pointsPerTurn = 5;
    MeshBuilder& m = on.fine;
    Use(m, alloy).Rod(bottom, top, radius * 0.5f, 6);
    const auto along = m.Along(bottom, top);
    Points coil;
    // Six turns of five points each, 72 degrees apart, and one more point to finish the last turn.
    // The coil fills the shock from 20% to 90% of its length.
    for (int i = 0; i <= turns * pointsPerTurn; ++i) {
        const float height = Distance(bottom, top) * Lerp(0.2f, 0.9f, float(i) / float(turns * pointsPerTurn));
        coil.push_back(Euler(0.f, 360.f * float(i) / pointsPerTurn, 0.f) * Vec3(radius, height, 0.f));
    }
    Use(m, spring).Tube(coil, radius * 0.27f, 3);
}

void Pegs(BikeDraft& bike) {
    MeshBuilder& m = bike.frame.fine;
    m.Mirrored([&] {
        for (const Vec3& sole : {bike.layout.peg, bike.layout.passengerPeg}) {
            // The layout gives the sole's height, so the peg's axis lies 15 mm lower, about its
            // own radius.
            const Vec3 peg = sole - Vec3(0.f, 0.015f, 0.f), root = Across(peg, peg.x - 0.06f);
            Use(m, alloy).Rod(root, Across(peg, peg.x + 0.05f), 0.014f, 6);
            Use(m, black).Beam(root, {0.1f, peg.y + 0.1f, Lerp(peg.z, -0.1f, 0.3f)}, {0.014f, 0.035f});
        }
    });
}

void Saddle(BikeDraft& bike, const std::vector<Station>& stations, Color color) {
    // Under "Seat" among the loose parts, so a wreck sheds it. The entry is made at first use, and
    // further calls add to it.
    bike.loose["Seat"].main.Use(Finish::Matte, color).Hull(stations, 3.4f, 10);
}

void FillerCap(Sketch& on, Vec3 centre) {
    Use(on.fine, chrome).Cone(centre - Vec3(0.f, 0.02f, 0.f), centre + Vec3(0.f, 0.012f, 0.f), 0.045f, 0.036f, 10);
}

void TailLamp(BikeDraft& bike, Vec2 size) {
    // The boxes are 6 cm deep, so half of that forward puts the rear face at `layout.tailLamp`.
    const Vec3 centre = bike.layout.tailLamp + Vec3(0.f, 0.f, 0.03f);
    bike.frame.main.Use(Finish::Glossy, unlitTailLens).Box(centre, {size, 0.06f}, 0.012f);
    // The lamp is a nest of boxes: the lit lens is 3 mm larger than the unlit one and the brake
    // light 10 mm, so each hides those within.
    bike.tailLight.Use(Finish::Glow, RedLight.Shaded(0.88f)).Box(centre, {size + 0.003f, 0.063f}, 0.012f);
    bike.brakeLight.Use(Finish::Glow, Color::Hex(0xFF5A48)).Box(centre, {size + 0.01f, 0.07f}, 0.012f);
}

void NumberPlate(BikeDraft& bike, Vec3 hangsFrom, Vec3 centre) {
    MeshBuilder& m = bike.frame.fine;
    Use(m, black).Beam(hangsFrom, centre + Vec3(0.f, 0.03f, 0.025f), {0.06f, 0.018f});
    // Drawn before the tilt below is set, so that the indicators stay level.
    Indicators(bike.frame, centre + Vec3(0.12f, 0.075f, 0.045f));
    const auto placed = m.At(centre, {22.f, 0.f, 0.f});
    Use(m, black).Box({}, {0.16f, 0.105f, 0.008f});
    // The plate's rear side is at -0.004; the white face and then the marks each lie a millimetre
    // further out.
    m.Use(Finish::Matte, White).Card({0.f, 0.f, -0.005f}, {0.145f, 0.09f}).Tint(Navy);
    for (const float x : {-0.048f, -0.02f, 0.02f, 0.048f}) m.Card({x, -0.008f, -0.006f}, {0.018f, 0.042f});
    m.Tint(Orange).Card({0.f, 0.032f, -0.006f}, {0.145f, 0.014f});
}

}  // namespace Content::BikeParts
