/*
 * Draws the supports of a track and the hoops, balloons and towers used round it. The three
 * support functions choose sections through Spaced and place their parts relative to each one, so
 * these follow the deck's width and height. Only trestles also add to the solid mesh; balloons and
 * piles are just drawn.
 */
#include "content/levels/course/Rigging.h"

namespace Content {
namespace {

constexpr float SeaBed = -6.f;  ///< metres

/// Every `spacing`th section of a run, spread so that both of its ends are held.
std::vector<DeckSection> Spaced(std::span<const DeckSection> run, size_t spacing) {
    // Picks run from the second section to the last but one. With 60 sections and a spacing of 28,
    // `last` is 57 and `count` 2, giving 1, 29 and 58. The count rounds down, so picks can lie
    // further apart than `spacing`. A run needs at least three sections, or the subtraction wraps
    // round.
    const size_t last = run.size() - 3, count = std::max<size_t>(last / spacing, 1);
    std::vector<DeckSection> chosen;
    for (size_t i = 0; i <= count; ++i) chosen.push_back(run[1 + i * last / count]);
    return chosen;
}

}  // namespace

void AddHoop(MeshBuilder& shown, Vec3 centre, Quat rotation, float radius, Color color) {
    const auto placed = shown.At(centre, EulerAngles(rotation));
    // Tips the ring, which is built round the up axis, so that its axis points forward. It applies
    // inside the first transform, so the order of the two matters.
    const auto upright = shown.At({}, {90.f, 0.f, 0.f});
    shown.Use(Finish::Glow, color).Torus(radius, 0.1f + radius * 0.02f, 32, 5);
    shown.Use(Finish::Matte, Palette::White).Around(Axis::Up, 12, [&] {
        shown.Box({radius, 0.f, 0.f}, Vec3{0.3f + radius * 0.05f});
    });
}

void AddBalloon(MeshBuilder& shown, Vec3 neck, float radius, Color color) {
    // Distance from the axis and height above the neck, in units of the radius: at 6 m the balloon
    // is 13.8 m tall. The last point lies on the axis, which closes the crown.
    static const Outline gore = {{0.14f, 0.f},   {0.5f, 0.42f},  {0.88f, 0.9f}, {1.f, 1.35f},
                                 {0.88f, 1.82f}, {0.52f, 2.17f}, {0.f, 2.3f}};
    // An even number, so that white and colour still alternate where the last gore meets the
    // first.
    constexpr int gores = 12;
    const auto placed = shown.At(neck, {}, Vec3{radius});
    for (int i = 0; i < gores; ++i) {
        const Quat left = Euler(0.f, 360.f * float(i + 1) / gores, 0.f),
                   right = Euler(0.f, 360.f * float(i) / gores, 0.f);
        shown.Use(Finish::Matte, i % 2 ? color : Palette::White);
        for (size_t k = 1; k < gore.size(); ++k) {
            const Vec3 low{0.f, gore[k - 1].y, gore[k - 1].x}, high{0.f, gore[k].y, gore[k].x};
            shown.Quad(left * low, left * high, right * high, right * low);
        }
    }
    shown.Tint(Palette::Leather).Cone({0.f, -0.12f, 0.f}, {0.f, 0.02f, 0.f}, 0.08f, 0.16f);
}

void AddTower(MeshBuilder& shown, Vec3 top, float heading, Vec2 size, Color color) {
    const auto placed = shown.At(Flat(top), {0.f, heading, 0.f});
    const Vec2 half = size / 2.f;
    // About 4 m each: a 13 m tower gets three storeys of 4.33 m. The minimum of one also keeps the
    // divisions below from dividing by zero.
    const int storeys = std::max(RoundToInt(top.y / 4.f), 1);
    // Draws two legs and the bracing of two faces, then repeats them half a turn round for the
    // other two.
    shown.Use(Finish::Matte, color).Around(Axis::Up, 2, [&] {
        for (const float x : {-half.x, half.x}) shown.Beam({x, 0.f, half.y}, {x, top.y, half.y}, Vec2{0.25f});
        for (int i = 0; i < storeys; ++i) {
            const float low = top.y * float(i) / float(storeys), high = top.y * float(i + 1) / float(storeys);
            // Swapping sides at each storey starts a brace where the one below ended, which makes
            // a continuous zigzag.
            const float x = i % 2 ? half.x : -half.x;
            shown.Beam({x, low, half.y}, {-x, high, half.y}, Vec2{0.14f});
            shown.Beam({half.x, low, half.y}, {half.x, high, -half.y}, Vec2{0.14f});
        }
    });
}

void HangFromBalloons(MeshBuilder& shown, std::span<const DeckSection> run, const DeckColors& colors) {
    const Color paints[] = {colors.accent, Palette::Yellow, Palette::Teal, Palette::Pink, Palette::Blue};
    // Seeding with the run's length gives the same run the same numbers at each build.
    RandomStream variety(run.size());
    for (const DeckSection& section : Spaced(run, 28)) {
        // 9 m beyond the edge leaves at least 2 m between the deck and the widest balloon, whose
        // radius is 7 m.
        const float reach = section.width / 2.f + 9.f;
        shown.Use(Finish::Matte, Palette::Slate)
            .Beam(section.At(-reach, -0.9f), section.At(reach, -0.9f), {0.9f, 0.7f});
        for (const float side : {-1.f, 1.f}) {
            const Vec3 anchor = section.At(side * reach, -0.9f);
            const Vec3 neck = anchor + Axis::Up * variety.Range(7.f, 14.f);
            shown.Use(Finish::Matte, Palette::Charcoal).Rod(anchor, neck, 0.07f, 4);
            AddBalloon(shown, neck, variety.Range(5.f, 7.f), variety.Pick(paints));
        }
    }
}

void StandOnPiles(MeshBuilder& shown, std::span<const DeckSection> run) {
    for (const DeckSection& section : Spaced(run, 7)) {
        const float reach = section.width / 2.f + 1.f;
        shown.Use(Finish::Matte, Palette::Concrete)
            .Beam(section.At(-reach, -1.f), section.At(reach, -1.f), {1.4f, 0.9f});
        for (const float side : {-1.f, 1.f}) {
            const Vec3 head = section.At(side * reach, 0.9f);
            // Uses the head's own x and z at the bottom, so the pile stays vertical where the deck
            // slopes.
            shown.Use(Finish::Matte, Palette::Concrete).Rod({head.x, SeaBed, head.z}, head, 0.55f);
            shown.Use(Finish::Glow, Palette::AmberLight).Ball(head + Axis::Up * 0.2f, 0.35f, 6);
        }
    }
}

void StandOnTrestles(MeshBuilder& shown, MeshBuilder& solid, std::span<const DeckSection> run) {
    for (const DeckSection& section : Spaced(run, 5)) {
        const Vec3 top = section.At(0.f, -0.8f);
        // Where the deck is this close to the ground there is no height for a tower.
        if (top.y < 1.f) continue;
        const float reach = section.width * 0.4f;
        AddTower(shown, top, EulerAngles(section.rotation).y, {reach * 2.f, 1.6f}, Palette::Yellow);
        // Two plain rods stand in for the lattice in collisions, one under each side of the tower.
        for (const Vec3& head : {section.At(-reach, -0.8f), section.At(reach, -0.8f)})
            solid.Rod(Flat(head), head, 0.6f, 4);
    }
}

}  // namespace Content
