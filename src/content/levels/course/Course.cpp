/*
 * Turns chained calls into a raised track with its route, gates and pick-ups. A pen holds the
 * current place, direction, width and flags; Advance moves it and stores a copy after each step in
 * the newest run, and Leap opens another run beyond its gap. Walls, hoops and sign brackets enter
 * the shared mesh builders at once, while the deck and its supports wait for Build, so Build comes
 * last. Start makes the route, so it has to precede Limit.
 */
#include "content/levels/course/Course.h"

#include "content/levels/course/Rigging.h"
#include "content/models/kit/Model.h"
#include "content/models/props/PropModels.h"
#include "engine/physics/Collider.h"
#include "kits/minimap/MinimapMarker.h"

namespace Content {
namespace {

constexpr float SectionLength = 4.f;    ///< metres at most
constexpr float SharpestKink = 2.5f;    ///< degrees between two sections
constexpr float RouteSpacing = 7.f;     ///< metres at least
constexpr float SignSpacing = 45.f;     ///< metres round a bend
constexpr float FinishHeight = 120.f;   ///< metres
constexpr float FallZoneSize = 120.f;   ///< metres
constexpr float FallZoneGap = 6.f;      ///< metres below the lowest track near it
constexpr size_t FallZoneSpacing = 12;  ///< sections
constexpr size_t PointsForEachDot = 3;

}  // namespace

Course::Course(SceneObject& parent, Vec3 start, float startHeading, float width, DeckColors deckColors)
    : root(parent), colors(deckColors), pen{start, {}, width, true} {
    Aim(startHeading, 0.f);
    // Follows the aiming, since the first section is a copy of the pen, rotation included.
    runs = {{pen}};
}

void Course::Aim(float newHeading, float newSlope) {
    heading = newHeading;
    slope = newSlope;
    pen.rotation = Euler(-slope, heading, 0.f);
}

void Course::Advance(float length, float turn, float climb, float widen) {
    // The stricter limit sets the count: 31.4 m through 30 degrees needs 8 sections by length but
    // 12 by angle, so 12 are laid. No length and no bend give no steps, and then even a change of
    // width is dropped.
    const int steps = CeilToInt(std::max(length / SectionLength, (std::abs(turn) + std::abs(climb)) / SharpestKink));
    const float share = 1.f / float(steps);
    for (int step = 0; step < steps; ++step) {
        // The angle halfway through the step is the direction of the arc's chord; the angle at
        // either end would push the track off its curve. The stored section gets the angle at the
        // step's end.
        const Quat chord = Euler(-slope - climb * share / 2.f, heading + turn * share / 2.f, 0.f);
        pen.position += chord * Axis::Forward * (length * share);
        pen.width += widen * share;
        Aim(heading + turn * share, slope + climb * share);
        runs.back().push_back(pen);
        MarkRoute();
    }
}

void Course::MarkRoute() {
    // Before Start there is no route, so the track behind the start stays unmarked.
    if (!route) return;
    const auto& points = route->transform().children();
    if (!points.empty() && Distance(points.back()->localPosition(), pen.At(lane)) < RouteSpacing) return;
    SceneObject& point = route->AddChild("Point", pen.At(lane));
    // The minimap's picture knows only the city, so dots trace the course.
    if (points.size() % PointsForEachDot != 0) return;
    auto& dot = point.AddComponent<MinimapMarker>();
    dot.kind = MinimapMarker::Kind::Dot;
    dot.color = colors.light;
    dot.size = 12.f;
}

Course& Course::Straight(float length) {
    Advance(length, 0.f, 0.f, 0.f);
    return *this;
}

// The radius is that of the deck's middle. 90 degrees at 60 m are 94.2 m, laid as three parts of
// 30 degrees with a sign at the end of each.
Course& Course::Turn(float degrees, float radius) {
    const float length = std::abs(degrees) * DegToRad * radius;
    const int signs = CeilToInt(length / SignSpacing);
    for (int i = 0; i < signs; ++i) {
        Advance(length / float(signs), degrees / float(signs), 0.f, 0.f);
        // On the outside of the bend, and turned toward whoever is coming round it.
        const Vec3 foot = pen.At(-Sign(degrees) * (pen.width / 2.f + 2.4f), -0.2f);
        shown.Use(Content::Finish::Matte, Palette::Slate).Beam(pen.At(0.f, -0.6f), foot, {0.5f, 0.4f});
        const float facing = heading - Sign(degrees) * 25.f + (degrees < 0.f ? 180.f : 0.f);
        Model(GetPropModel(Prop::TurnSign))
            .DrawWithin(260.f)
            .AddTo(root.AddChild("Sign", foot, Euler(0.f, facing, 0.f)));
    }
    return *this;
}

// `degrees` is the slope to end at, not the change: going from -6 to 12 at a radius of 85 m bends
// by 18 degrees over 26.7 m.
Course& Course::Slope(float degrees, float radius) {
    Advance(std::abs(degrees - slope) * DegToRad * radius, 0.f, degrees - slope, 0.f);
    return *this;
}

Course& Course::Taper(float width, float length) {
    Advance(length, 0.f, 0.f, width - pen.width);
    return *this;
}

Course& Course::Rails(bool on) {
    pen.hasRails = on;
    return *this;
}

// Sections copy the flag as they are laid, so it is cleared before the next piece. The pen is left
// climbing at `degrees`.
Course& Course::Kicker(float degrees, float radius) {
    pen.isKicker = true;
    Slope(degrees, radius).Straight(6.f);
    pen.isKicker = false;
    return *this;
}

Course& Course::Leap(const Jump& jump) {
    Kicker(jump.kick, jump.radius);
    const Vec3 lip = pen.position;
    // Levelled so that the gap runs horizontally and the rise vertically, not along the kicker.
    // The lip is already stored with its slope.
    Aim(heading, 0.f);
    // With a 30 m gap and a 12 degree kick, the kicker's line would be 3.19 m up at mid-gap; 0.6
    // of that plus 1 puts the hoop 2.91 m above the lip.
    const float hoopHeight = jump.gap * 0.5f * std::tan(jump.kick * DegToRad) * 0.6f + 1.f;
    if (jump.gap > 25.f)
        AddHoop(shown, pen.At(0.f, hoopHeight, jump.gap / 2.f), pen.rotation, pen.width * 0.75f, colors.light);

    pen.position = lip + pen.rotation * Vec3{0.f, jump.rise, jump.gap};
    pen.width *= jump.spread;
    Aim(heading, jump.landing);
    runs.push_back({pen});
    return *this;
}

void Course::AddWall() {
    const Vec3 left = pen.At(-pen.width / 2.f, 1.f), right = pen.At(pen.width / 2.f, 1.f);
    shown.Use(Content::Finish::Matte, colors.accent).Beam(left, right, {0.6f, 2.f}, 0.1f);
    solid.Beam(left, right, {0.6f, 2.f});
}

/// What the legs of a gate stand on, beside the deck.
void Course::AddOutriggers() {
    const float reach = pen.width / 2.f + 1.4f;
    shown.Use(Content::Finish::Matte, Palette::Slate).Beam(pen.At(-reach, -0.43f), pen.At(reach, -0.43f), {1.8f, 0.8f});
}

// The rider starts 16 m ahead of the wall and 4 m short of the gate. The route's first point falls
// on the start.
Course& Course::Start(GameMode mode) {
    AddWall();
    Straight(16.f);
    MakeLevel(root, mode, pen.At(0.f, 0.1f), pen.rotation);
    route = root.AddChild("Route");
    MarkRoute();
    Straight(4.f);
    AddOutriggers();
    AddStartGate(root, pen.position, pen.rotation, pen.width);
    return Straight(4.f);
}

Course& Course::Checkpoint() {
    AddOutriggers();
    CheckPoint& point = AddCheckPoint(root, pen.position, pen.rotation, pen.width);
    // Checkpoints are chained in the order of the calls.
    if (lastCheckpoint) lastCheckpoint->activeNextPoint = point;
    lastCheckpoint = point;
    return *this;
}

Course& Course::Finish(float runOut) {
    AddOutriggers();
    // A fast bike comes off the last kicker far above the gate, and may have drifted wide of it.
    BoxCollider& line = *AddFinish(root, pen.position, pen.rotation, pen.width).GetComponent<BoxCollider>();
    line.size = {pen.width * 2.f, FinishHeight, line.size.z};
    // Half the height keeps the box's foot at the gate, so it spans 0 to 120 m above it.
    line.center.y = FinishHeight / 2.f;
    Rails(true).Straight(runOut);
    AddWall();
    return *this;
}

Course& Course::Nitro() {
    AddNitro(root, pen.At(lane));
    return *this;
}

Course& Course::Cash() {
    for (int i = 0; i < 3; ++i) AddCash(root, Straight(8.f).pen.At(lane));
    return *this;
}

Course& Course::Put(const Placer& place) {
    place(root, pen);
    return *this;
}

Course& Course::Lane(float across) {
    lane = across;
    return *this;
}

Course& Course::Limit(int kmh) {
    route->AddChild(fmt::format("Slow {}", kmh), pen.At(lane, 0.f, 0.5f));
    return *this;
}

/// Zones that follow the track down, so that a fall from the top is as short as one from the bottom.
void Course::AddFallZones() {
    std::vector<Vec3> track;
    for (const auto& run : runs)
        for (const DeckSection& section : run) track.push_back(section.position);

    const auto lowestNear = [&](Vec3 point, float reach) {
        float lowest = Infinity;
        for (const Vec3& other : track)
            if (Length(Flat(other - point)) < reach) lowest = std::min(lowest, other.y);
        return lowest;
    };
    for (size_t i = 0; i < track.size(); i += FallZoneSpacing) {
        // The corner of a 120 m square is about 85 m from its middle, so a reach of 96 m takes in
        // all the track above the zone.
        const float top = lowestNear(track[i], FallZoneSize * 0.8f) - FallZoneGap;
        AddFallZone(root, {track[i].x, top, track[i].z}, Vec2{FallZoneSize});
    }
    // An infinite reach finds the lowest point of the whole course. The extra 2 m keep this wide
    // zone beneath the others.
    AddFallZone(root, {track[0].x, lowestNear({}, Infinity) - FallZoneGap - 2.f, track[0].z}, Vec2{5000.f});
}

void Course::Build(Supports supports) {
    for (const auto& run : runs) {
        AddDeck(shown, solid, run, colors);
        switch (supports) {
            case Supports::Balloons: HangFromBalloons(shown, run, colors); break;
            case Supports::Piles: StandOnPiles(shown, run); break;
            case Supports::Trestles: StandOnTrestles(shown, solid, run); break;
        }
    }
    if (supports != Supports::Trestles) AddFallZones();
    // The collision mesh is made after the loop because decks and trestles still add to `solid`
    // there.
    Model(shown).AddTo(root.AddChild("Track")).AddComponent<MeshCollider>().mesh = CollisionMesh::Create(solid.Data());
}

}  // namespace Content
