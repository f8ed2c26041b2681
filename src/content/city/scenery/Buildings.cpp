/*
 * Builds six kinds of building on a lot, with choices drawn from the scenery's random stream. A
 * Site moves two shared mesh builders into the lot's own axes, where the street front is at z = 0
 * and the depth runs along +z. Each Build function then stacks ground floor, upper floors and roof
 * from the bottom up, handing on the height reached, and registers a solid for the result. The
 * main shapes go to the `mass` builder and small trimmings to `detail`. Adding, dropping or
 * reordering a random draw shifts the choices that follow.
 */
#include "content/city/scenery/Buildings.h"

#include "content/city/scenery/Furniture.h"

namespace Content::City {
namespace {

constexpr float FloorHeight = 3.3f;                   ///< metres
// Two floors high and four bays wide, so a bay is 3.25 m, and three floors (9.9 m) show 1.5 tiles
// upward.
constexpr Vec2 UpperTile{13.f, FloorHeight * 2.f};    ///< metres
constexpr float CorniceHeight = 0.6f;                 ///< metres
constexpr Vec3 TallestPoint{60.f, 0.f, 230.f};        ///< towers rise toward it
constexpr Color LitShop{0.95f, 0.93f, 0.88f, 0.45f};  ///< partly shines by itself, to brighten a street in shade
constexpr Color Roofing = Color::Hex(0x8C8C92);

constexpr Color Pastels[] = {Color::Hex(0xFFD98F), Color::Hex(0xFFB08C), Color::Hex(0xFFF3DC), Color::Hex(0xA8DCD0),
                             Color::Hex(0xF59A8E), Color::Hex(0xB4D0F2), Color::Hex(0xFFC46B), Color::Hex(0xD6E3A4)};
constexpr Color Bricks[] = {Color::Hex(0xD9805F), Color::Hex(0xBE6A55), Color::Hex(0xE8B585), Color::Hex(0xB08874)};
constexpr Color Stones[] = {Color::Hex(0xFFF6E6), Color::Hex(0xEBD6B4), Color::Hex(0xCFD8E2), Color::Hex(0xE3B9A0),
                            Color::Hex(0x8FA0B4), Color::Hex(0x9FD0C0), Color::Hex(0xE0A870)};
constexpr Color Sheeting[] = {Color::Hex(0x6F9CC4), Color::Hex(0xC9705A), Color::Hex(0xD9D6CC), Color::Hex(0x76A896),
                              Color::Hex(0xE0B862)};
constexpr Color RoofClays[] = {Color::Hex(0xD2694A), Color::Hex(0xB85A45), Color::Hex(0xDE8455), Color::Hex(0x6C7488)};

Vec3 Raised(Vec2 point, float height) {
    return {point.x, height, point.y};
}

/// One wall of a clockwise plan.
void AddWall(MeshBuilder& m, Vec2 from, Vec2 to, float bottom, float top, UvRect uv) {
    // The corners start at `to`, which is on the left for someone outside a clockwise plan; the
    // winding decides which side is seen.
    m.Quad(Raised(to, bottom), Raised(to, top), Raised(from, top), Raised(from, bottom), uv);
}

/// A lot while it is built on: both builders are in its own axes.
class Site {
public:
    // Members are set in the order of their declaration: `middle` and `size` must come before
    // `plan`, and the builders before the scopes that move them into the lot's axes. The scopes
    // last as long as the Site. `lot` is held by reference and must outlive it.
    Site(Scenery& city, const Lot& place)
        : scenery(city),
          random(city.random),
          lot(place),
          middle(0.f, lot.depth * 0.5f),
          size(lot.width, lot.depth),
          plan(Rectangle(middle, size)),
          mass(city.Near(lot.Box(0.f).place.position, Tier::Mass)),
          detail(city.Near(lot.Box(0.f).place.position, Tier::Detail)),
          massScope(mass, Compose(lot.front.position, lot.front.rotation())),
          detailScope(detail, Compose(lot.front.position, lot.front.rotation())) {}

