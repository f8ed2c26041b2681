/*
 * Flattens tagged text into letters that each carry their font, size and colour. ReadLetters
 * offers what stands between angle brackets to a TagReader, which changes its state, adds a letter
 * or refuses the tag; a refused tag is read on as ordinary characters. Colours and sizes are
 * stacks, so a closing tag brings back the outer value, while bold and italic are flags that the
 * first closing tag clears.
 */
#include "engine/ui/text/RichText.h"

#include "engine/base/Strings.h"
#include "engine/ui/text/Typeface.h"

namespace Engine {
namespace {

std::optional<Color> ParseColor(std::string_view text) {
    constexpr std::pair<std::string_view, Color> Named[] = {{"red", Colors::Red},     {"green", Colors::Green},
                                                            {"blue", Colors::Blue},   {"yellow", Colors::Yellow},
                                                            {"white", Colors::White}, {"black", Colors::Black}};
    for (const auto& [name, color] : Named)
        if (text == name) return color;
    return Color::Parse(text);
}

class TagReader {
public:
    // Keeps references to both arguments, so they must outlive the reader.
    TagReader(const TextStyle& base, std::vector<Letter>& output) : style(base), letters(output) {}

    void Add(char32_t character) {
        letters.push_back({character, font(), sizes.empty() ? style.size : sizes.back()});
        // Stays unset outside colour tags, which tells an untagged letter from one that was given
        // a colour.
        if (!colors.empty()) letters.back().color = colors.back();
    }

    /// False for a tag that is not known.
    bool Apply(std::string_view tag) {
        const size_t equals = tag.find('=');
        if (equals != tag.npos) return Open(tag.substr(0, equals), tag.substr(equals + 1));
        if (tag == "b" || tag == "/b") {
            bold = tag == "b";
        } else if (tag == "i" || tag == "/i") {
            italic = tag == "i";
        } else if (tag == "/color") {
            // A closing tag with nothing open changes nothing, yet counts as known and so does not
            // show in the text.
            if (!colors.empty()) colors.pop_back();
        } else if (tag == "/size") {
            if (!sizes.empty()) sizes.pop_back();
        } else if (tag == "br") {
            Add(U'\n');
        } else {
            return false;
        }
        return true;
    }

private:
    bool Open(std::string_view name, std::string_view value) {
        if (name == "color") {
            const std::optional<Color> color = ParseColor(value);
            if (color) colors.push_back(*color);
            return color.has_value();
        }
        if (name == "size") {
            const bool isShare = value.ends_with('%');
            const std::optional<double> size = ParseNumber(value.substr(0, value.size() - isShare));
            // Shares are of the style's size, not of the enclosing tag's: at 40, "50%" is 20 even
            // inside a size of 80.
            if (size) sizes.push_back(float(isShare ? *size * style.size / 100.0 : *size));
            return size.has_value();
        }
        const Glyph* icon = name == "icon" ? FindIcon(value) : nullptr;
        if (!icon) return false;
        // Adding first gives the icon the current font, size and colour; `letters.back()` is then
        // the icon's own letter.
        Add(0);
        letters.back().icon = icon;
        return true;
    }

    Font font() const {
        // These two have no bold or italic variants to switch to, so the tags leave them alone.
        if (style.font == Font::Heavy || style.font == Font::Icons) return style.font;
        const bool isBold = bold || style.font == Font::Bold || style.font == Font::BoldItalic;
        const bool isItalic = italic || style.font == Font::Italic || style.font == Font::BoldItalic;
        if (isBold) return isItalic ? Font::BoldItalic : Font::Bold;
        return isItalic ? Font::Italic : Font::Regular;
    }

    const TextStyle& style;
    std::vector<Letter>& letters;
    bool bold = false;
    bool italic = false;
    std::vector<Color> colors;
    std::vector<float> sizes;
};

}  // namespace

std::vector<Letter> ReadLetters(std::string_view text, const TextStyle& style) {
    const std::u32string characters = DecodeUtf8(text);
    std::vector<Letter> letters;
    TagReader reader(style, letters);
    for (size_t i = 0; i < characters.size(); ++i) {
        const size_t end = style.rich && characters[i] == U'<' ? characters.find(U'>', i) : characters.npos;
        // After a refusal only the "<" is added and reading goes on right behind it, so in "<x<b>"
        // the inner tag still works.
        if (end != characters.npos && reader.Apply(EncodeUtf8(characters.substr(i + 1, end - i - 1)))) {
            // Lands on the ">", which the loop's own increment then steps over.
            i = end;
        } else if (characters[i] != U'\r') {
            // Dropping carriage returns makes "\r\n" a single break.
            reader.Add(characters[i] == U'\t' ? U' ' : characters[i]);
        }
    }
    return letters;
}

}  // namespace Engine
