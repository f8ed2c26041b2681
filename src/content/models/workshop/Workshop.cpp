/*
 * Builds the room round the stand, and tells callers where the two words of the sign are. The
 * furniture, structure and loose props are merged into one dimmed mesh; stand, floor, bricks,
 * posters and sign are added to it with their own materials, and the result is made once and
 * shared. Places along the walls come from a wall, a distance along it and a distance out from it.
 * Room heights count from its floor, but the root's origin is on top of the stand, so the room is
 * attached lower by the height of the stand and the sign's bounds subtract the same amount.
 */
#include "content/models/workshop/Workshop.h"

#include "content/models/kit/Painter.h"
#include "content/models/props/PropModels.h"
#include "content/models/workshop/Furniture.h"
#include "engine/physics/Collider.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"

namespace Content {
namespace {

using namespace Palette;

// Half the side of a square room, so the floor, the walls and the scale of the floor's paint all
// follow from it.
constexpr float wallDistance = 7.4f;  ///< metres from the stand
constexpr float roomHeight = 5.f;     ///< metres
constexpr float standRadius = 1.65f;  ///< metres
constexpr float standHeight = 0.12f;  ///< metres

/// The turn about y that brings a wall from +z to its place.
enum Wall { DoorWall = 0, StoreWall = 90, WindowWall = 180, SignWall = 270 };

/// A place on the floor at the foot of a wall, `along` metres to the right for someone who faces it.
Vec3 Foot(Wall wall, float along, float out = 0.f) {
    // Places are worked out for the wall at +z and then turned. StoreWall at 1.2 along gives (7.4,
    // 0, -1.2): the turn of 90 takes +z to +x and +x to -z.
    return Euler(0.f, float(wall), 0.f) * Vec3(along, 0.f, wallDistance - out);
}

MeshBuilder::Scope Against(MeshBuilder& m, Wall wall, float along) {
    // Turning the builder as well makes a piece's -z point into the room. The caller must keep the
    // returned scope in a variable while it draws.
    return m.At(Foot(wall, along), {0.f, float(wall), 0.f});
}

Model Floor() {
    const auto paint = [](Painter& p) {
        const Vec2 centre = p.size() / 2.f;
        // Pixels per metre, about 69 for a texture of 1024 over 14.8 m, so that the radii below
        // can be given in metres. A tile is a twentieth of the side, 0.74 m.
        const float metre = p.size().x / (2.f * wallDistance), tile = p.size().x / 20.f;
        p.Paint({}, p.size(), [&](Vec2 at) {
            return Color::Hex((int(at.x / tile) + int(at.y / tile)) % 2 == 0 ? 0x6A6E78 : 0x565A64);
        });
        p.Noise(0.05f, 40.f)
            .Disc(centre, 2.7f * metre, Color::Hex(0x4A4D56))
            .Ring(centre, 2.7f * metre, 0.09f * metre, Yellow.Shaded(0.85f));
        p.Glow(centre, 3.4f * metre, Orange.WithAlpha(0.9f));
        // The light pools on the stand and dies toward the walls.
        p.Paint({}, p.size(), [&](Vec2 at) {
            // Painted last so that it darkens the disc, ring and glow too. The cover is nothing at
            // 2 m from the middle, 0.36 at 5 m and about 0.65 at the foot of a wall.
            return Color::Hex(0x0C0E16, 0.72f * InverseLerp(2.f, 8.f, Distance(at, centre) / metre));
        });
    };
    MeshBuilder m;
    m.Floor({}, Vec2(2.f * wallDistance));
    // `paint` captures nothing, so it does not depend on this function's locals if it runs later.
    return {m, Material::Matte({}, Painter::Lazy(1024, 1024, paint))};
}

Model Brickwork() {
    const auto paint = [](Painter& p) {
        // A fixed seed keeps the bricks the same on every run.
        RandomStream random(7);
        p.Fill(Color::Hex(0x3A2C2C));
        for (int row = 0; row < 8; ++row) {
            for (int column = 0; column < 4; ++column) {
                const Color brick = Color::Hex(0x7C4A40).Shaded(random.Range(0.78f, 1.1f));
                // Odd rows are shifted by half a brick, so their last one runs from 224 to 288,
                // past the edge at 256. Drawing it again 256 to the left fills the start of the
                // row, and the texture tiles. The shade is chosen before this loop so that both
                // halves match.
                for (const float wrap : {0.f, -256.f})
                    p.Box(Vec2(64 * column + 32 * (row % 2), 32 * row) + Vec2(wrap + 2.f, 2.f), {60.f, 28.f}, brick,
                          3.f);
            }
        }
    };
    MeshBuilder m;
    m.Around(Axis::Up, 4, [&] {
        // Ten repeats across and four up make a brick about 0.37 m long and 0.16 m high.
        m.Card({0.f, roomHeight / 2.f, wallDistance}, {2.f * wallDistance, roomHeight}, {{}, {10.f, 4.f}});
    });
    m.ShadeUpward(roomHeight, 0.f, 0.6f);
    return {m, Material::Unlit(Color::Hex(0xB4B0BC), Painter::Lazy(256, 256, paint, true))};
}

/// The name is split round a gap that the rider on the stand fills, whatever the shape of the screen; nothing of the
/// sign lies behind him.
namespace Sign {

// At 160 pixels to the metre the sign is 6.4 m by 2 m.
constexpr Vec2 size{1024.f, 320.f};  ///< pixels
constexpr float pixelsPerMetre = 160.f;
constexpr float gap = 512.f;                     ///< pixels from the left edge to the middle of the rider's gap
constexpr float gapAlong = -0.3f;                ///< metres along the wall at which the rider is seen against it
constexpr float middle = 1.95f;                  ///< metres above the room's floor
constexpr float out = 0.08f;                     ///< metres off the wall
constexpr float nameWidth = 340.f;               ///< pixels at most
constexpr float nameLine = size.y / 2.f + 22.f;  ///< pixels from the bottom to the middle of the names
constexpr float nameHeight = 72.f;               ///< pixels of a capital
constexpr float tradeDrop = 70.f;                ///< pixels from the names down to the trades under them
constexpr float tradeHeight = 24.f;              ///< pixels of a capital

struct Word {
    std::string_view name;
    std::string_view trade;
    float x;  ///< pixels from the left edge to its middle
};
// With names at their widest, 170 pixels to each side, the first covers 72 to 412 and the second
// 659 to 999, which keeps both on the canvas and leaves the gap around 512 free.
constexpr Word words[] = {{"KICK", "CUSTOM", gap - 270.f}, {"STAND", "MOTORCYCLES", gap + 317.f}};

float Along(float x) {
    // Puts pixel 512 at -0.3 m. The first word, at 242, comes to -0.3 - 270 / 160, about -1.99 m.
    return gapAlong + (x - gap) / pixelsPerMetre;
}

}  // namespace Sign

Model NeonSign() {
    using namespace Sign;
    const auto paint = [](Painter& p) {
        p.Paint({}, p.size(), [&](Vec2 at) {
            // An elliptical glow: 0.6 in the middle, 0.15 halfway out and nothing at the edge, so
            // the outline of the card does not show. The clamp matters in the corners, where the
            // difference is negative and squaring would brighten it again.
            return Orange.WithAlpha(0.6f * Square(Clamp01(1.f - Length(at / (size / 2.f) - 1.f))));
        });
        for (const Word& word : words) {
            const Vec2 at{word.x, nameLine};
            // Eight copies on a circle of 4 pixels make the coloured outline; the pale name has to
            // be drawn after them to stay on top. NeonSignWords allows for the same 4 pixels.
            for (const Vec2& offset : Circle(4.f, 8)) p.Text(word.name, at + offset, nameHeight, Orange, nameWidth);
            p.Text(word.name, at, nameHeight, Color::Hex(0xFFF0D8), nameWidth);
            p.Text(word.trade, at - Vec2(0.f, tradeDrop), tradeHeight, CyanLight);
        }
    };
    MeshBuilder m;
    const auto placed = Against(m, SignWall, 0.f);
    m.Card({Along(size.x / 2.f), middle, -out}, size / pixelsPerMetre);
    return {m, Material::Transparent({}, Painter::Lazy(int(size.x), int(size.y), paint))};
}

Model Posters() {
    struct Poster {
        const char* icon;
        const char* word;
        Color color;
        Wall wall;
        float along;
    };
    // Static, so that `paint` can read the table without capturing it and after this function has
    // returned.
    static constexpr Poster posters[] = {{"two_wheeler", "RIDE", Orange, DoorWall, -3.9f},
                                         {"sports_score", "RACE", Blue, DoorWall, 3.9f},
                                         {"bolt", "NITRO", Violet, WindowWall, 0.f},
                                         {"local_gas_station", "FUEL", Red, SignWall, 4.9f}};
    constexpr int count = std::size(posters);
    // The posters share one texture, side by side in strips 192 wide, and so need one material.
    // The card's 0.9 by 1.2 has the proportions of a strip, so nothing is stretched.
    const auto paint = [](Painter& p) {
        for (int i = 0; i < count; ++i) {
            const Vec2 corner(192 * i, 0);
            p.Box(corner, {192.f, 256.f}, Cream)
                .VerticalGradient(corner + 8.f, {176.f, 240.f}, posters[i].color.Shaded(0.5f), posters[i].color);
            p.Icon(posters[i].icon, corner + Vec2(96.f, 158.f), 140.f, Cream)
                .Text(posters[i].word, corner + Vec2(96.f, 50.f), 38.f, Cream, 156.f);
        }
    };
    MeshBuilder m;
    for (int i = 0; i < count; ++i) {
        const auto placed = Against(m, posters[i].wall, posters[i].along);
        // Takes the strip that belongs to the poster: for the third, from 0.5 to 0.75 of the
        // width.
        m.Card({0.f, 2.25f, -0.03f}, {0.9f, 1.2f}, {{float(i) / count, 0.f}, {float(i + 1) / count, 1.f}});
    }
    return {m, Material::Unlit(Color::Hex(0xB8B8B8), Painter::Lazy(192 * count, 256, paint))};
}

void Structure(MeshBuilder& m) {
    // Describes one side and repeats it at quarter turns. The pillar stands at the +x end of the
    // side, which puts one in each corner, and the roof beams cross in a grid.
    m.Around(Axis::Up, 4, [&] {
        m.Use(Finish::Matte, Charcoal).Box({0.f, 0.5f, wallDistance}, {2.f * wallDistance, 1.f, 0.05f});
        m.Tint(Orange.Shaded(0.8f)).Box({0.f, 1.03f, wallDistance}, {2.f * wallDistance, 0.07f, 0.06f});
        m.Tint(Gunmetal).Box({wallDistance, roomHeight / 2.f, wallDistance}, {0.9f, roomHeight, 0.9f});
        m.Box({0.f, 4.3f, wallDistance}, {2.f * wallDistance, 0.3f, 0.4f})
            .Box({0.f, roomHeight - 0.2f, 2.6f}, {2.f * wallDistance, 0.4f, 0.2f});
        // Just under the beam, whose lower face is at 4.6; the strip's top is at 4.58.
        m.Use(Finish::Glow, CoolLight).Box({0.f, roomHeight - 0.45f, 2.6f}, {3.6f, 0.06f, 0.14f});
    });
    m.Use(Finish::Matte, Rubber).Box({0.f, roomHeight + 0.1f, 0.f}, {2.f * wallDistance, 0.2f, 2.f * wallDistance});
}

void Stand(MeshBuilder& m) {
    constexpr int segments = 48;
    constexpr float r = standRadius, top = standHeight;
    // Profiles are given as radius and height. The top and its rim meet at `r - 0.12`, so both
    // must change together.
    m.Use(Finish::Matte, Color::Hex(0x70747E)).Revolve({{0.f, top}, {r - 0.12f, top}, {r - 0.12f, 0.f}}, segments);
    m.Tint(Charcoal)
        .Smooth(20.f)
        .Revolve({{r - 0.12f, top}, {r - 0.03f, top}, {r, top - 0.03f}, {r, top - 0.06f}}, segments)
        .Smooth();
    // A mark every 10 degrees, raised 2 mm so that it does not flicker against the top.
    m.Tint(Color::Hex(0x5C606A)).Around(Axis::Up, 36, [&] { m.Floor({0.f, top + 0.002f, r - 0.26f}, {0.03f, 0.16f}); });
    // The glowing band is set 1 cm in under the rim and fills the lower half of the stand's
    // height.
    m.Use(Finish::Glow, Color::Hex(0xFF8A2E)).Revolve({{r - 0.01f, top - 0.06f}, {r - 0.01f, 0.f}}, segments);
}

void Furnish(MeshBuilder& m) {
    using namespace Furniture;
    // Holds the placement for as long as the piece draws, then drops it, so the next piece starts
    // from the room's own axes.
    const auto put = [&](Wall wall, float along, const std::function<void(MeshBuilder&)>& piece) {
        const auto placed = Against(m, wall, along);
        piece(m);
    };
    put(SignWall, -4.6f, Workbench);
    put(SignWall, 3.4f, [](MeshBuilder& on) { ToolChest(on, 1.1f, 8, Red); });
    put(SignWall, 4.8f, [](MeshBuilder& on) { ToolChest(on, 1.5f, 5, Red); });
    put(DoorWall, 0.f, RollerDoor);
    put(DoorWall, -5.6f, DrinksMachine);
    put(StoreWall, -4.6f, [](MeshBuilder& on) { Shelves(on, 3); });
    put(StoreWall, -2.f, [](MeshBuilder& on) { Shelves(on, 8); });
    put(StoreWall, 1.2f, TyreRack);
    put(StoreWall, 4.6f, Workbench);
    // The windows share their places with the sofa and a chest below. This works because the sill
    // starts at 1.97, while the sofa ends at 0.95 and a chest of five drawers at 1.05.
    put(WindowWall, -2.4f, Furniture::Window);
    put(WindowWall, 2.4f, Furniture::Window);
    put(WindowWall, -2.4f, Sofa);
    put(WindowWall, -5.4f, Lockers);
    put(WindowWall, 2.4f, [](MeshBuilder& on) { ToolChest(on, 1.8f, 5, Blue); });
    put(WindowWall, 5.3f, TyreRack);
    for (const Wall wall : {DoorWall, StoreWall, WindowWall, SignWall})
        for (const float along : {-4.6f, 4.6f}) put(wall, along, WallLamp);
}

void Clutter(MeshBuilder& m) {
    struct Item {
        Prop prop;
        Wall wall;
        float along;
        float out;
    };
    constexpr Item items[] = {{Prop::TyreStack, SignWall, -2.2f, 0.55f}, {Prop::Barrel, SignWall, 6.2f, 0.6f},
                              {Prop::Cone, SignWall, 2.3f, 0.7f},        {Prop::ExplosiveBarrel, DoorWall, 3.3f, 0.5f},
                              {Prop::Barrel, DoorWall, 4.1f, 0.6f},      {Prop::Crate, DoorWall, 5.6f, 0.8f},
                              {Prop::Cone, DoorWall, -2.9f, 0.6f},       {Prop::Carton, DoorWall, -4.1f, 0.6f},
                              {Prop::TyreStack, WindowWall, 0.3f, 0.55f}};
    for (const Item& item : items) {
        // The turn comes from the place along the wall, so that items of a kind do not stand
        // alike: -88 degrees at -2.2 and 164 at 4.1.
        const auto placed = m.At(Foot(item.wall, item.along, item.out), {0.f, item.along * 40.f, 0.f});
        // Copies the meshes of the prop without their materials. Going in as matte, they are
        // dimmed together with the furniture.
        for (const Model::Piece& piece : GetPropModel(item.prop).pieces) m.Use(Finish::Matte).Add(piece.mesh->data());
    }
}

/// The furniture is dimmed as a whole, so that the bike is the brightest thing in the room.
Model Interior() {
    MeshBuilder m;
    Structure(m);
    Furnish(m);
    Clutter(m);
    // Follows the three calls above so that what they drew is shaded as well.
    m.ShadeUpward(0.f, 1.2f, 0.35f);
    // Replaces the material of the matte parts alone, which leaves lamps, panels and light beams
    // at full strength.
    Model model = Model(m).SetMaterial(Finish::Matte, Material::Matte(Color::Hex(0xB8B6C0)));
    // Applies to the interior; the stand is added later, in BuildWorkshop, and is not touched by
    // this.
    for (Model::Piece& piece : model.pieces) piece.shadows = ShadowCasting::None;
    return model;
}

void AddLighting(SceneObject& root) {
    Atmosphere& air = root.AddComponent<Environment>().atmosphere;
    // The preset overwrites the whole atmosphere, so the adjustments must come after it.
    air = Atmosphere::Studio();
    air.toSun = Normalized(Vec3(0.42f, 0.85f, 0.3f));
    air.skyLight = Color::Hex(0x9FA6BA);
    air.groundLight = Color::Hex(0x8A7A74);

    // About 3.8 m from the origin, so the top of the stand is within its range of 5.5.
    Light& rim = root.AddChild("Rim light", {-2.6f, 2.2f, -1.6f}).AddComponent<Light>();
    rim.color = Color::Hex(0xA8D4FF);
    rim.intensity = 1.1f;
    rim.range = 5.5f;
}

}  // namespace

std::array<Bounds, 2> NeonSignWords() {
    using namespace Sign;
    // From the foot of the trades to the top of the names, with the names' outline.
    const float low = (nameLine - tradeDrop - tradeHeight / 2.f - size.y / 2.f) / pixelsPerMetre;
    // The rises are taken from the middle of the card, in metres: -60 / 160 = -0.375 for the low
    // edge and 62 / 160 = 0.3875 for this one.
    const float high = (nameLine + nameHeight / 2.f + 4.f - size.y / 2.f) / pixelsPerMetre;
    std::array<Bounds, 2> boxes;
    for (size_t i = 0; i < boxes.size(); ++i) {
        // Uses the greatest width a name may take, not its drawn width, so a box is 2.125 m long
        // for either word.
        const float along = Along(words[i].x), half = nameWidth / 2.f / pixelsPerMetre;
        for (const float side : {along - half, along + half})
            for (const float rise : {low, high})
                boxes[i].Add(Foot(SignWall, side, out) + Vec3(0.f, middle - standHeight + rise, 0.f));
    }
    return boxes;
}

void BuildWorkshop(SceneObject& root) {
    // Built on the first call and reused by later ones. The stand has its own builder so that it
    // escapes the interior's dimming.
    static const Model room = [] {
        MeshBuilder stand;
        Stand(stand);
        return Interior().Add(Model(stand)).Add(Floor()).Add(Brickwork()).Add(Posters()).Add(NeonSign());
    }();
    // Lowered so that the top of the stand comes to the root's zero height.
    room.AddTo(root.AddChild("Room", {0.f, -standHeight, 0.f}));

    // The visible stand belongs to the room; this child only carries the collider. A box 1 m high
    // centred at -0.5 has its top at 0, level with the drawn one, and its sides of 6.6 m reach
    // well past the rim.
    root.AddChild("Stand").AddComponent<BoxCollider>(Vec3{0.f, -0.5f, 0.f},
                                                     Vec3{4.f * standRadius, 1.f, 4.f * standRadius});
    AddLighting(root);
}

}  // namespace Content