    /// Shops toward the streets by the given chance, and `otherwise` elsewhere.
    void GroundFloor(Color color, Surface otherwise, float shopChance) {
        // Drawn once for the whole building, so both street sides of a corner lot agree.
        const bool hasShops = random.Chance(shopChance);
        for (size_t side = 0; side < plan.size(); ++side) {
            const Vec2 from = plan[side];
            const Vec2 to = plan[(side + 1) % plan.size()];
            // At least one unit, however short the side; the units then stretch or shrink to fill
            // it exactly.
            const int units = std::max(RoundToInt(Distance(from, to) / Frontage.x), 1);
            // The numbers follow the corner order of Rectangle without a chamfer: side 0 is the
            // left, 1 the back, 2 the right and 3 the street front.
            const bool isOnStreet = side == 3 || (side == 2 && lot.isCorner);
            if (!hasShops || !isOnStreet) {
                // One quad is enough, as the same picture repeats `units` times; shops need a quad
                // each because their pictures change.
                AddWall(mass.Tint(color), from, to, 0.f, Frontage.y, Tiled(otherwise, {units, 1}));
                continue;
            }
            for (int i = 0; i < units; ++i)
                Shop(Lerp(from, to, float(i) / float(units)), Lerp(from, to, float(i + 1) / float(units)));
        }
    }

    /// Returns the height reached.
    float Floors(const Outline& outline, float bottom, int floors, Surface surface, Color color) {
        const float top = bottom + float(floors) * FloorHeight;
        AddWalls(mass.Tint(color), outline, bottom, top, surface, UpperTile);
        return top;
    }

    /// The ridge runs along the street; the gables take the current tint.
    void PitchedRoof(float eaves, float rise, Surface surface, Color color) {
        // The origin is now the middle of the lot at the eaves, so the half turn of Around makes
        // the second slope and gable from the first.
        const auto scope = mass.At(Raised(middle, eaves));
        const Vec2 half = size * 0.5f;
        // The slopes reach 0.6 m past the front and back walls; the first quad below closes the
        // underside of that overhang.
        const float out = half.y + 0.6f;
        mass.Around(Axis::Up, 2, [&] {
            mass.Triangle({half.x, 0.f, -out}, {half.x, rise, 0.f}, {half.x, 0.f, out});
            mass.Quad({-half.x, 0.f, -half.y}, {-half.x, 0.f, -out}, {half.x, 0.f, -out}, {half.x, 0.f, -half.y});
            // The repeat down the slope is rounded to whole tiles: a lot 14 m deep has `out` =
            // 7.6, and 1.9 becomes 2.
            mass.Tint(color).Quad({-half.x, 0.f, -out}, {-half.x, rise, 0.f}, {half.x, rise, 0.f}, {half.x, 0.f, -out},
                                  Tiled(surface, {size.x / 10.f, std::round(out / 4.f)}));
        });
    }

    void Chimney(float height) {
        // The box is centred on `height` and 2.6 m tall, so a shophouse, which passes its eaves +
        // 3.8, gets a chimney from 2.5 to 5.1 m above the eaves.
        detail.Tint(Palette::Brick)
            .Box({size.x * random.Range(-0.4f, 0.4f), height, middle.y - 1.5f}, {1.f, 2.6f, 0.8f});
    }

