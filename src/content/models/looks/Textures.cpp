/*
 * Paints the decals and the tyre textures with small functions that draw on a Painter, and hands
 * them out by id. An id's index in its table picks the function at the same index in the matching
 * table of designs. That lookup happens at once, while the painting waits in the closure given to
 * Painter::Lazy. A decal gets a canvas of its own that is then copied into the upper half of a
 * square texture; a tyre is painted straight on to its texture, over a ground of rubber. y runs
 * upward in both.
 */
#include "content/models/kit/Painter.h"
#include "content/models/looks/Looks.h"

namespace Content {
namespace {

using namespace Palette;

// Decals are painted on a canvas of 512 by 256 that becomes the upper half of the texture.

constexpr int decalWidth = 512, decalHeight = 256;

void Plain(Painter&) {}

void Stripes(Painter& p) {
    const auto band = [&](float y, float height, Color color) {
        // The bar falls 44 pixels from the left edge to the right. At x 0 the ink covers 114 to
        // 192, white 120 to 146 and red 152 to 186, which leaves ink lines of 6 pixels around and
        // between the two colours.
        p.Polygon({{0.f, y + 30.f}, {512.f, y - 14.f}, {512.f, y - 14.f + height}, {0.f, y + 30.f + height}}, color);
    };
    band(84.f, 78.f, Ink);
    band(90.f, 26.f, White);
    band(122.f, 34.f, Red);
}

void Flames(Painter& p) {
    const auto fire = [&](float reach, float girth, Color color) {
        for (int tongue = 0; tongue < 5; ++tongue) {
            const float length = reach * (tongue % 2 == 0 ? 0.8f : 1.f), middle = 40.f + 42.f * float(tongue);
            Outline upper, lower;
            for (int i = 0; i <= 16; ++i) {
                const float t = float(i) / 16.f, half = girth * (1.f - t * t);
                // The root lies at x 520, just past the canvas edge at 512, so that its blunt end
                // stays out of sight.
                const Vec2 spine(520.f - length * t, middle + 17.f * t * std::sin(t * 8.f + float(tongue)));
                upper.push_back(spine + Vec2(0.f, half));
                lower.push_back(spine - Vec2(0.f, half));
            }
            // At t 1 both edges meet in one point, so the lower edge is joined in reverse without
            // its tip, which would otherwise appear twice.
            upper.insert(upper.end(), lower.rbegin() + 1, lower.rend());
            p.Polygon(upper, color);
        }
    };
    // The largest goes first, since a later fire covers the earlier ones and leaves a rim of their
    // colour.
    fire(440.f, 29.f, Red);
    fire(370.f, 23.f, Color::Hex(0xFF8A14));
    fire(250.f, 19.f, Color::Hex(0xFFE24A));
}

void Checker(Painter& p) {
    p.Paint({0.f, 72.f}, {512.f, 192.f}, [](Vec2 at) {
        // Adding 0.35 of y slants the columns. The casts round toward zero, so a negative term
        // would merge two cells into one; counting rows from 72, where the painted area starts,
        // prevents that.
        return (int((at.x + at.y * 0.35f) / 40.f) + int((at.y - 72.f) / 40.f)) % 2 == 0 ? White : Ink;
    });
}

void Bolt(Painter& p) {
    const Outline bolt = {{500.f, 205.f}, {300.f, 190.f}, {322.f, 152.f}, {150.f, 150.f}, {178.f, 120.f}, {14.f, 84.f},
                          {262.f, 84.f},  {240.f, 112.f}, {412.f, 106.f}, {388.f, 146.f}, {500.f, 140.f}};
    p.Polygon(Inset(bolt, -9.f), Ink).Polygon(bolt, Color::Hex(0xFFF04A));
}

void Camo(Painter& p) {
    uint32_t seed = 3;
    for (const Color color : {Color::Hex(0xC9BC8C), Color::Hex(0x55633A), Color::Hex(0x23281F)}) {
        ++seed;
        p.Shape({}, p.size(), color, [&](Vec2 at) {
            const float blot =
                ValueNoise(at / Vec2(64.f, 40.f), {64, 64}, seed) + 0.3f * ValueNoise(at / 18.f, {64, 64}, seed);
            // Crosses zero where the blot is 0.76: a blot of 0.8 gives -2.4, one of 0.7 gives 3.6.
            // The seed changes with the colour (4, 5, 6), so that the patches don't coincide.
            return (0.76f - blot) * 60.f;
        });
    }
}

void Stars(Painter& p) {
    p.Polygon({{0.f, 110.f}, {512.f, 50.f}, {512.f, 210.f}, {0.f, 160.f}}, Navy);
    for (int i = 0; i < 6; ++i) {
        const float radius = 62.f - 8.5f * float(i);
        // The square term closes the gaps as the stars shrink: the centres fall at 420, 315, 224,
        // 147, 84 and 35.
        const Vec2 centre(420.f - 112.f * float(i) + 7.f * float(i * i), 130.f);
        Outline star;
        for (int point = 0; point < 10; ++point) {
            const float angle = Pi * float(point) / 5.f;
            star.push_back(centre + Vec2(std::sin(angle), std::cos(angle)) * radius * (point % 2 == 0 ? 1.f : 0.42f));
        }
        p.Polygon(star, White);
    }
}

void Tiger(Painter& p) {
    for (int i = 0; i < 8; ++i) {
        const float x = 30.f + 66.f * float(i), end = 60.f + 36.f * float(i % 3);
        p.Polygon({{x - 20.f, 256.f}, {x + 20.f, 256.f}, {x + 22.f, 190.f}, {x - 24.f, end}, {x - 6.f, 186.f}}, Ink);
        // This stripe rises from the bottom edge to 40 above the point where the one from the top
        // ends, so the two interlock side by side.
        p.Polygon({{x + 2.f, 0.f}, {x + 32.f, 0.f}, {x + 18.f, 60.f}, {x + 30.f, end + 40.f}, {x + 2.f, 66.f}}, Ink);
    }
}

constexpr std::array<std::string_view, 8> decalIds = {"none", "stripes", "flames", "checker",
                                                      "bolt", "camo",    "stars",  "tiger"};
// Must keep the order and length of decalIds, because DecalTexture uses an index into that table
// here.
constexpr std::array decalDesigns = {Plain, Stripes, Flames, Checker, Bolt, Camo, Stars, Tiger};

// A tyre's texture runs round the wheel in x. In y it is wall up to 32, tread up to 96, and wall again.

constexpr int tyreWidth = 1024, tyreHeight = 128;
constexpr Color groove = Color::Hex(0x0C0C0F);

void Grooves(Painter& p) {
    // 1024 holds a whole number of these steps and both strokes stay inside one, so the pattern
    // joins up where the texture meets itself.
    for (float x = 0.f; x < tyreWidth; x += 32.f) {
        p.Line({x + 4.f, 67.f}, {x + 20.f, 92.f}, 3.5f, groove);
        p.Line({x + 12.f, 61.f}, {x + 28.f, 36.f}, 3.5f, groove);
    }
}

/// A band on both walls, `from` and `to` pixels out from the rim; `dashes` breaks it up.
void WallBand(Painter& p, float from, float to, Color color, int dashes = 0) {
    // Without dashes the period is the full 1024 and one box goes right round; max keeps the
    // division valid. Six dashes give a period of about 171 and boxes of about 94.
    const float period = tyreWidth / float(std::max(dashes, 1)), length = dashes > 0 ? period * 0.55f : period;
    // The second y mirrors the band on to the other wall: 2 to 25 comes back as 103 to 126.
    for (float x = 0.f; x < tyreWidth; x += period)
        for (const float y : {from, tyreHeight - to}) p.Box({x, y}, {length, to - from}, color);
}

void WallLettering(Painter& p, Color color) {
    // The starts are 512 apart, half a turn of the wheel.
    for (const float start : {40.f, 552.f})
        for (int letter = 0; letter < 8; ++letter)
            for (const float y : {11.f, 103.f})
                p.Box({start + 15.f * float(letter), y}, {letter == 3 ? 4.f : 10.f, 14.f}, color, 2.f);
}

void Street(Painter& p) {
    Grooves(p);
    WallLettering(p, Steel);
}

void Whitewall(Painter& p) {
    Grooves(p);
    WallBand(p, 2.f, 25.f, White);
}

void Redline(Painter& p) {
    Grooves(p);
    WallBand(p, 11.f, 21.f, RedLight);
}

void Knobbly(Painter& p) {
    p.Box({0.f, 26.f}, {tyreWidth, 76.f}, groove);
    for (float x = 0.f; x < tyreWidth; x += 32.f) {
        const Color block = Color::Hex(0x45413E);
        p.Box({x + 1.f, 54.f}, {16.f, 20.f}, block, 2.f);
        // The shoulder blocks sit half a step from the middle ones and reach 10 pixels on to the
        // walls.
        for (const float y : {22.f, 80.f}) p.Box({x + 15.f, y}, {16.f, 26.f}, block, 2.f);
    }
}

void Slick(Painter& p) {
    p.Box({0.f, 40.f}, {tyreWidth, 48.f}, Charcoal);
    WallLettering(p, Yellow);
    WallBand(p, 4.f, 7.f, Yellow);
}

void Neon(Painter& p) {
    p.Box({0.f, 61.f}, {tyreWidth, 6.f}, CyanLight);
    WallBand(p, 7.f, 25.f, CyanLight, 6);
}

void Goldline(Painter& p) {
    Grooves(p);
    WallBand(p, 5.f, 11.f, Gold);
    WallBand(p, 17.f, 25.f, Gold);
}

constexpr std::array<std::string_view, 7> tyreIds = {"street", "whitewall", "redline", "knobbly",
                                                     "slick",  "neon",      "goldline"};
// Must keep the order and length of tyreIds, for TyreTexture.
constexpr std::array tyreDesigns = {Street, Whitewall, Redline, Knobbly, Slick, Neon, Goldline};

}  // namespace

std::span<const std::string_view> DecalIds() {
    return decalIds;
}

std::span<const std::string_view> TyreIds() {
    return tyreIds;
}

std::shared_ptr<Texture> DecalTexture(std::string_view id) {
    const auto found = std::ranges::find(decalIds, id);
    if (found == decalIds.end()) return nullptr;
    // The closure holds the design and not the id, whose characters may be gone by the time it
    // runs.
    return Painter::Lazy(decalWidth, 2 * decalHeight,
                         [design = decalDesigns[found - decalIds.begin()]](Painter& whole) {
                             // A separate canvas lets a design count y from 0 and keeps it out of
                             // the lower half. Both bitmaps are 512 wide, so the pixels can be
                             // copied in one run that starts at row 256.
                             Painter upper(decalWidth, decalHeight);
                             design(upper);
                             std::ranges::copy(upper.bitmap.pixels, &whole.bitmap.at(0, decalHeight));
                         });
}

std::shared_ptr<Texture> TyreTexture(std::string_view id) {
    const auto found = std::ranges::find(tyreIds, id);
    if (found == tyreIds.end()) return nullptr;
    return Painter::Lazy(tyreWidth, tyreHeight, [design = tyreDesigns[found - tyreIds.begin()]](Painter& p) {
        // The rubber goes down first, as a design such as Grooves covers just parts of the canvas.
        design(p.Fill(Rubber.Shaded(1.15f)));
    });
}

}  // namespace Content
