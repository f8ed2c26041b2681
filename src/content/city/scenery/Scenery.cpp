/*
 * Sorts unmoving scenery into mesh builders by tier and ground cell, and keeps the solids that
 * placing and navigation must respect. Near picks the builder that Cover draws into, while Put
 * sends shared meshes straight to the batch. AddSolid files a box for HasRoom to find and, if it
 * is large, lays a lid into `rideable`. Finish moves the builders into the batch, so it belongs
 * after the last drawn shape and before AddRenderers.
 */
#include "content/city/scenery/Scenery.h"

namespace Content::City {
namespace {

constexpr float BlockCell = 140.f;    ///< metres; the pitch of the streets, so that a block stays whole
constexpr float LidHeight = 1.f;      ///< metres; too high to ride on and too low to ride under
constexpr float LargestPost = 1.f;    ///< metres
constexpr float LargestRadius = 6.f;  ///< metres

std::pair<int, int> SquareOf(Vec3 point) {
    constexpr float Side = 35.f;
    // Rounds down rather than towards zero, so that -1 falls in square -1 and not in square 0.
    return {FloorToInt(point.x / Side), FloorToInt(point.z / Side)};
}

BatchStyle StyleOf(Tier tier) {
    switch (tier) {
        case Tier::Ground: return {CityMaterial(), Infinity, ShadowCasting::None, BlockCell * 6.f};
        case Tier::Road: return {RoadMaterial(), Infinity, ShadowCasting::None, BlockCell * 6.f};
        case Tier::Patch: return {CityMaterial(1), Infinity, ShadowCasting::None, BlockCell * 6.f};
        case Tier::Marking: return {CityMaterial(2), 240.f, ShadowCasting::None, BlockCell * 2.f};
        case Tier::Mass: return {CityMaterial(), Infinity, ShadowCasting::Far, BlockCell * 2.f};
        case Tier::Woods: return {CityMaterial(), 520.f, ShadowCasting::Far, BlockCell * 2.f};
        case Tier::Furniture: return {CityMaterial(), 260.f, ShadowCasting::Far, BlockCell};
        case Tier::Detail: return {CityMaterial(), 150.f, ShadowCasting::Near, BlockCell};
    }
    return {};
}

bool IsWithin(const Solid& solid, Vec3 point, float margin) {
    const Vec3 offset = point - solid.place.position;
    // A cheap test before the rotation: the sum of both sides is more than the box's half
    // diagonal. A box of 10 by 20 with a margin of 2 is dismissed beyond 34 m.
    if (SqrLength(offset) > Square(solid.size.x + solid.size.z + margin * 2.f)) return false;
    return Plot{{}, {solid.size.x, solid.size.z}}.Contains(Inverse(solid.place.rotation()) * offset, margin);
}

}  // namespace

Points Solid::Footprint() const {
    return place.ToWorld(CornersOf({{}, {size.x, size.z}}));
}

MeshBuilder& Scenery::Near(Vec3 point, Tier tier) {
    const Vec3 cell = point / StyleOf(tier).cellSize;
    // The first use of a cell creates its builder. The reference outlasts the adding of other
    // cells, but not Finish.
    return builders[{tier, FloorToInt(cell.x), FloorToInt(cell.z)}];
}

void Scenery::Put(Tier tier, const std::shared_ptr<Mesh>& mesh, const Place& place, float scale, Color tint) {
    batch.Add(StyleOf(tier), mesh, Compose(place.position, place.rotation(), Vec3{scale}), tint);
}

void Scenery::Cover(Tier tier, const Points& outline, Surface surface, Color color) {
    // The whole polygon goes to the cell around its middle, even if it crosses into the next. The
    // outline must not be empty.
    MeshBuilder& m = Near(Lerp(outline.front(), outline[outline.size() / 2], 0.5f), tier);
    // The builder may already hold other shapes; just the vertices added from here on get new
    // coordinates. These come from the world position, so that the pattern runs on across
    // neighbouring polygons.
    const size_t first = m.Data().vertices.size();
    m.Tint(color).Polygon(outline, Axis::Up);
    // Water is laid larger: it is only seen from afar, and there is more of it than a layer's share of u could span.
    const Vec2 tile = GroundTile * (surface == Surface::Water ? 4.f : 1.f);
    for (Vertex& vertex : std::span(m.Data().vertices).subspan(first))
        vertex.uv = Tiled(surface).min + Vec2{vertex.position.x, vertex.position.z} / tile;
}

void Scenery::Band(Tier tier, const Points& line, float width, Surface surface, Color color) {
    // The direction at a point runs from its predecessor to its successor, so both pieces that
    // meet there share their corners and leave no gap. A line of fewer than two points lays
    // nothing.
    const auto side = [&](size_t i) {
        return Streets::RightOf(Normalized(line[std::min(i + 1, line.size() - 1)] - line[i > 0 ? i - 1 : 0])) * width *
               0.5f;
    };
    for (size_t i = 1; i < line.size(); ++i)
        Cover(tier, {line[i - 1] - side(i - 1), line[i] - side(i), line[i] + side(i), line[i - 1] + side(i - 1)},
              surface, color);
}

void Scenery::AddSolid(const Place& place, Vec3 size) {
    solids.push_back({place, size});
    // A hole for every post would make the bake ten times slower.
    if (std::max(size.x, size.z) > LargestPost) KeepOff(solids.back());
    // HasRoom looks in a single square, so a solid is filed wherever a circle of LargestRadius
    // could touch it. The factor 1.5 covers the corners, where a margin of 6 m reaches 6 × 1.41 =
    // 8.5 m.
    const float reach = Length(Flat(size)) * 0.5f + LargestRadius * 1.5f;
    const auto [west, south] = SquareOf(place.position - reach);
    const auto [east, north] = SquareOf(place.position + reach);
    // Squares hold indices, so solids must not be reordered or erased, and one pushed without
    // AddSolid is not found by HasRoom.
    for (int x = west; x <= east; ++x)
        for (int z = south; z <= north; ++z) solidsBySquare[{x, z}].push_back(solids.size() - 1);
}

void Scenery::KeepOff(const Solid& area) {
    Points lid = area.Footprint();
    for (Vec3& corner : lid) corner.y = LidHeight;
    rideable.Polygon(lid);
}

bool Scenery::HasRoom(Vec3 point, float radius) const {
    for (const Place& place : MeetingPoints)
        if (Distance(place.position, point) < PlaceClearance + radius) return false;
    for (const Plot& plot : {MachineYard, Showground, Airstrip, QuayApron, MarketSquare})
        if (plot.Contains(point, radius)) return false;
    const auto covers = [&](const Solid& solid) { return IsWithin(solid, point, radius); };
    if (std::ranges::any_of(reserved, covers)) return false;
    const auto nearby = solidsBySquare.find(SquareOf(point));
    return nearby == solidsBySquare.end() ||
           std::ranges::none_of(nearby->second, [&](size_t index) { return covers(solids[index]); });
}

void Scenery::Finish() {
    for (auto& [key, builder] : builders) batch.Add(StyleOf(std::get<Tier>(key)), std::move(builder.Data()));
    builders.clear();
}

void Scenery::AddRenderers(SceneObject& parent) const {
    // Builds from a copy, which leaves this scenery's own batch as it was.
    StaticBatch(batch).Build(parent);
}

Points CornersOf(const Plot& plot) {
    return {plot.min(),
            {plot.min().x, plot.centre.y, plot.max().z},
            plot.max(),
            {plot.max().x, plot.centre.y, plot.min().z}};
}

Points Oval(Vec3 centre, Vec2 radii, int sides) {
    Points points;
    // Swapping x and y mirrors the circle and so reverses its winding, to match CornersOf.
    for (const Vec2& point : Circle(1.f, sides))
        points.push_back(centre + Vec3{point.y * radii.x, 0.f, point.x * radii.y});
    return points;
}

}  // namespace Content::City