    /// A stair head, and a water tank or a poster.
    void RoofClutter(float height) {
        detail.Tint(Palette::Concrete).Box({-size.x * 0.22f, height + 1.3f, middle.y + 2.f}, {4.f, 2.6f, 3.5f});
        const Vec3 spot{size.x * 0.2f, height, 4.f};
        // The chance is drawn only on a wide corner lot, as && stops early. AddBillboard takes a
        // place in the world, so the spot is converted first, while the tank stays in lot axes.
        if (lot.isCorner && lot.width > 12.f && random.Chance(0.55f)) {
            AddBillboard(scenery, Nth(Surface::FirstPoster, random.Range(0, PosterKinds)),
                         {lot.front.ToWorld(spot), lot.front.yaw - 35.f}, 11.f, 1.5f);
        } else if (random.Chance(0.4f)) {
            const auto scope = detail.At(spot);
            // Pairs of radius and height from the bottom up: a 1.6 m shaft, a wider tank up to 4.2
            // m and a cone that closes at 5.2 m.
            detail.Tint(Palette::Leather)
                .Revolve({{0.7f, 0.f}, {0.7f, 1.6f}, {1.6f, 1.6f}, {1.6f, 4.2f}, {0.f, 5.2f}}, 6);
        }
    }

    // Covers the whole lot up to `height`. Cottages and warehouses pass their eaves, so their
    // pitched roofs rise above the solid.
    void MakeSolid(float height) { scenery.AddSolid(lot.Box(height).place, lot.Box(height).size); }

    Scenery& scenery;
    RandomStream& random;
    const Lot& lot;
    const Vec2 middle;
    const Vec2 size;
    const Outline plan;
    MeshBuilder& mass;
    MeshBuilder& detail;

private:
    // `lastShop` belongs to the scenery, so the run of kinds carries on round corners and from one
    // building to the next.
    void Shop(Vec2 from, Vec2 to) {
        // Stepping through the kinds keeps neighbours apart.
        scenery.lastShop = (scenery.lastShop + random.Range(1, 4)) % ShopKinds;
        AddWall(mass.Tint(LitShop), from, to, 0.f, Frontage.y, Tiled(Nth(Surface::FirstShop, scenery.lastShop)));
        // `to` is the left end as seen from the street, so the ends swap here. The awning stops 4%
        // short of each end of the shop.
        if (random.Chance(0.7f)) Awning(Lerp(to, from, 0.04f), Lerp(to, from, 0.96f));
    }

    void Awning(Vec2 left, Vec2 right) {
        const Vec3 out = Streets::RightOf(Normalized(Raised(right - left, 0.f))) * 1.5f;
        // Repeats across but not upward, so the whole cloth reads one height of the picture: the
        // middle of a random row, away from the rows beside it.
        const UvRect cloth =
            Tiled(Surface::Awnings, {1.06f, 0.f}, {0.f, (float(random.Range(0, AwningKinds)) + 0.5f) / AwningKinds});
        const auto sheet = [&](Vec3 lower, Vec3 upper) {
            const Vec3 a = Raised(left, 0.f), b = Raised(right, 0.f);
            detail.Quad(a + lower, a + upper, b + upper, b + lower, cloth)
                .Quad(a + upper, a + lower, b + lower, b + upper, cloth);
        };
        detail.Tint(Colors::White);
        // The cloth falls from 3.05 m at the wall to 2.55 m at its edge, where the second sheet
        // hangs down another 0.25 m.
        sheet(out + Axis::Up * 2.55f, Axis::Up * 3.05f);
        sheet(out + Axis::Up * 2.3f, out + Axis::Up * 2.55f);
    }

