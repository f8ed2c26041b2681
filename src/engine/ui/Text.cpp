/*
 * Sets text lazily: the measuring getters and Build go through Typeset, which keeps one layout
 * until the text, style or rectangle size changes. Build draws from back to front: shadow,
 * outline, letters, caret.
 */
#include "engine/ui/Text.h"

#include "engine/base/Strings.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/TextLayout.h"

namespace Engine {
namespace {

constexpr float WidestOutline = 0.1f;  ///< ems; the distance fields reach little further
constexpr float ShadowBlur = 0.08f;    ///< ems

}  // namespace

void Text::setText(std::string_view value) {
    if (value == content) return;
    content = value;
    // Typeset compares box and style but not the characters, so a new text has to drop the layout
    // here.
    layout.reset();
    if (GetComponent<ContentSizeFitter>()) Layout::MarkDirty(rectTransform());
    onLayoutDirty.Raise();
}

std::string Text::plainText() const {
    std::u32string characters;
    for (const Letter& letter : ReadLetters(content, style))
        if (!letter.icon) characters += letter.character;
    return EncodeUtf8(characters);
}

float Text::preferredWidth() const {
    return Typeset().preferredSize.x;
}

float Text::preferredHeight() const {
    return Typeset().preferredSize.y;
}

Rect Text::textRect() const {
    const Rect bounds = Typeset().bounds;
    // The layout measures from the rectangle's lower left corner; adding that corner gives the
    // object's own space.
    return {rectTransform().rect().min + bounds.min, bounds.size};
}

bool Text::overflows() const {
    return Typeset().overflows;
}

float Text::smallestLetterSize() const {
    return Typeset().smallestLetter;
}

// `style` is a public field that changes without notice, hence the comparison on each call. The
// returned reference holds until a later call replaces the layout or setText drops it.
const TextLayout& Text::Typeset() const {
    const Vec2 box = rectTransform().size();
    if (!layout || layout->box != box || layout->style != style)
        layout = std::make_shared<TextLayout>(content, style, box);
    return *layout;
}

void Text::Build(UiMesh& mesh) const {
    if (color.a <= 0.f) return;
    const TextLayout& set = Typeset();
    const Vec2 corner = rectTransform().rect().min;
    const float outline = Clamp(outlineWidth, 0.f, WidestOutline);
    // Runs over all glyphs before any letter is drawn, so no shadow or outline covers a
    // neighbouring letter. Offsets are in ems: -0.05 at size 40 moves a glyph 2 units down.
    const auto underlay = [&](Color shade, Vec2 offset, float blur) {
        for (const TextLayout::Placed& placed : set.glyphs)
            mesh.AddGlyph(*placed.glyph, corner + placed.origin + offset * placed.size, placed.size,
                          shade.WithAlpha(shade.a * color.a), outline, blur);
    };
    // With an outline the shadow takes the widened shape and stays sharp; without one it is
    // blurred.
    if (shadowColor.a > 0.f) underlay(shadowColor, shadowOffset, outline > 0.f ? 0.f : ShadowBlur);
    if (outline > 0.f) underlay(outlineColor, {}, 0.f);

    for (const TextLayout::Placed& placed : set.glyphs)
        mesh.AddGlyph(*placed.glyph, corner + placed.origin, placed.size,
                      placed.color ? placed.color->WithAlpha(placed.color->a * color.a) : color);

    // The caret shows for the first 0.6 of each second.
    if (showsCaret && std::fmod(UiSystem::now(), 1.0) < 0.6) {
        // The mesh is still set up for the last glyph's picture, which the caret must not use.
        mesh.UseColor();
        mesh.AddRect({corner + set.caret.min, set.caret.size}, color);
    }
}

}  // namespace Engine
