#include "engine/ui/Inspect.h"

#include <ranges>

#include "engine/base/Strings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Text.h"

namespace Engine::Inspect {
namespace {

constexpr float LeastReadableAlpha = 0.05f;

/// Empty unless the rectangle carries a text that has not faded out.
std::string ReadableText(const ShownRect& shown) {
    const auto* text = dynamic_cast<const Text*>(shown.graphic);
    if (!text || text->color.a * shown.tint.a < LeastReadableAlpha) return {};
    return std::string(Trim(text->plainText()));
}

Rect GlyphPixels(const ShownRect& shown) {
    const Rect glyphs = static_cast<const Text*>(shown.graphic)->textRect();
    const auto toScreen = [&](Vec2 p) {
        return Canvas::WorldToScreen(shown.rect->transform().TransformPoint({p, 0.f}));
    };
    const Vec2 a = toScreen(glyphs.min);
    const Vec2 b = toScreen(glyphs.max());
    return {glm::min(a, b), glm::abs(b - a)};
}

TapTarget Reach(const ShownRect& shown, Rect pixels, const std::vector<ShownRect>& order) {
    const std::optional<Rect> visible = shown.VisiblePart(pixels);
    if (!visible) return {.problem = "is off screen"};
    const Graphic* hit = GraphicAt(visible->center(), order);
    if (!hit) return {.problem = "takes no taps"};

    const Transform& wanted = shown.rect->transform();
    Ref<SceneObject> receiver = FindHandler<PressHandler>(hit->object());
    if (!receiver) receiver = FindHandler<ContactHandler>(hit->object());
    if (receiver && (wanted.IsChildOf(receiver->transform()) || receiver->transform().IsChildOf(wanted)))
        return {.point = visible->center()};
    if (FindHandler<DragHandler>(hit->object()) == Ref(wanted.object())) return {.point = visible->center()};

    const auto hitEntry = std::ranges::find(order, hit, &ShownRect::graphic);
    const bool covered = &*hitEntry > &shown && !hit->transform().IsChildOf(wanted);
    return {.problem = covered ? "is covered by " + hit->name() : "takes no taps"};
}

}  // namespace

std::vector<std::string> VisibleText() {
    Layout::RebuildDirty();
    std::vector<std::string> texts;
    for (const ShownRect& shown : DrawOrder())
        if (std::string text = ReadableText(shown); !text.empty() && shown.VisiblePart(GlyphPixels(shown)))
            texts.push_back(std::move(text));
    return texts;
}

TapTarget FindTapTarget(std::string_view labelOrName) {
    Layout::RebuildDirty();
    const std::string label = ToUpper(labelOrName);
    const std::vector<ShownRect>& order = DrawOrder();
    std::string firstProblem;
    for (const ShownRect& shown : order | std::views::reverse) {
        const bool reads = !label.empty() && ToUpper(ReadableText(shown)) == label;
        if (!reads && shown.rect->name() != labelOrName) continue;
        const TapTarget target = Reach(shown, reads ? GlyphPixels(shown) : shown.rect->screenRect(), order);
        if (target.point) return target;
        if (firstProblem.empty()) firstProblem = target.problem;
    }
    return {.problem = firstProblem.empty() ? "is not on screen" : firstProblem};
}

}  // namespace Engine::Inspect
