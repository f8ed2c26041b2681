/*
 * Shows a turning map with markers and a guide line. LateUpdate eases the heading towards the
 * player's and hands the view to MinimapCanvas::Look, which poses the picture and stores the view.
 * Build places the markers through Project with that stored view, which keeps them in line with
 * the picture. The guide line is kept in picture pixels and moves with the map, so it needs new
 * points only for a new route.
 */
#include "kits/minimap/Minimap.h"

#include <numeric>

#include "engine/render/Sprite.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Polyline.h"
#include "engine/ui/UiMesh.h"
#include "kits/minimap/MinimapMarker.h"

namespace Game {

using namespace Engine;

namespace {

constexpr Color MarkerEdge = Color::Hex(0x0D111C);
constexpr float MarkerEdgeWidth = 2.5f;  ///< canvas units
constexpr float RimScale = 0.8f;         ///< of a marker that waits on the rim
constexpr float RimGap = 3.f;            ///< canvas units between neighbours on the rim
constexpr int SpreadPasses = 12;         ///< of pushing apart the markers that wait on the rim

/// Counter-clockwise.
Vec2 Turned(Vec2 point, float degrees) {
    return Vec2(AngleAxis(degrees, Axis::Forward) * Vec3{point, 0.f});
}

/// Degrees clockwise from north.
float HeadingOf(const Transform& transform) {
    // A wheelie or a flip tips the nose but leaves the axle level.
    return Bearing(Cross(transform.right(), Axis::Up));
}

// Searched from the newest, so the player marker enabled last wins when there are several.
Ref<MinimapMarker> PlayerMarker() {
    for (const Ref<MinimapMarker>& marker : MinimapMarker::all() | std::views::reverse)
        if (marker->kind == MinimapMarker::Kind::Player) return marker;
    return {};
}

void AddArrow(UiMesh& mesh, Vec2 at, float size, float degrees, Color color) {
    // Turned runs counter-clockwise and the arrow's angle clockwise, hence the minus sign.
    const auto point = [&](float x, float y) { return at + Turned(Vec2{x, y} * size, -degrees); };
    mesh.AddShape(std::array{point(0.f, 0.55f), point(-0.42f, -0.45f), point(0.02f, -0.22f)}, color);
    mesh.AddShape(std::array{point(0.f, 0.55f), point(0.f, -0.22f), point(0.42f, -0.45f)}, color.Shaded(0.85f));
}

}  // namespace

Vec2 MinimapProfile::pixelsPerMetre() const {
    return texture->size() / Vec2{bounds.size().x, bounds.size().z};
}

Vec2 MinimapProfile::ToMap(Vec3 worldPoint) const {
    const Vec3 offset = worldPoint - bounds.center();
    return Vec2{offset.x, offset.z} * pixelsPerMetre();
}

void MinimapCanvas::UpdateGuideLinePoints(std::span<const Vec3> points, const MinimapProfile& profile) {
    linePoints.clear();
    for (const Vec3& point : points) linePoints.push_back(profile.ToMap(point));
    if (guideLine) guideLine->points = linePoints;
}

void MinimapCanvas::Look(const MinimapProfile& profile, Vec3 centre, float heading, float range) {
    viewCentre = centre;
    viewHeading = heading;
    // A window 300 units wide with a range of 150 gives 1 unit to a metre. Project reads these
    // three fields, so they are set before it places the map below.
    unitsPerMetre = rectTransform().size().x * 0.5f / range;

    const Quat turn = AngleAxis(heading, Axis::Forward);
    const Vec2 scale = unitsPerMetre / profile.pixelsPerMetre();
    map->transform().SetLocalPose({Project(profile.bounds.center()), 0.f}, turn);
    map->transform().setLocalScale({scale, 1.f});
    // The line is scaled with the map, so its width is divided by the scale: at 0.5, a width of 7
    // becomes 14 pixels and shows as 7.
    if (guideLine) guideLine->width = guideWidth / scale.x;
    if (compass) compass->setLocalRotation(turn);
}

Vec2 MinimapCanvas::Project(Vec3 worldPoint) const {
    const Vec3 offset = worldPoint - viewCentre;
    // With a heading of 90, an offset due east, (1, 0), turns to (0, 1), which is up.
    return Turned(Vec2{offset.x, offset.z} * unitsPerMetre, viewHeading);
}

void MinimapCanvas::Build(UiMesh& mesh) const {
    using enum MinimapMarker::Kind;
    const std::vector<Spot> spots = Spots();
    // Later kinds cover earlier ones, so the player's arrow ends up on top.
    for (const MinimapMarker::Kind kind : {Dot, Badge, Player})
        for (const Spot& spot : spots)
            if (spot.marker->kind == kind) AddMarker(mesh, spot);
}

/// A marker beyond the rim waits just inside it, and those that would meet there are pushed apart along it.
std::vector<MinimapCanvas::Spot> MinimapCanvas::Spots() const {
    const float rim = rectTransform().size().x * 0.5f;
    std::vector<Spot> spots;
    std::vector<size_t> waiting;
    for (const Ref<MinimapMarker>& marker : MinimapMarker::all()) {
        Spot spot{marker.get(), Project(marker->transform().position()), marker->size};
        if (Length(spot.at) > rim) {
            if (!marker->staysInView) continue;
            spot.size *= RimScale;
            spot.onRim = true;
            waiting.push_back(spots.size());
        }
        spots.push_back(spot);
    }

    // With a rim at 150, a marker of size 40 shrinks to 32 and sits at 150 - 16 - 2.5 = 131.5, so
    // its dark edge just touches the rim.
    const auto radiusOf = [&](const Spot& spot) { return rim - spot.size * 0.5f - MarkerEdgeWidth; };
    std::vector<float> angles;
    for (size_t index : waiting) angles.push_back(std::atan2(spots[index].at.y, spots[index].at.x));
    std::vector<size_t> order(waiting.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::ranges::sort(order, {}, [&](size_t i) { return angles[i]; });
    // Pushing one pair apart can crowd the next, so the ring is gone over several times.
    for (int pass = 0; pass < SpreadPasses && order.size() > 1; ++pass) {
        for (size_t k = 0; k < order.size(); ++k) {
            const size_t a = order[k];
            const size_t b = order[(k + 1) % order.size()];
            const Spot& first = spots[waiting[a]];
            const Spot& second = spots[waiting[b]];
            // The room two neighbours need, as an angle: two markers of size 32 need 40 units,
            // which at a radius of 131.5 is about 0.30 radians.
            const float needed = ((first.size + second.size) * 0.5f + 2.f * MarkerEdgeWidth + RimGap) /
                                 std::min(radiusOf(first), radiusOf(second));
            float gap = angles[b] - angles[a];
            if (k + 1 == order.size()) gap += 2.f * Pi;
            // On a ring too full for such gaps pushing could not settle, so the pair stays as it
            // is.
            if (gap >= needed || order.size() * needed > 2.f * Pi) continue;
            angles[a] -= (needed - gap) * 0.5f;
            angles[b] += (needed - gap) * 0.5f;
        }
    }
    for (size_t i = 0; i < waiting.size(); ++i) {
        Spot& spot = spots[waiting[i]];
        spot.at = Vec2{std::cos(angles[i]), std::sin(angles[i])} * radiusOf(spot);
    }
    return spots;
}

void MinimapCanvas::AddMarker(UiMesh& mesh, const Spot& spot) const {
    const MinimapMarker& marker = *spot.marker;
    const Vec2 at = spot.at;
    const float size = spot.size;
    if (marker.kind == MinimapMarker::Kind::Player) {
        mesh.AddDisc(at, size * 0.62f, MarkerEdge.WithAlpha(0.55f));
        // While the map lags behind a turn the arrow leans by the difference; once it has caught
        // up, the arrow points straight up.
        return AddArrow(mesh, at, size * 0.85f, HeadingOf(marker.transform()) - viewHeading, marker.color);
    }
    mesh.AddDisc(at, size * 0.5f + MarkerEdgeWidth, MarkerEdge);
    mesh.AddDisc(at, size * 0.5f, marker.color);
    if (marker.kind == MinimapMarker::Kind::Badge) mesh.AddIcon(marker.icon, at, size * 0.72f, MarkerEdge);
}

void Minimap::Awake() {
    instance = this;
    canvas->map->sprite = Sprite::Create(profile.texture);
    canvas->map->rectTransform().setSize(profile.texture->size());
    canvas->Look(profile, profile.bounds.center(), heading, range);
}

void Minimap::LateUpdate() {
    const Ref<MinimapMarker> player = PlayerMarker();
    if (!player) return;
    // The exponential makes the pace independent of the frame rate: at a turnRate of 6, a frame of
    // 1/60 s closes about 9.5% of the gap.
    heading = LerpAngle(heading, HeadingOf(player->transform()), 1.f - std::exp(-turnRate * Time::realDelta()));
    canvas->Look(profile, player->transform().position(), heading, range);
}

void Minimap::UpdateGuideLinePoints(std::span<const Vec3> worldPoints) {
    if (canvas) canvas->UpdateGuideLinePoints(worldPoints, profile);
    // Raised even without a canvas, so listeners get the route regardless.
    OnRouteChanged.Raise(worldPoints);
}

void Minimap::EnableGuideLine(bool enable) {
    if (canvas && canvas->guideLine) canvas->guideLine->setEnabled(enable);
}

}  // namespace Game
