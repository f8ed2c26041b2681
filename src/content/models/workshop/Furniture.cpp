/*
 * Draws the furniture of the workshop from boxes, rods and cards, adding each piece to a builder
 * that the caller has already placed at a wall. Most of the bulk goes through one helper that
 * rests a box on a height and against z = 0, so depth is always toward -z. A piece chooses its
 * finish once and then mostly changes only the tint, which makes the order of calls within it
 * matter. Flat details float a few millimetres in front of the surface they lie on so that the two
 * do not fight for the same depth.
 */
#include "content/models/workshop/Furniture.h"

namespace Content::Furniture {
namespace {

using namespace Palette;

/// A box that stands on height `bottom` and against the wall.
void Cabinet(MeshBuilder& m, float x, float bottom, Vec3 size, float bevel = 0.f) {
    // Box takes a centre and full sizes, hence the halves. The bench top, 0.09 thick on 0.88, gets
    // its centre at 0.925 and its upper face at 0.97, where the things on the bench stand.
    m.Box({x, bottom + size.y / 2.f, -size.z / 2.f}, size, bevel);
}

void Spanner(MeshBuilder& m, Vec3 top, float length) {
    // The outline is one unit long and hangs from its origin, so the scale sets length, width and
    // thickness together: at 0.28 the spanner is about 11 mm thick.
    const auto hung = m.At(top, {}, Vec3(length));
    m.Extrude({{-0.05f, 0.f},
               {-0.13f, -0.1f},
               {-0.05f, -0.24f},
               {-0.04f, -0.85f},
               {-0.09f, -0.93f},
               {0.f, -1.f},
               {0.09f, -0.93f},
               {0.04f, -0.85f},
               {0.05f, -0.24f},
               {0.13f, -0.1f},
               {0.05f, 0.f},
               {0.05f, -0.12f},
               {-0.05f, -0.12f}},
              0.04f);
}

void ToolBoard(MeshBuilder& m) {
    m.Use(Finish::Matte, Color::Hex(0x2F5560));
    Cabinet(m, 0.f, 1.15f, {3.f, 1.15f, 0.05f});
    // Lengths grow from 0.28 to 0.52 below a common height of 2.15, so the longest ends at 1.63,
    // just above the screwdriver handles, which reach 1.595.
    for (int i = 0; i < 7; ++i)
        Spanner(m.Tint(Chrome), {-1.35f + 0.15f * float(i), 2.15f, -0.07f}, 0.28f + 0.04f * float(i));
    for (int i = 0; i < 6; ++i) {
        const float x = -1.3f + 0.14f * float(i);
        m.Tint(i % 2 == 0 ? Yellow : Red).Box({x, 1.53f, -0.07f}, {0.045f, 0.13f, 0.04f});
        // The blade reaches up to 1.48 and the handle down to 1.465, so they overlap instead of
        // leaving a gap.
        m.Tint(Alloy).Box({x, 1.38f, -0.07f}, {0.014f, 0.2f, 0.014f});
    }
    for (const float x : {0.f, 0.32f}) {
        m.Tint(Wood).Box({x, 1.82f, -0.07f}, {0.04f, 0.5f, 0.03f});
        m.Tint(x > 0.f ? Rubber : Alloy).Box({x, 2.08f, -0.08f}, {0.2f, 0.09f, 0.06f});
    }
    // Rings lie flat by default; the pitch of 90 degrees stands them against the board.
    const auto hose = m.At({0.98f, 1.8f, -0.09f}, {90.f, 0.f, 0.f});
    m.Tint(Orange).Torus(0.3f, 0.025f, 16, 4).Torus(0.24f, 0.025f, 16, 4);
}

void Can(MeshBuilder& m, Vec3 foot, float radius, float height, Color color) {
    m.Tint(color).Rod(foot, foot + Axis::Up * height, radius, 8);
    // The label covers the middle 30 percent of the height and is 3 percent wider than the can, so
    // it shows all round.
    m.Tint(White).Rod(foot + Axis::Up * height * 0.35f, foot + Axis::Up * height * 0.65f, radius * 1.03f, 8);
}

void Helmet(MeshBuilder& m, Vec3 foot, Color color) {
    // The ball's radius is 0.17 but its centre is only 0.14 up, which sinks it 3 cm into whatever
    // it stands on and hides its round underside.
    const Vec3 centre = foot + Axis::Up * 0.14f;
    // Headings 110 to 250 are centred on 180, so the visor looks along -z, away from the wall.
    m.Tint(color).Ball(centre, 0.17f, 10).Tint(Ink).Patch(centre, Vec3(0.178f), {110.f, 250.f}, {-12.f, 25.f}, {5, 2});
}

}  // namespace

void Workbench(MeshBuilder& m) {
    // Comes first because it selects the matte finish that the rest of the bench keeps; everything
    // below gives only a tint.
    ToolBoard(m);
    Cabinet(m.Tint(Wood), 0.f, 0.88f, {3.2f, 0.09f, 0.8f}, 0.015f);
    m.Mirrored([&] {
        // The cabinets begin 0.675 from the middle, which leaves a space 1.35 wide behind the
        // stool.
        Cabinet(m.Tint(Gunmetal), 1.1f, 0.f, {0.85f, 0.88f, 0.72f});
        for (const float y : {0.2f, 0.46f, 0.72f}) {
            m.Tint(Slate).Box({1.1f, y, -0.72f}, {0.77f, 0.22f, 0.03f});
            m.Tint(Chrome).Box({1.1f, y + 0.04f, -0.745f}, {0.3f, 0.025f, 0.02f});
        }
    });
    m.Tint(Blue).Box({-1.2f, 1.07f, -0.62f}, {0.18f, 0.2f, 0.34f}, 0.03f);
    m.Tint(Red).Box({0.3f, 1.08f, -0.4f}, {0.55f, 0.22f, 0.25f}, 0.03f);
    Can(m, {0.95f, 0.97f, -0.3f}, 0.08f, 0.24f, Yellow);
    Can(m, {1.18f, 0.97f, -0.42f}, 0.06f, 0.3f, Teal);
    Helmet(m, {-0.5f, 0.97f, -0.4f}, White);
    m.Tint(Rubber)
        .Rod({0.f, 0.58f, -1.1f}, {0.f, 0.66f, -1.1f}, 0.2f, 10)
        .Tint(Alloy)
        .Rod({0.f, 0.f, -1.1f}, {0.f, 0.58f, -1.1f}, 0.03f, 5);
    m.Cone({0.f, 0.f, -1.1f}, {0.f, 0.06f, -1.1f}, 0.22f, 0.05f, 8);
}

void ToolChest(MeshBuilder& m, float width, int drawers, Color color) {
    constexpr float pitch = 0.16f, depth = 0.6f;
    // The extra 0.1 and the first drawer's height leave equal margins. Five drawers give a body
    // from 0.12 to 1.02 with fronts from 0.1825 to 0.9575, so 0.0625 remains at either end.
    const float height = pitch * float(drawers) + 0.1f;
    Cabinet(m.Use(Finish::Matte, color.Shaded(0.6f)), 0.f, 0.12f, {width, height, depth}, 0.02f);
    Cabinet(m.Tint(Rubber), 0.f, 0.12f + height, {width, 0.03f, depth});
    for (int i = 0; i < drawers; ++i) {
        const float y = 0.25f + pitch * float(i);
        m.Tint(color).Box({0.f, y, -depth}, {width - 0.08f, pitch - 0.025f, 0.03f});
        m.Tint(Chrome).Box({0.f, y + 0.035f, -depth - 0.025f}, {width - 0.25f, 0.022f, 0.02f});
    }
    m.Mirrored([&] {
        // Wheels of radius 0.06 centred at 0.06 touch both the floor and the underside of the body
        // at 0.12.
        m.Tint(Rubber).Rod({width / 2.f - 0.14f, 0.06f, -0.5f}, {width / 2.f - 0.08f, 0.06f, -0.5f}, 0.06f, 8);
    });
}

void Shelves(MeshBuilder& m, uint64_t seed) {
    constexpr Color bright[] = {Red, Yellow, Blue, Teal, White, Orange, Green};
    // The same seed gives the same stock. Values are drawn in sequence, and how many a place uses
    // depends on what lands there, so adding or moving a draw changes everything after it.
    RandomStream random(seed);
    m.Use(Finish::Matte, Navy).Mirrored([&] {
        for (const float z : {-0.05f, -0.6f}) m.Box({1.2f, 1.3f, z}, {0.06f, 2.6f, 0.06f});
    });
    for (const float y : {0.15f, 0.8f, 1.45f, 2.1f}) {
        Cabinet(m.Tint(Orange.Shaded(0.85f)), 0.f, y, {2.4f, 0.07f, 0.62f});
        for (const float x : {-0.85f, -0.28f, 0.28f, 0.85f}) {
            const Vec3 foot(x, y + 0.07f, -0.36f);
            // A place gets a carton below 0.45, two cans below 0.75 and otherwise a helmet. The
            // tallest item is 0.48, which fits under the next board: boards are 0.65 apart and
            // 0.07 thick.
            const float pick = random.Value(), size = random.Range(0.3f, 0.48f);
            if (pick < 0.45f) {
                m.Tint(Sand.Shaded(random.Range(0.7f, 0.95f))).Box(foot + Axis::Up * size / 2.f, {0.48f, size, 0.44f});
                // The carton's front is 0.22 from its middle, so the label sits 5 mm before it.
                m.Tint(White).Card(foot + Vec3(0.08f, size * 0.4f, -0.225f), {0.16f, 0.1f});
            } else if (pick < 0.75f) {
                for (const float offset : {-0.12f, 0.12f})
                    Can(m, foot + Axis::Right * offset, 0.1f, size * 0.7f, random.Pick(bright));
            } else {
                Helmet(m, foot, random.Pick(bright));
            }
        }
    }
}

void TyreRack(MeshBuilder& m) {
    m.Use(Finish::Matte, Red).Mirrored([&] { m.Box({1.3f, 1.05f, -0.38f}, {0.06f, 2.1f, 0.5f}); });
    for (const float y : {0.2f, 1.2f}) {
        m.Tint(Steel).Box({0.f, y, -0.38f}, {2.6f, 0.05f, 0.5f});
        for (int i = 0; i < 7; ++i) {
            // The roll stands the tyre up and the turn of -28 degrees lets tyres 0.68 across
            // overlap at a spacing of 0.33. With the centre 0.36 up, the tread sinks 5 mm into the
            // shelf.
            const auto upright = m.At({-1.02f + 0.33f * float(i), y + 0.36f, -0.4f}, {0.f, -28.f, 90.f});
            m.Tint(Charcoal).Torus(0.26f, 0.08f, 14, 6).Tint(i % 3 == 0 ? Yellow : Alloy).Torus(0.185f, 0.03f, 14, 3);
        }
    }
}

void Lockers(MeshBuilder& m) {
    Cabinet(m.Use(Finish::Matte, Teal.Shaded(0.45f)), 0.f, 0.f, {2.2f, 2.f, 0.5f});
    for (const float x : {-0.81f, -0.27f, 0.27f, 0.81f}) {
        m.Tint(Teal.Shaded(0.8f)).Box({x, 1.03f, -0.5f}, {0.5f, 1.84f, 0.03f});
        // The closing Tint is for the vents in the next loop.
        m.Tint(Chrome).Box({x + 0.18f, 1.05f, -0.525f}, {0.03f, 0.16f, 0.02f}).Tint(Ink);
        for (const float y : {1.65f, 1.72f, 1.79f}) m.Card({x, y, -0.52f}, {0.3f, 0.025f});
    }
    for (const float x : {-0.6f, 0.f, 0.55f}) {
        // The middle cup is larger. Its origin is at its foot, so scaling leaves it standing on
        // the lockers.
        const auto cup = m.At({x, 2.f, -0.28f}, {}, Vec3(x == 0.f ? 1.3f : 1.f));
        // The profile ends on the axis at 0.36, below the rim at 0.4, which hollows the bowl.
        m.Tint(Gold).Revolve({{0.1f, 0.f}, {0.02f, 0.06f}, {0.02f, 0.16f}, {0.11f, 0.24f}, {0.13f, 0.4f}, {0.f, 0.36f}},
                             8);
    }
}

void Sofa(MeshBuilder& m) {
    Cabinet(m.Use(Finish::Matte, Leather.Shaded(0.85f)), 0.f, 0.06f, {2.1f, 0.28f, 0.9f}, 0.04f);
    m.Mirrored([&] {
        Cabinet(m, 1.05f, 0.06f, {0.24f, 0.6f, 0.95f}, 0.07f);
        // A cushion spans 0.01 to 0.93, so it ends where the arm begins and leaves a 2 cm seam in
        // the middle of the sofa.
        Cabinet(m.Tint(Leather.Shaded(1.2f)), 0.47f, 0.3f, {0.92f, 0.18f, 0.92f}, 0.06f);
        Cabinet(m, 0.47f, 0.45f, {0.92f, 0.5f, 0.3f}, 0.08f);
    });
}

void DrinksMachine(MeshBuilder& m) {
    Cabinet(m.Use(Finish::Matte, Red), 0.f, 0.f, {1.f, 1.95f, 0.75f}, 0.04f);
    m.Tint(Ink).Card({-0.1f, 0.3f, -0.755f}, {0.6f, 0.18f}).Card({0.36f, 1.25f, -0.755f}, {0.14f, 0.5f});
    // The drinks that follow change only the tint, so they glow like this panel; they lie 5 mm in
    // front of it.
    m.Use(Finish::Glow, CoolLight).Card({-0.1f, 1.18f, -0.755f}, {0.64f, 1.25f});
    float y = 0.72f;
    for (const Color drink : {Orange, Green, Blue, Pink}) {
        for (const float x : {-0.32f, -0.175f, -0.025f, 0.12f}) m.Tint(drink).Card({x, y, -0.76f}, {0.09f, 0.19f});
        y += 0.3f;
    }
}

void RollerDoor(MeshBuilder& m) {
    constexpr float slat = 0.24f;
    m.Use(Finish::Matte);
    // Fourteen slats from 0.06 end at 3.42, just inside the housing that starts at 3.4. The 6 cm
    // left open at the floor is filled by the glowing card at the end.
    for (int i = 0; i < 14; ++i)
        Cabinet(m.Tint(i == 5 || i == 6 ? Orange : Steel), 0.f, 0.06f + slat * float(i), {4.6f, slat, 0.12f}, 0.035f);
    Cabinet(m.Tint(Charcoal), 0.f, 3.4f, {5.1f, 0.5f, 0.45f}, 0.08f);
    m.Mirrored([&] {
        // Ten blocks of 0.34 bring each post to 3.4, the underside of the housing.
        for (int i = 0; i < 10; ++i)
            Cabinet(m.Tint(i % 2 == 0 ? Yellow : Ink), 2.4f, 0.34f * float(i), {0.22f, 0.34f, 0.22f});
    });
    m.Use(Finish::Glow, WarmLight).Card({0.f, 0.03f, -0.05f}, {4.6f, 0.06f});
}

void Window(MeshBuilder& m) {
    float y = 2.35f;
    // Rows are filled from the bottom up, so the first colour lies nearest the sill.
    for (const uint32_t sky : {0xFFC98A, 0xF2B6A0, 0xB9B4D8}) {
        for (const float x : {-0.93f, -0.31f, 0.31f, 0.93f})
            m.Use(Finish::Glow, Color::Hex(sky)).Card({x, y, -0.07f}, {0.56f, 0.44f});
        y += 0.5f;
    }
    // The glazing bars are this dark slab showing through the 6 cm gaps between the panes, which
    // lie 1 cm in front of it.
    Cabinet(m.Use(Finish::Matte, Ink), 0.f, 2.05f, {2.6f, 1.6f, 0.06f});
    Cabinet(m.Tint(Concrete), 0.f, 1.97f, {2.8f, 0.09f, 0.16f});
}

void WallLamp(MeshBuilder& m) {
    constexpr Vec3 bulb{0.f, 3.5f, -0.35f};
    m.Use(Finish::Matte, Ink)
        .Tube({{0.f, 3.8f, 0.f}, {0.f, 3.85f, -0.3f}, bulb}, 0.02f, 4)
        .Cone(bulb, bulb + Axis::Up * 0.18f, 0.24f, 0.05f, 10);
    m.Use(Finish::Glow, WarmLight).Ball(bulb, {0.13f, 0.06f, 0.13f}, 8);

    // A fan of light, bright at the lamp and gone at its rim.
    MeshBuilder wash;
    // The arc spans 48 degrees to either side of straight down.
    const Outline rim = Arc({0.f, bulb.y}, 2.6f, 222.f, 318.f, 8);
    for (size_t i = 1; i < rim.size(); ++i)
        wash.Triangle({0.f, bulb.y + 0.1f, -0.02f}, {rim[i], -0.02f}, {rim[i - 1], -0.02f});
    // Height tells the two kinds of vertex apart: the apex is 0.1 above the bulb, while the rim
    // lies between about 1.76 and 0.9, well under it.
    for (Vertex& vertex : wash.Data().vertices) vertex.color.a = vertex.position.y > bulb.y ? 255 : 0;
    m.Use(Finish::Beam, Color::Hex(0xFFB866, 0.5f)).Add(wash.Data());
}

}  // namespace Content::Furniture
