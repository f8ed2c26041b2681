#include "content/levels/GuideLine.h"
#include "content/city/CityLayout.h"
#include "content/models/kit/Painter.h"
#include "content/screens/Theme.h"
#include "engine/render/Material.h"
#include "hud/guide/UIGuideLine.h"
#include "kits/minimap/RouteTrail.h"

namespace Content {
namespace {

/// Metres. There is one chevron to a point, so that the pattern stands still as the shown stretch moves on.
constexpr float Spacing = 4.f;
constexpr float ShownLength = 160.f;  ///< metres; progress is measured only twice a second
constexpr float Lift = 0.04f;         ///< metres above the street

const std::shared_ptr<Material>& Chevrons() {
    static const auto material = [] {
        const auto paint = [](Painter& painter) {
            painter.Fill(Colors::White.WithAlpha(0.f));
            painter.Polygon({{8, 2}, {30, 2}, {58, 32}, {30, 62}, {8, 62}, {36, 32}}, Colors::White);
        };
        auto made = Material::Transparent(Theme::Gem, Painter::Lazy(128, 64, paint, true));
        made->sortOrder = -4;
        return made;
    }();
    return material;
}

LineRenderer& AddChevronLine(SceneObject& level) {
    auto& line = level.AddChild("Guide line").AddComponent<LineRenderer>();
    line.material = Chevrons();
    line.width = 1.8f;
    line.textureLength = Spacing;
    const Color strong = Colors::White.WithAlpha(0.85f);
    line.gradient = {{{0.f, strong}, {0.6f, strong}, {1.f, strong.WithAlpha(0.f)}}};
    return line;
}

}  // namespace

void AddGuideLine(SceneObject& level, const AIPath& path) {
    LineRenderer& line = AddChevronLine(level);
    const int steps = CeilToInt(path.pathLength / Spacing);
    line.textureLength = path.pathLength / float(steps);
    for (int i = 0; i <= steps; ++i)
        line.points.push_back(path.GetPoint(float(i) * line.textureLength, 0.f).position + Axis::Up * Lift);

    auto& guide = line.object().AddComponent<UIGuideLine>();
    guide.lineRenderer = line;
    guide.showingPointCount = RoundToInt(ShownLength / Spacing);
}

void AddRouteTrail(SceneObject& level) {
    LineRenderer& line = AddChevronLine(level);
    auto& trail = line.object().AddComponent<RouteTrail>();
    trail.line = line;
    trail.height = City::PavementHeight + Lift;  // The shortest way also leads over pavements.
}

}  // namespace Content
