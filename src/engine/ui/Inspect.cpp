#include "engine/ui/Inspect.h"

#include <ranges>

#include "engine/base/Strings.h"
#include "engine/host/App.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Text.h"

namespace Engine::Inspect {
namespace {

constexpr float LeastReadableAlpha = 0.05f;
constexpr float LeastCoveringAlpha = 0.3f;  ///< of a panel or a picture that hides what lies under it
constexpr float Opaque = 0.95f;             ///< alpha of an overlay that hides what lies under it wholly
constexpr float Tolerance = 1.5f;           ///< pixels that a text may stick out or be overlapped by, for rounding
constexpr float InkInset = 0.2f;            ///< of a text's height, above and below: the air about its capitals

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

Rect Overlap(Rect a, Rect b) {
    const Vec2 low = glm::max(a.min, b.min);
    return {low, glm::max(glm::min(a.max(), b.max()) - low, Vec2{})};
}

/// Where a text's letters stand, without the air above and below its lines.
Rect InkPixels(const ShownRect& shown) {
    Rect pixels = GlyphPixels(shown);
    pixels.min.y += pixels.size.y * InkInset;
    pixels.size.y *= 1.f - 2.f * InkInset;
    return pixels;
}

/// The pixels that a later graphic hides, if it hides any.
std::optional<Rect> CoveredPixels(const ShownRect& shown) {
    if (const auto* image = dynamic_cast<const Image*>(shown.graphic)) {
        const bool draws = image->drawsBox || image->sprite || !image->icon.empty();
        if (!draws || image->thickness > 0.f || image->color.a * shown.tint.a < LeastCoveringAlpha) return {};
        return shown.VisiblePart(shown.rect->screenRect());
    }
    if (!ReadableText(shown).empty()) return shown.VisiblePart(InkPixels(shown));
    return {};
}

/// An overlay over the text, not one that the text itself is a part of.
bool IsOverlayOver(const SceneObject& coverer, const Transform& text) {
    for (const Transform* at = &coverer.transform(); at && !text.IsChildOf(*at); at = at->parent().get())
        if (at->object().GetComponent<DesignedOverlay>()) return true;
    return false;
}

/// A control's caption, if it has one.
std::string LabelOf(const SceneObject& control) {
    const Ref<Text> label = control.GetComponentInChildren<Text>();
    return label ? std::string(Trim(label->plainText())) : std::string();
}

std::string WidgetPath(const SceneObject& object) {
    std::string path = object.name;
    const Transform* at = object.transform().parent().get();
    for (int level = 0; at && level < 2; ++level, at = at->parent().get()) path = at->object().name + "/" + path;
    return path;
}

float PixelsPerUnit(const ShownRect& shown) {
    const Transform& transform = shown.rect->transform();
    const Vec2 low = Canvas::WorldToScreen(transform.TransformPoint({0.f, 0.f, 0.f}));
    const Vec2 high = Canvas::WorldToScreen(transform.TransformPoint({0.f, 1.f, 0.f}));
    return Distance(low, high) * shown.zoom;
}

/// A designed overlay over `own` that nothing shows through: a sheet, not a shade.
bool IsOpaqueOverlayOver(const ShownRect& other, const Transform& own) {
    return dynamic_cast<const Image*>(other.graphic) && other.graphic->color.a * other.tint.a >= Opaque &&
           IsOverlayOver(other.graphic->object(), own);
}

/// Whether a text can be seen, the first later graphic over it that is neither a part of it nor a designed overlay,
/// and the first opaque designed overlay whose top or bottom edge runs across its letters. An opaque designed overlay
/// that covers the text wholly hides it on purpose; one that ends beside a word leaves whole letters, but one that
/// ends across them leaves their tops or their feet showing.
struct Cover {
    bool hidden = false;
    std::optional<std::string> by;
    std::optional<std::string> cutBy;
};

Cover CoverOf(const std::vector<ShownRect>& order, size_t index, Rect ink) {
    const Transform& own = order[index].rect->transform();
    Cover cover;
    std::vector<const Transform*> sheets;  ///< opaque designed overlays over a part of the text so far
    for (size_t later = index + 1; later < order.size(); ++later) {
        const ShownRect& other = order[later];
        if (!other.graphic || other.graphic->transform().IsChildOf(own)) continue;
        const std::optional<Rect> pixels = CoveredPixels(other);
        if (!pixels || !pixels->Overlaps(ink, Tolerance)) continue;
        if (!IsOverlayOver(other.graphic->object(), own)) {
            if (!cover.by) cover.by = WidgetPath(other.graphic->object());
            continue;
        }
        if (!IsOpaqueOverlayOver(other, own)) continue;
        const Vec2 shortOf = ink.size - Overlap(*pixels, ink).size;
        if (std::max(shortOf.x, shortOf.y) < Tolerance) return {.hidden = true};
        // What lies on a sheet that already covers the text shows no edge of its own.
        const auto onSheet = [&](const Transform* sheet) { return other.graphic->transform().IsChildOf(*sheet); };
        if (shortOf.y >= Tolerance && !cover.cutBy && std::ranges::none_of(sheets, onSheet))
            cover.cutBy = WidgetPath(other.graphic->object());
        sheets.push_back(&other.graphic->transform());
    }
    return cover;
}

/// A control that a player can see: the box, picture or icon that it is drawn as.
std::optional<Rect> ControlFace(const ShownRect& shown) {
    const auto* image = dynamic_cast<const Image*>(shown.graphic);
    const Ref<Control> control = image ? shown.rect->object().GetComponent<Control>() : Ref<Control>();
    if (!control || !control->enabled()) return {};
    const bool draws = image->drawsBox || image->sprite || !image->icon.empty();
    if (!draws || image->color.a * shown.tint.a < LeastCoveringAlpha) return {};
    return shown.VisiblePart(shown.rect->screenRect());
}

/// Whether an object is a part of a designed overlay, as the controls of a popup are.
bool IsInOverlay(const Transform& transform) {
    for (const Transform* at = &transform; at; at = at->parent().get())
        if (at->object().GetComponent<DesignedOverlay>()) return true;
    return false;
}

/// The first opaque designed overlay that covers a part of a control of the screen and leaves the rest of it
/// showing, as a button that peeks out beside a popup and looks as if it could still be pressed. None when one covers
/// it wholly. A popup that opens over another leaves that one showing beside it on purpose, as the way back.
std::optional<std::string> PeekOf(const std::vector<ShownRect>& order, size_t index, Rect face) {
    const Transform& own = order[index].rect->transform();
    if (IsInOverlay(own)) return {};
    std::optional<std::string> cutBy;
    for (size_t later = index + 1; later < order.size(); ++later) {
        const ShownRect& other = order[later];
        if (!other.graphic || other.graphic->transform().IsChildOf(own) || !IsOpaqueOverlayOver(other, own)) continue;
        const std::optional<Rect> pixels = other.VisiblePart(other.rect->screenRect());
        if (!pixels || !pixels->Overlaps(face, Tolerance)) continue;
        const Vec2 shortOf = face.size - Overlap(*pixels, face).size;
        if (std::max(shortOf.x, shortOf.y) < Tolerance) return {};
        if (!cutBy) cutBy = WidgetPath(other.graphic->object());
    }
    return cutBy;
}

/// The nearest panel that a text lies on: a box of colour, not a picture, an icon or a ring.
const Image* PanelUnder(const Transform& text) {
    for (const Transform* at = text.parent().get(); at; at = at->parent().get()) {
        const auto* image = at->object().GetComponent<Image>().get();
        if (!image || !image->enabled() || !image->drawsBox || image->sprite || !image->icon.empty()) continue;
        if (image->thickness > 0.f || image->color.a < LeastCoveringAlpha) continue;
        return image;
    }
    return nullptr;
}

/// A text that runs over the edge of its panel, as a row of labels wider than the panel that holds it.
std::optional<std::string> SpillOf(const ShownRect& shown, Rect ink) {
    const Image* panel = PanelUnder(shown.rect->transform());
    if (!panel) return {};
    const Rect inside = Overlap(ink, panel->rectTransform().screenRect());
    if (inside.size.x + Tolerance >= ink.size.x && inside.size.y + Tolerance >= ink.size.y) return {};
    return "runs over the edge of " + WidgetPath(panel->object());
}

/// A mask is left out: a list that scrolls cuts its cards at its edges on purpose.
std::optional<std::string> CutOff(const ShownRect& shown, Rect glyphs) {
    if (static_cast<const Text*>(shown.graphic)->overflows()) return "is cut off by its rectangle";
    const Rect window = Overlap(glyphs, {{}, App::screenSize});
    if (window.size.x + Tolerance < glyphs.size.x || window.size.y + Tolerance < glyphs.size.y)
        return "is cut off by the screen";
    return {};
}

}  // namespace

std::vector<LayoutFault> LayoutFaults(float fewestPixels) {
    Layout::RebuildDirty();
    const std::vector<ShownRect>& order = DrawOrder();
    std::vector<LayoutFault> faults;
    for (size_t index = 0; index < order.size(); ++index) {
        const ShownRect& shown = order[index];
        if (const std::optional<Rect> face = ControlFace(shown))
            if (std::optional<std::string> cutBy = PeekOf(order, index, *face))
                faults.push_back({WidgetPath(shown.rect->object()), LabelOf(shown.rect->object()),
                                  "peeks out from under " + *cutBy});
        std::string text = ReadableText(shown);
        if (text.empty()) continue;
        const Rect glyphs = GlyphPixels(shown);
        const std::optional<Rect> visible = shown.VisiblePart(glyphs);
        if (!visible) continue;

        // What a mask cuts away is nobody's to cover.
        const std::optional<Rect> ink = shown.VisiblePart(InkPixels(shown));
        const Cover cover = ink ? CoverOf(order, index, *ink) : Cover{};
        if (cover.hidden) continue;
        const auto fault = [&](std::string problem) {
            faults.push_back({WidgetPath(shown.rect->object()), text, std::move(problem)});
        };
        if (cover.by) fault("is covered by " + *cover.by);
        if (cover.cutBy) fault("is cut across by the edge of " + *cover.cutBy);
        if (std::optional<std::string> cut = CutOff(shown, glyphs))
            fault(std::move(*cut));
        else if (std::optional<std::string> spill = ink ? SpillOf(shown, *ink) : std::nullopt)
            fault(std::move(*spill));
        const float pixels = static_cast<const Text*>(shown.graphic)->smallestLetterSize() * PixelsPerUnit(shown);
        if (pixels > 0.f && pixels < fewestPixels) fault(fmt::format("is {:.1f} pixels tall", pixels));
    }
    return faults;
}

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
