#pragma once

#include <memory>
#include <string>

#include "engine/base/Event.h"
#include "engine/ui/Graphic.h"

namespace Engine {

struct TextLayout;

enum class Font { Regular, Italic, Bold, BoldItalic, Heavy, Icons };

/// How a text is set.
struct TextStyle {
    Font font = Font::Regular;  ///< `Heavy` is italic too
    float size = 32.f;          ///< canvas units to the em
    Align align = Align::Center;
    bool wrap = false;
    float minScale = 0.5f;       ///< how far a text may shrink to fit its rectangle; 1 lets it overflow
    float letterSpacing = 0.f;   ///< ems
    float lineHeight = 1.25f;    ///< ems
    bool tabularDigits = false;  ///< all digits equally wide, so that a running number holds still
    /// Reads <b>, <i>, <color=#RRGGBB>, <size=70%> with their closing tags, <br> and <icon=NAME>.
    bool rich = true;

    bool operator==(const TextStyle&) const = default;
};

/// A label, sharp at any scale.
class Text : public Graphic {
public:
    TextStyle style;
    float outlineWidth = 0.f;  ///< ems, up to 0.1
    Color outlineColor = Colors::Black;
    Vec2 shadowOffset{0.f, -0.05f};  ///< ems
    Color shadowColor = Colors::Clear;
    bool showsCaret = false;  ///< after the last character

    /// The text has changed, and with it perhaps the room it needs.
    Event<> onLayoutDirty;

    const std::string& text() const { return content; }
    void setText(std::string_view value);
    /// The text as it reads, without tags and icons.
    std::string plainText() const;

    /// The width that needs no wrapping, and the height needed at the present width, both without shrinking.
    float preferredWidth() const;
    float preferredHeight() const;
    /// The room that the glyphs take, in the object's own space.
    Rect textRect() const;
    /// Even shrunk as far as its style lets it, the text sticks out of its rectangle.
    bool overflows() const;
    /// Canvas units to the em of its smallest letter as drawn, icons aside; 0 without letters.
    float smallestLetterSize() const;

    void Build(UiMesh& mesh) const override;

private:
    const TextLayout& Typeset() const;

    std::string content;
    mutable std::shared_ptr<const TextLayout> layout;
};

}  // namespace Engine