    MeshBuilder::Scope massScope;
    MeshBuilder::Scope detailScope;
};

/// Lit advertisements on both street sides of a corner, above the ground floor.
void AddScreens(Site& site) {
    constexpr Vec2 Size{15.f, 7.5f};
    const float height = Frontage.y + 0.8f + Size.y * 0.5f;
    const float corner = site.size.x * 0.5f;
    // Both centres are 9 m from the corner, so a 15 m picture covers 1.5 to 16.5 m along its wall.
    // The second wall is the lot's right side, so this must be called for corner lots only.
    for (const Place& wall : {Place{{corner - 9.f, height, 0.f}}, Place{{corner, height, 9.f}, -90.f}}) {
        const auto scope = site.mass.At(wall.position, {0.f, wall.yaw, 0.f});
        site.mass.Tint(Palette::Charcoal).Box({}, {Size + 0.5f, 1.f});
        // The frame reaches 0.5 m out of the wall, and the picture hangs 0.2 m in front of it.
        site.mass.Tint(Glowing(Colors::White.Shaded(0.9f)))
            .Card({0.f, 0.f, -0.7f}, Size, Tiled(Nth(Surface::FirstPoster, site.random.Range(0, PosterKinds))));
    }
}

/// A plant room, and on the tallest a spire or a mast.
void CrownTower(Site& site, Vec2 size, float height) {
    const Vec3 top = Raised(site.middle, height);
    site.mass.Tint(Palette::Concrete).Box(top + Axis::Up * 2.f, {size.x * 0.55f, 4.f, size.y * 0.5f});
    if (height < 85.f) return;
    if (site.random.Chance(0.35f)) {
        // Turned by 45 degrees, the four sides line up with the walls. The radius runs to the
        // corners, so 0.68 of a 20 m side, 13.6 m, makes a base about 19.2 m wide, just inside the
        // roof edge.
        const auto scope = site.mass.At(top, {0.f, 45.f, 0.f});
        // The builder is shared with other buildings, so flat shading has to be switched off again
        // at the end.
        site.mass.Flat()
            .Tint(Color::Hex(0x6FB5A8))
            .Cone({}, Axis::Up * 20.f, std::min(size.x, size.y) * 0.68f, 0.f, 4)
            .Smooth();
    } else {
        site.mass.Tint(Palette::White).Cone(top, top + Axis::Up * 22.f, 0.7f, 0.15f, 4);
        site.mass.Tint(Glowing(Palette::RedLight)).Box(top + Axis::Up * 22.f, Vec3{0.8f});
    }
}

}  // namespace

Outline Rectangle(Vec2 centre, Vec2 size, float chamfer) {
    const Vec2 low = centre - size * 0.5f;
    const Vec2 high = centre + size * 0.5f;
    if (chamfer == 0.f) return {low, {low.x, high.y}, high, {high.x, low.y}};
    // The chamfer must stay below half the shorter side: the narrowest tower stage, 12 m with 3.5
    // m cut off at each corner, keeps 5 m of straight wall.
    return {{low.x, low.y + chamfer},   {low.x, high.y - chamfer},  {low.x + chamfer, high.y},
            {high.x - chamfer, high.y}, {high.x, high.y - chamfer}, {high.x, low.y + chamfer},
            {high.x - chamfer, low.y},  {low.x + chamfer, low.y}};
}

void AddWalls(MeshBuilder& m, const Outline& plan, float bottom, float top, Surface surface, Vec2 tile) {
    for (size_t i = 0; i < plan.size(); ++i) {
        const Vec2 to = plan[(i + 1) % plan.size()];
        // Rounding puts the cut between two bays: 20 m on a 13 m tile is 6.15 quarters, so 6 are
        // shown, each 3.33 m wide.
        const float quarters = std::max(std::round(Distance(plan[i], to) / tile.x * 4.f), 1.f);
        AddWall(m, plan[i], to, bottom, top, Tiled(surface, {quarters / 4.f, (top - bottom) / tile.y}));
    }
}

void AddFlatRoof(MeshBuilder& m, const Outline& plan, float height) {
    // A negative inset widens the plan, here by 0.35 m on each side.
    const Outline rim = Inset(plan, -0.35f);
    const auto level = [&](float y) {
        Points corners;
        for (const Vec2& corner : rim) corners.push_back(Raised(corner, y));
        return corners;
    };
    AddWalls(m, rim, height, height + CorniceHeight, Surface::Plain, UpperTile);
    // The lower face closes the overhang from below. It and the cornice come before the roofing
    // tint because they take the caller's; afterwards the builder is left in the roofing colour.
    m.Polygon(level(height), Axis::Down).Tint(Roofing).Polygon(level(height + CorniceHeight), Axis::Up);
}

void BuildShophouse(Scenery& scenery, const Lot& lot) {
    Site site(scenery, lot);
    RandomStream& random = site.random;
    const Color color = random.Pick(Pastels);
    site.GroundFloor(color, Surface::Doors, 0.8f);
    const Surface walls = random.Chance(0.55f) ? Surface::Shutters : Surface::Arches;
    const float top = site.Floors(site.plan, Frontage.y, random.Range(1, 4), walls, color);
    if (random.Chance(0.7f)) {
        site.mass.Tint(color.Shaded(0.86f));
        // Drawn on a line of its own: C++ does not fix the order in which arguments are evaluated,
        // so two draws inside one call could swap between compilers.
        const Color clay = random.Pick(RoofClays);
        site.PitchedRoof(top, random.Range(3.6f, 5.f), Surface::RoofTiles, clay);
        site.Chimney(top + 3.8f);
    } else {
        AddFlatRoof(site.mass.Tint(Palette::White), site.plan, top + random.Range(-0.1f, 0.f));
        site.RoofClutter(top + CorniceHeight);
    }
    site.MakeSolid(top + CorniceHeight);
}

void BuildFlats(Scenery& scenery, const Lot& lot) {
    Site site(scenery, lot);
    RandomStream& random = site.random;
    const bool isBrick = random.Chance(0.55f);
    const Color color = isBrick ? random.Pick(Bricks) : Lerp(random.Pick(Pastels), Palette::White, 0.4f);
    site.GroundFloor(isBrick ? Palette::Cream : color, Surface::Doors, lot.isCorner ? 0.8f : 0.25f);
    const float top =
        site.Floors(site.plan, Frontage.y, random.Range(2, 7), isBrick ? Surface::Brick : Surface::Balconies, color);
    AddFlatRoof(site.mass.Tint(Palette::Cream), site.plan, top + random.Range(-0.1f, 0.f));
    site.RoofClutter(top + CorniceHeight);
    site.MakeSolid(top + CorniceHeight);
}

void BuildTower(Scenery& scenery, const Lot& lot) {
    // Curtain is listed twice, so it comes up in two picks out of five.
    constexpr Surface Skins[] = {Surface::Office, Surface::Ribbon, Surface::Curtain, Surface::Curtain, Surface::Piers};
    Site site(scenery, lot);
    RandomStream& random = site.random;
    const Color color = random.Pick(Stones);
    const Surface skin = random.Pick(Skins);
    site.GroundFloor(Lerp(color, LitShop, 0.6f), Surface::Lobby, 0.65f);
    // This base fills the lot, and `top` then climbs with each stage. A curtain skin starts only
    // above the base.
    float top = site.Floors(site.plan, Frontage.y, random.Range(1, 4),
                            skin == Surface::Curtain ? Surface::Office : skin, color);
    AddFlatRoof(site.mass.Tint(color), site.plan, top);
    if (lot.isCorner) AddScreens(site);
    site.MakeSolid(top + CorniceHeight);
    // Narrow lots, and a quarter of the others, end here as a low block. From 24 m on there is
    // room for stages of 18, 13 and 12 m.
    if (std::min(lot.width, lot.depth) < 24.f || random.Chance(0.25f)) return site.RoofClutter(top + CorniceHeight);

    // Is 1 at 30 m from the tallest point and 0 at 290 m. Halfway, at 160 m, the Lerp gives 28
    // floors, and the random factor leaves 14 to 28.
    const float nearness = InverseLerp(290.f, 30.f, Distance(lot.front.position, TallestPoint));
    int floors = RoundToInt(Lerp(12.f, 44.f, nearness) * random.Range(0.5f, 1.f));
    const float chamfer = random.Chance(0.4f) ? 3.5f : 0.f;
    Vec2 size = site.size - 1.f;
    for (int stages = floors > 18 ? random.Range(1, 4) : 1; stages > 0; --stages) {
        // Each stage but the last takes two thirds of what is left, rounded down, and the last
        // takes the rest, so no floor is lost: 30 floors in three stages become 20, 6 and 4.
        const int stageFloors = stages == 1 ? floors : floors * 2 / 3;
        floors -= stageFloors;
        size = glm::max(size - 5.f, 12.f);
        const Outline plan = Rectangle(site.middle, size, chamfer);
        // Starts on the roof surface of the part below, which lies a cornice above its walls.
        top = site.Floors(plan, top + CorniceHeight, stageFloors, skin, color);
        AddFlatRoof(site.mass.Tint(color), plan, top);
        // Measured from the base of the lot, not of the stage, so each solid rises out of the
        // wider one round it.
        scenery.AddSolid(lot.Box(0.f).place, {size.x, top + CorniceHeight, size.y});
    }
    CrownTower(site, size, top + CorniceHeight);
}

void BuildWarehouse(Scenery& scenery, const Lot& lot) {
    Site site(scenery, lot);
    const Color color = site.random.Pick(Sheeting);
    site.GroundFloor(Lerp(site.random.Pick(Sheeting), Palette::White, 0.6f), Surface::LoadingBay, 0.f);
    float top = Frontage.y + site.random.Range(3.f, 6.f);
    if (site.random.Chance(0.35f)) {
        top = site.Floors(site.plan, Frontage.y, 2, Surface::Brick, site.random.Pick(Bricks));
    } else {
        // The tile is as tall as the wall, so the sheeting shows once upward, whatever height was
        // drawn.
        AddWalls(site.mass.Tint(color), site.plan, Frontage.y, top, Surface::Corrugated, {14.f, top - Frontage.y});
        // Leaves 0.4 m above and below: on a 5 m wall the poster is 4.2 m high and 8.4 m wide.
        const float poster = top - Frontage.y - 0.8f;
        site.detail.Tint(LitShop).Card({lot.width * 0.2f, (Frontage.y + top) * 0.5f, -0.15f}, {poster * 2.f, poster},
                                       Tiled(Nth(Surface::FirstPoster, site.random.Range(0, PosterKinds))));
    }
    // The gables match the walls in both cases, because the walls set the last tint on `mass`.
    site.PitchedRoof(top, 4.f, Surface::Corrugated, Lerp(color, Palette::Alloy, 0.7f));
    site.MakeSolid(top);
}

void BuildCottage(Scenery& scenery, const Lot& lot) {
    Site site(scenery, lot);
    const Color color = site.random.Pick(Pastels);
    site.GroundFloor(color, Surface::Doors, 0.f);
    const float top =
        site.random.Chance(0.5f) ? site.Floors(site.plan, Frontage.y, 1, Surface::Shutters, color) : Frontage.y;
    site.mass.Tint(color.Shaded(0.86f));
    site.PitchedRoof(top, 3.8f, Surface::RoofTiles, site.random.Pick(RoofClays));
    site.Chimney(top + 3.2f);
    site.MakeSolid(top);
}

void BuildGarage(Scenery& scenery, const Lot& lot) {
    constexpr float Top = 6.4f;
    Site site(scenery, lot);
    site.GroundFloor(Colors::White, Surface::Workshop, 0.f);
    AddWalls(site.mass.Tint(Palette::Gunmetal), site.plan, Frontage.y, Top, Surface::Corrugated,
             {12.f, Top - Frontage.y});
    AddFlatRoof(site.mass.Tint(Palette::Orange), site.plan, Top);
    site.mass.Tint(Palette::Orange).Box({0.f, Frontage.y + 0.2f, -1.5f}, {lot.width, 0.35f, 3.f});
    // The legs start at the foot of the cornice, 0.6 m under the roof surface, so 0.3 m of them
    // shows. At this height AddBillboard adds no solids for them.
    AddBillboard(scenery, Surface::GarageSign, {lot.front.ToWorld({0.f, Top, 1.5f}), lot.front.yaw}, 12.f, 0.9f);
    site.MakeSolid(Top + CorniceHeight);
}

}  // namespace Content::City
