/*
 * Paints the garage's small pictures in code: swatches for the colours of body, rims, smoke and
 * glow, a poster for each level, and rows of stars. RegisterGaragePictures walks the catalogues
 * and registers a function for each picture under a path made from the item's id. These functions
 * hold copies of the colour or look they need, so they do not lean on the catalogues later.
 * StarBadges stands apart from this and returns its sprites straight to the caller.
 */
#include "content/levels/ModeLooks.h"
#include "content/models/kit/Painter.h"
#include "content/screens/garage/Garage.h"
#include "content/screens/garage/Parts.h"
#include "data/catalogues/CatalogueTables.h"
#include "engine/render/Sprite.h"

namespace Content {
namespace {

// The smoke and glow painters place their shapes by plain numbers that suit this size, so changing
// it moves `Middle` but not them.
constexpr int SwatchSize = 192;
constexpr Vec2 Middle{SwatchSize / 2.f};

void AddPainting(const std::string& path, int width, int height, std::function<void(Painter&)> paint) {
    // Everything is captured by copy, because the function can run after this call has returned
    // and its arguments are gone.
    Resources::Add<Sprite>(path, [=] { return Sprite::Create(Painter::Lazy(width, height, paint)); });
}

/// A glossy ball.
void PaintBodySwatch(Painter& painter, Color color) {
    constexpr float radius = 76.f;
    // Four units wider than the ball, so that a faint light ring shows around it.
    painter.Disc(Middle, radius + 4.f, Colors::White.WithAlpha(0.3f));
    painter.Paint({}, painter.size(), [&](Vec2 pixel) {
        // Takes the pixel as a point on a unit sphere seen from the front: `across` gives x and y,
        // and z follows from x² + y² + z² = 1. Outside the ball the sum passes 1, and `max` keeps
        // the root from a negative number.
        const Vec2 across = (pixel - Middle) / radius;
        const Vec3 normal{across, std::sqrt(std::max(0.f, 1.f - SqrLength(across)))};
        const float light = Clamp01(Dot(normal, Normalized(Vec3{-0.45f, 0.55f, 0.7f})));
        // The high power keeps the highlight small: at a light of 1 it mixes in 85 percent white,
        // at 0.9 only about 1 percent.
        const Color lit = Lerp(color.Shaded(0.45f + 0.6f * light), Colors::White, 0.85f * std::pow(light, 40.f));
        // The alpha is the distance to the ball's edge in pixels, held between 0 and 1. Half a
        // pixel inside gives 0.5, which smooths the edge, and outside it is 0.
        return lit.WithAlpha(Clamp01(radius * (1.f - Length(across))));
    });
}

void PaintRimSwatch(Painter& painter, Color color) {
    painter.Disc(Middle, 64.f, Color::Hex(0x77839E, 0.55f)).Ring(Middle, 76.f, 22.f, Color::Hex(0x0B0D12));
    for (int spoke = 0; spoke < 10; ++spoke) {
        // The spokes stand in five pairs, 72 degrees apart, with 20 degrees within a pair and the
        // whole turned by 8. Spoke 3 is the second of pair 1: 72 + 20 + 8 = 100 degrees.
        const float angle = (float(spoke / 2) * 72.f + float(spoke % 2) * 20.f + 8.f) * DegToRad;
        painter.Line(Middle, Middle + 58.f * Vec2{std::cos(angle), std::sin(angle)}, 8.f, color.Shaded(0.9f));
    }
    // Painted after the spokes, so that the ring and the hub cover their ends.
    painter.Ring(Middle, 61.f, 11.f, color).Disc(Middle, 17.f, color).Disc(Middle, 7.f, Color::Hex(0x0B0D12));
}

void PaintSmokeSwatch(Painter& painter, Color color) {
    // Each puff is x, y and radius.
    constexpr Vec3 puffs[] = {{130, 116, 40}, {84, 124, 34}, {148, 76, 30}, {100, 82, 42}, {52, 80, 28}, {26, 52, 12}};
    for (const Vec3& puff : puffs) {
        painter.Disc(Vec2{puff}, puff.z, color.Shaded(0.78f));
        // Smaller than the dark disc and shifted up and to the left, so that a shaded rim is left
        // at the lower right. The shift is in parts of the radius and looks alike on large and
        // small puffs.
        painter.Disc(Vec2{puff} + Vec2{-0.08f, 0.1f} * puff.z, puff.z * 0.86f, color);
    }
}

void PaintGlowSwatch(Painter& painter, Color color) {
    // A colour without any alpha would paint an invisible glow, so it gets a sign instead.
    if (color.a == 0.f) {
        painter.Icon("block", Middle, 130.f, Theme::Muted);
        return;
    }
    painter.Paint({}, painter.size(), [&](Vec2 pixel) {
        // Dividing by 96 and 56 turns the flat ellipse of light into a unit circle. The 1.15 keeps
        // the alpha full up to about 0.13 of the way out, from where it falls to 0 at the edge.
        return color.WithAlpha(Clamp01(1.15f * (1.f - Length((pixel - Vec2{96.f, 58.f}) / Vec2{96.f, 56.f}))));
    });
    painter.Icon(Theme::Icons::Bike, {96.f, 112.f}, 140.f, Color::Hex(0xE6EAF2));
    painter.Line({48.f, 54.f}, {144.f, 54.f}, 8.f, Lerp(color, Colors::White, 0.6f));
}

void RegisterSwatches(const auto& catalogue, void (*paint)(Painter&, Color)) {
    for (const auto& look : catalogue->list) {
        AddPainting(fmt::format("{}/{}_thumb", look->resoucePath, look->id), SwatchSize, SwatchSize,
                    [paint, color = look->color](Painter& painter) { paint(painter, color); });
    }
}

/// The mode's sign over a skyline, which differs from level to level.
void PaintPoster(Painter& painter, ModeLook poster, int level) {
    const Vec2 size = painter.size();
    const Color sky = poster.color;
    // Seeded from the level's index, so a level gets the same skyline each time it is painted.
    RandomStream random(uint64_t(level) + 7);
    painter.VerticalGradient({}, size, Color::Hex(0xFFC27A), sky.Shaded(0.85f));
    painter.Disc({size.x * random.Range(0.1f, 0.9f), size.y * 0.42f}, 62.f, Color::Hex(0xFFEBB8, 0.7f));
    // The taller, lighter row of houses comes first and the lower, darker one is painted over it,
    // which gives depth.
    for (const auto& [shade, height] : {std::pair{0.62f, 0.58f}, {0.3f, 0.36f}}) {
        // Starts up to 20 units left of the picture and steps by one less than the width, so the
        // houses overlap and no sky shows between them.
        for (float x = random.Range(-20.f, 0.f), width = 0.f; x < size.x; x += width - 1.f) {
            width = random.Range(24.f, 54.f);
            painter.Box({x, 0.f}, {width, size.y * height * random.Range(0.45f, 1.f)}, sky.Shaded(shade));
        }
    }
    painter.Icon(poster.icon, size * 0.5f + Vec2{3.f, -5.f}, 150.f, Theme::Night.WithAlpha(0.45f));
    painter.Icon(poster.icon, size * 0.5f, 150.f, Colors::White);
}

}  // namespace

void RegisterGaragePictures() {
    const CatalogueAssets catalogues = LoadCatalogues();
    RegisterSwatches(catalogues.bodyColorDatas, PaintBodySwatch);
    RegisterSwatches(catalogues.lazangColorDatas, PaintRimSwatch);
    RegisterSwatches(catalogues.smokeColors, PaintSmokeSwatch);
    RegisterSwatches(catalogues.underglowColors, PaintGlowSwatch);
    for (const auto& stage : catalogues.stageDatas->list) {
        for (const auto& level : stage->levels) {
            ModeLook poster = LookOf(level->mode);
            // Changes this copy only, so the mode keeps its usual sign elsewhere.
            if (level->mode == GameMode::Free) poster.icon = "explore";
            AddPainting(fmt::format("Levels/{}_thumb", level->id), 400, 280,
                        [poster, index = level->index](Painter& painter) { PaintPoster(painter, poster, index); });
        }
    }
}

SpriteList StarBadges(int fewest) {
    SpriteList badges;
    for (int lit = fewest; lit <= 5; ++lit) {
        badges.push_back(Sprite::Create(Painter::Lazy(300, 60, [lit](Painter& painter) {
            for (int star = 0; star < 5; ++star) {
                const Color color = star < lit ? Theme::Gold : Colors::White.WithAlpha(0.25f);
                painter.Icon(Theme::Icons::Star, {30.f + 60.f * float(star), 30.f}, 62.f, color);
            }
        })));
    }
    return badges;
}

}  // namespace Content
