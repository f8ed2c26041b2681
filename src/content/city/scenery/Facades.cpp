// Walls are painted a little darker than white, so that under any tint their trim stands out lighter.

#include "content/city/scenery/Tile.h"

namespace Content::City {
namespace {

// A tile is four bays wide and two floors high, which matches the quarters that AddWalls counts
// in.
constexpr int Bay = 128;  ///< pixels across one bay, and up one floor
constexpr Color Wall = Grey(0.86f);
constexpr Color Trim = Grey(1.f);
constexpr Color DarkGlass = Color::Hex(0x4A6078);
constexpr Color BlueGlass = Color::Hex(0x7FA9C9);

/// One bay of one floor, by its lower left pixel.
struct Opening {
    Tile& tile;
    RandomStream& random;
    int x;
    int y;
};

/// A framed window with a sill. Some have a blind half down.
void PaintWindow(const Opening& at, int width, int sill, int height) {
    // `sill` has to be 15 or more, or the shadow under the sill would reach into the bay below.
    const int left = at.x + (Bay - width) / 2;
    const int foot = at.y + sill;
    at.tile.Rect(left - 4, foot - 4, width + 8, height + 8, Trim)
        .Glass(left, foot, width, height, DarkGlass.Shaded(at.random.Range(0.75f, 1.25f)));
    // The layers depend on their order: the blind covers the glass, then the bars and the shadow
    // of the frame go over both. A window 66 pixels high gets a blind of 13 to 33.
    if (at.random.Chance(0.4f)) {
        const int drop = at.random.Range(height / 5, height / 2);
        at.tile.Rect(left, foot + height - drop, width, drop, Grey(0.78f));
    }
    at.tile.Rect(left + width / 2 - 1, foot, 3, height, Trim).Rect(left, foot + height * 2 / 3, width, 2, Trim);
    at.tile.Shade(left, foot + height - 7, width, 7, 0.9f, 0.55f);
    at.tile.Rect(left - 8, foot - 8, width + 16, 6, Trim).Shade(left - 8, foot - 15, width + 16, 7, 0.97f, 0.68f);
}

void PaintShutters(const Opening& at) {
    PaintWindow(at, 40, 34, 66);
    // The window frame covers 40 to 88 across, so shutters at 19 to 39 and 89 to 109 sit right
    // beside it.
    for (const int left : {at.x + 19, at.x + 89}) {
        at.tile.Rect(left, at.y + 33, 20, 69, Color::Hex(0x5E8078));
        for (int slat = 38; slat < 98; slat += 6) at.tile.Rect(left + 3, at.y + slat, 14, 2, Color::Hex(0x44605A));
    }
    if (!at.random.Chance(0.4f)) return;
    // Odd ones are red and 3 pixels higher. The box is painted after them and hides their feet.
    for (int i = 0; i < 7; ++i)
        at.tile.Disc(Vec2{at.x + 45 + i * 6, at.y + 35 + i % 2 * 3}, 4.5f, i % 2 ? Palette::Red : Palette::Leaf);
    at.tile.Rect(at.x + 40, at.y + 24, 48, 9, Palette::Leather);
}

void PaintArch(const Opening& at) {
    // The discs are whole circles centred on the top of the glass, 28 + 62 = 90. The window has to
    // be painted after them, to cover their lower halves and leave an arch.
    const Vec2 crown{at.x + Bay / 2, at.y + 90};
    at.tile.Disc(crown, 28.f, Trim).Disc(crown, 21.f, Grey(0.62f));
    PaintWindow(at, 46, 28, 62);
    at.tile.Rect(at.x, at.y, Bay, 6, Trim).Shade(at.x, at.y + Bay - 6, Bay, 6, 1.f, 0.75f);
}

void PaintBalcony(const Opening& at) {
    // Plain windows and balconies take turns, and with four bays to a tile this goes on unbroken
    // where the tile repeats. `x` must be a whole number of bays.
    if (at.x / Bay % 2 == 0) return PaintWindow(at, 66, 42, 58);
    at.tile.Rect(at.x + 6, at.y + 8, 116, 104, Grey(0.6f)).Shade(at.x + 6, at.y + 80, 116, 32, 1.f, 0.6f);
    at.tile.Glass(at.x + 20, at.y + 10, 42, 84, DarkGlass).Glass(at.x + 66, at.y + 10, 42, 84, DarkGlass);
    // Slab and railing come after the doors because they stand in front of them.
    at.tile.Rect(at.x + 2, at.y + 2, 124, 10, Trim).Rect(at.x + 4, at.y + 46, 120, 4, Trim);
    for (int bar = 4; bar < 124; bar += 9) at.tile.Rect(at.x + bar, at.y + 12, 3, 34, Trim);
}

void PaintBay(Surface surface, const Opening& at) {
    // Each call draws a new brightness, so neighbouring panes differ.
    const auto pane = [&](Color glass) { return glass.Shaded(at.random.Range(0.86f, 1.12f)); };
    switch (surface) {
        case Surface::Shutters: return PaintShutters(at);
        case Surface::Arches: return PaintArch(at);
        case Surface::Brick:
            PaintWindow(at, 56, 34, 64);
            at.tile.Rect(at.x + 28, at.y + 102, 72, 9, Trim);
            break;
        case Surface::Balconies: return PaintBalcony(at);
        case Surface::Office:
            at.tile.Glass(at.x + 14, at.y + 30, 100, 82, pane(Color::Hex(0x5F83A3)))
                .Rect(at.x + 62, at.y + 30, 4, 82, Grey(0.5f));
            at.tile.Shade(at.x + 14, at.y + 102, 100, 10, 0.9f, 0.5f).Rect(at.x + 12, at.y + 26, 104, 4, Trim);
            break;
        case Surface::Ribbon:
            at.tile.Rect(at.x, at.y, Bay, 46, Trim);
            for (const int half : {0, 64})
                at.tile.Glass(at.x + half, at.y + 46, 64, 82, pane(Color::Hex(0x5C9AA6)))
                    .Rect(at.x + half, at.y + 46, 3, 82, Grey(0.4f));
            at.tile.Shade(at.x, at.y + 116, Bay, 12, 0.95f, 0.55f);
            break;
        case Surface::Curtain:
            at.tile.Glass(at.x, at.y + 28, Bay, 100, pane(BlueGlass.Shaded(1.15f)))
                .Glass(at.x, at.y, Bay, 28, BlueGlass.Shaded(0.8f));
            at.tile.Rect(at.x, at.y, 6, Bay, Trim)
                .Rect(at.x + 65, at.y, 2, Bay, Wall)
                .Rect(at.x, at.y + 26, Bay, 3, Wall);
            break;
        // Piers are painted here, and so is any surface without a case of its own.
        default:
            at.tile.Rect(at.x + 24, at.y, 80, 34, Grey(0.42f))
                .Glass(at.x + 24, at.y + 34, 80, 94, pane(Color::Hex(0x6A7F98)));
            at.tile.Rect(at.x + 62, at.y, 4, Bay, Grey(0.7f))
                .Rect(at.x + 14, at.y, 10, Bay, Trim)
                .Rect(at.x + 104, at.y, 8, Bay, Grey(0.7f));
    }
}

void PaintRollerDoor(Tile& tile, int left, int width, Color color) {
    tile.Rect(left - 8, 0, width + 16, 212, Palette::Charcoal).Rect(left, 0, width, 204, color);
    // 204 is exactly twelve slats of 17, so the last one ends flush with the top of the door.
    for (int y = 0; y < 204; y += 17) tile.Shade(left, y, width, 17, 0.84f, 1.04f);
    // Only whole panes are painted: a door at 120 with a width of 272 gets four, at 140, 202, 264
    // and 326.
    for (int x = left + 20; x + 50 < left + width; x += 62) tile.Glass(x, 138, 50, 28, DarkGlass);
    for (const int post : {left - 22, left + width + 10})
        for (int y = 0; y < 72; y += 24)
            tile.Rect(post, y, 12, 12, Palette::Yellow).Rect(post, y + 12, 12, 12, Palette::Ink);
}

}  // namespace

Tile PaintUpperFloors(Surface surface) {
    Tile tile(Wall);
    // The courses must come first, as the bays are painted over them.
    if (surface == Surface::Brick) tile.Courses(16, 8, 8, 0.17f, 1.08f);
    // Seeded by the surface alone, so each surface gets the same picture on every run.
    RandomStream random{uint64_t(surface)};
    for (int y = 0; y < Tile::Height; y += Bay)
        for (int x = 0; x < Tile::Width; x += Bay) PaintBay(surface, {tile, random, x, y});
    return tile;
}

Tile PaintGroundFloor(Surface surface) {
    Tile tile(surface == Surface::Workshop ? Palette::Cream : Grey(0.8f));
    RandomStream random{uint64_t(surface)};
    switch (surface) {
        case Surface::Doors:
            tile.Courses(64, 32, 32, 0.06f, 0.8f).Rect(0, 0, Tile::Width, 36, Grey(0.58f));
            // PaintWindow centres itself in a bay that starts at `x`, so the windows stand at 94
            // and 418, both 162 from the middle of the door at 256.
            for (const int x : {30, 354}) PaintWindow({tile, random, x, 0}, 84, 76, 112);
            tile.Rect(206, 0, 100, 196, Trim)
                .Rect(218, 10, 76, 140, Color::Hex(0x4A3630))
                .Glass(218, 156, 76, 30, DarkGlass);
            for (const int x : {226, 260})
                tile.Rect(x, 22, 26, 48, Color::Hex(0x644A40)).Rect(x, 80, 26, 60, Color::Hex(0x644A40));
            break;
        case Surface::Lobby:
            for (int x = 36; x < 470; x += 110)
                tile.Glass(x, 12, 106, 150, BlueGlass.Shaded(0.85f)).Rect(x, 168, 106, 52, Color::Hex(0xE8BE7A));
            for (int x = 60; x < 470; x += 110) tile.Rect(x, 200, 56, 5, Palette::WarmLight);
            // The piers at the two ends meet where tiles join and look like a single one, 64 wide.
            tile.Rect(0, 0, 30, Tile::Height, Trim).Rect(478, 0, 34, Tile::Height, Trim);
            break;
        case Surface::LoadingBay:
            tile.Courses(32, 16, 16, 0.08f, 0.86f);
            PaintRollerDoor(tile, 120, 272, Grey(0.95f));
            break;
        default: PaintRollerDoor(tile, 58, 396, Palette::Orange);
    }
    // Painted last, over whichever front was chosen: a ledge, the shadow under it and a darkening
    // toward the ground.
    tile.Rect(0, 242, Tile::Width, 14, Trim)
        .Shade(0, 228, Tile::Width, 14, 1.f, 0.7f)
        .Shade(0, 0, Tile::Width, 40, 0.72f, 1.f);
    return tile;
}

}  // namespace Content::City
