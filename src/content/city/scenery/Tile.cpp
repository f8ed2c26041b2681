/*
 * Draws the city texture's ground and cladding layers on the CPU, one 512 by 256 `Tile` per call.
 * `PaintGround` picks a recipe by surface: most start from a pale background and multiply detail
 * into it, while water, awnings and chevrons are handed to painters that choose their own colours.
 * `Rect` overwrites pixels and `Shade` scales what is already there, so the order of calls decides
 * the result. Rows count upward from the foot of the picture, as `Shade` takes its `bottom` factor
 * at the lowest row.
 */
#include "content/city/scenery/Tile.h"

namespace Content::City {
namespace {

/// Not quite 0, which the painter would take for a pixel that nothing has touched.
constexpr float GlassAlpha = 1.f / 255.f;

Tile PaintWater() {
    Tile tile(Palette::Water);
    for (int y = 0; y < Tile::Height; ++y) {
        for (int x = 0; x < Tile::Width; ++x) {
            // Each pair of whole numbers is the tile's size in noise cells, 512 / 64 = 8 by 256 /
            // 16 = 16, so a cell size and its pair must change together.
            const float swell = ValueNoise(Vec2{x, y} / Vec2{64.f, 16.f}, {8, 16}, 3) * 0.6f +
                                ValueNoise(Vec2{x, y} / Vec2{32.f, 8.f}, {16, 32}, 4) * 0.4f;
            const Color deep = Lerp(Color::Hex(0x2A86B0), Color::Hex(0x46AECB), swell);
            // The pale crest has weight 0 at a swell of 0.74 and weight 1 at about 0.88.
            tile.bitmap.at(x, y) = Lerp(deep, Color::Hex(0xD8F2F6), (swell - 0.74f) * 7.f).WithAlpha(0.45f);
        }
    }
    return tile;
}

Tile PaintAwnings() {
    constexpr Color Stripes[AwningKinds] = {Palette::Red,  Palette::Teal,   Palette::Orange, Palette::Navy,
                                            Palette::Leaf, Palette::Yellow, Palette::Pink,   Palette::Blue};
    constexpr int Row = Tile::Height / AwningKinds;
    Tile tile(Palette::White);
    // Each kind owns 256 / 8 = 32 rows, so kind 3 fills rows 96 to 127. Stripes of 36 pixels recur
    // every 64, which divides 512, so the pattern carries on across the tile's edge.
    for (int kind = 0; kind < AwningKinds; ++kind)
        for (int x = 0; x < Tile::Width; x += 64) tile.Rect(x, kind * Row, 36, Row, Stripes[kind]);
    return tile;
}

Tile PaintChevrons() {
    Tile tile(Palette::Orange);
    tile.Polygon({{90.f, 30.f}, {256.f, 140.f}, {422.f, 30.f}, {422.f, 110.f}, {256.f, 220.f}, {90.f, 110.f}},
                 Palette::White);
    for (const int x : {0, Tile::Width - 26})
        tile.Rect(x, 0, 26, 128, Palette::Ink).Rect(x, 128, 26, 128, Palette::Yellow);
    return tile;
}

}  // namespace

Tile& Tile::Rect(int x, int y, int columns, int rows, Color color) {
    const int left = Clamp(x, 0, Width);
    // Clamping the right edge to at least `left` keeps the count from going negative: x = -16 with
    // 32 columns fills 16 pixels from 0, and x = 520 fills none.
    const int count = Clamp(x + columns, left, Width) - left;
    for (int row = std::max(y, 0); row < std::min(y + rows, Height); ++row)
        std::fill_n(&bitmap.at(0, row) + left, count, Color32(color));
    return *this;
}

Tile& Tile::Glass(int x, int y, int columns, int rows, Color tint) {
    // `Rect` must come first, since it would wipe out the shading.
    return Rect(x, y, columns, rows, tint.WithAlpha(GlassAlpha)).Shade(x, y, columns, rows, 0.72f, 1.1f);
}

Tile& Tile::Shade(int x, int y, int columns, int rows, float bottom, float top) {
    for (int row = std::max(y, 0); row < std::min(y + rows, Height); ++row) {
        // The gradient is measured from the unclipped rectangle, so a part that hangs off the tile
        // does not squeeze it.
        const float factor = Lerp(bottom, top, (float(row - y) + 0.5f) / float(rows));
        for (int column = std::max(x, 0); column < std::min(x + columns, Width); ++column)
            bitmap.at(column, row) = bitmap.at(column, row).ToColor().Shaded(factor);
    }
    return *this;
}

Tile& Tile::Courses(int unitWidth, int unitHeight, int stagger, float variation, float joint) {
    // The fixed seed gives the same tones on every run.
    RandomStream random(unitWidth);
    for (int y = 0; y < Height; y += unitHeight) {
        const int shift = y / unitHeight % 2 * stagger;
        for (int x = shift; x < Width; x += unitWidth) {
            const float tone = 1.f - random.Range(0.f, variation);
            // A unit that runs over the right edge is drawn again one tile to the left with the
            // same tone. With units of 32 shifted by 16, the one at 496 also covers 0 to 15, so
            // repeats meet without a seam.
            for (const int wrapped : {x, x - Width}) Shade(wrapped, y, unitWidth, unitHeight, tone, tone);
            Shade(x, y, 1 + unitWidth / 64, unitHeight, joint, joint);
        }
        Shade(0, y, Width, 1 + unitHeight / 64, joint, joint);
    }
    return *this;
}

Tile PaintGround(Surface surface) {
    Tile tile(Grey(surface == Surface::Plain ? 1.f : 0.93f));
    switch (surface) {
        case Surface::Asphalt: tile.Noise(0.035f, 128.f).Noise(0.025f, 20.f, 2).Noise(0.06f, 2.f, 3); break;
        case Surface::Paving: tile.Courses(64, 64, 0, 0.06f, 0.8f); break;
        case Surface::Grass: tile.Noise(0.05f, 128.f).Noise(0.04f, 24.f, 2).Noise(0.06f, 4.f, 3); break;
        case Surface::Tiles: tile.Courses(32, 32, 16, 0.13f, 0.8f); break;
        case Surface::Concrete: tile.Courses(256, 256, 0, 0.03f, 0.84f).Noise(0.035f, 64.f).Noise(0.03f, 3.f, 2); break;
        case Surface::Water: return PaintWater();
        case Surface::RoofTiles:
            tile.Courses(16, 32, 8, 0.16f, 0.85f);
            // The 32-row step matches the course height above, so every course is lit at its foot
            // and darkens toward its top.
            for (int y = 0; y < Tile::Height; y += 32) tile.Shade(0, y, Tile::Width, 32, 1.07f, 0.84f);
            break;
        case Surface::Corrugated:
            for (int x = 0; x < Tile::Width; x += 16)
                tile.Rect(x, 0, 5, Tile::Height, Grey(0.76f)).Rect(x + 5, 0, 3, Tile::Height, Grey(1.f));
            // These bands come after the ribs because they overwrite them.
            tile.Rect(0, 0, Tile::Width, 12, Grey(0.72f)).Rect(0, Tile::Height - 12, Tile::Width, 12, Grey(0.86f));
            break;
        case Surface::Awnings: return PaintAwnings();
        case Surface::Chevrons: return PaintChevrons();
        default: break;
    }
    return tile;
}

}  // namespace Content::City
