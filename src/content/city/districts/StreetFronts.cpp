#include "content/city/districts/Districts.h"
#include "content/city/scenery/Buildings.h"
#include "content/city/scenery/Furniture.h"
#include "content/city/scenery/Roads.h"

namespace Content::City {
namespace {

/// What a district builds along its streets. Lengths are metres.
struct Zoning {
    void (*build)(Scenery&, const Lot&);
    float narrowest;
    float widest;
    float depth;
    float gap;  ///< between neighbours
};

Zoning ZoningOf(District district) {
    switch (district) {
        case District::Towers:
        case District::Plaza: return {BuildTower, 28.f, 42.f, 36.f, 0.f};
        case District::OldTown:
        case District::Market: return {BuildShophouse, 9.f, 19.f, 14.f, 0.f};
        case District::Warehouses: return {BuildWarehouse, 26.f, 44.f, 26.f, 7.f};
        default: return {BuildFlats, 16.f, 28.f, 17.f, 0.f};
    }
}

/// Divides the edge of a block into lots that overlap neither each other nor anything that stands there already.
class Surveyor {
public:
    Surveyor(Scenery& city, const Streets::Block& block, const Zoning& rules)
        : scenery(city), zoning(rules), land{.kerb = InnerEdge(block)} {}

    void BuildAlong(Streets::Way way) {
        const Streets::Street& street = Network().streets()[way.street];
        const float first = way.reversed ? street.length() - street.finish : street.start;
        const float smallest = zoning.narrowest * 0.6f;
        bool isFirst = true;
        for (float along = first - CornerReach; along + smallest < street.length();) {
            // Looking a little further than the wanted width leaves no sliver at the end of a row.
            const float wanted = scenery.random.Range(zoning.narrowest, zoning.widest);
            float room = 0.f;
            while (room < wanted + smallest && Fits(LotAt(way, along, std::max(room + 1.f, smallest))))
                room = std::max(room + 1.f, smallest);
            if (room == 0.f) {
                along += 1.f;
                continue;
            }
            const float width = room < wanted + smallest ? room : wanted;
            Lot lot = LotAt(way, along, width);
            lot.isCorner = std::exchange(isFirst, false);
            zoning.build(scenery, lot);
            along += width + zoning.gap;
        }
    }

private:
    static constexpr float CornerReach = 3.f;  ///< metres by which a corner house reaches past the street's end
    static constexpr float Tolerance = 1.2f;   ///< metres by which a lot may overlap; houses on a bend must

    Lot LotAt(Streets::Way way, float along, float width) const {
        const Streets::Street& street = Network().streets()[way.street];
        const float offset = street.profile.width * 0.5f + PavementWidth;
        const auto frontAt = [&](float distance) {
            return way.reversed ? street.PointAt(street.length() - distance, -offset)
                                : street.PointAt(distance, offset);
        };
        const Vec3 from = frontAt(along);
        const Vec3 to = frontAt(along + width);
        return {Place::Facing(Lerp(from, to, 0.5f), Streets::RightOf(to - from)), Distance(from, to), zoning.depth};
    }

    bool Fits(const Lot& lot) const {
        const float half = lot.width * 0.5f - Tolerance;
        // On the inside of a bend the backs of neighbours run into each other, which nobody sees.
        for (const Vec2& point :
             {Vec2{-half, Tolerance}, Vec2{half, Tolerance}, Vec2{0.f, lot.depth * 0.5f},
              Vec2{-half * 0.75f, lot.depth - Tolerance}, Vec2{half * 0.75f, lot.depth - Tolerance}}) {
            const Vec3 world = lot.front.ToWorld({point.x, 0.f, point.y});
            if (!land.Contains(world) || !scenery.HasRoom(world, 0.f)) return false;
        }
        return true;
    }

    Scenery& scenery;
    Zoning zoning;
    Streets::Block land;
};

}  // namespace

void BuildStreetFronts(Scenery& scenery, const Streets::Block& block, District district) {
    Surveyor surveyor(scenery, block, ZoningOf(district));
    for (const Streets::Way way : block.sides) surveyor.BuildAlong(way);
    if (district == District::Plaza || district == District::Market) return;

    const Streets::Block land{.kerb = InnerEdge(block)};
    if (district == District::Towers || district == District::Warehouses)
        return scenery.Cover(Tier::Ground, land.kerb, Surface::Concrete, Palette::Concrete);
    scenery.Cover(Tier::Ground, land.kerb, Surface::Grass, LawnColor);
    Bounds extent;
    for (const Vec3& point : land.kerb) extent.Add(point);
    ScatterTrees(scenery, {extent.center(), {extent.size().x, extent.size().z}}, 10,
                 std::array{Tree::Poplar, Tree::Round}, [&](Vec3 point) { return land.Contains(point); });
}

void LayOpenGround(Scenery& scenery, const Streets::Block& block, Surface surface, Color color) {
    const Points edge = InnerEdge(block);
    scenery.Cover(Tier::Ground, edge, surface, color);
    scenery.rideable.Polygon(edge);
}

}  // namespace Content::City
