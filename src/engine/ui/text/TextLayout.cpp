#include "engine/ui/text/TextLayout.h"

#include "engine/ui/text/RichText.h"
#include "engine/ui/text/Typeface.h"

namespace Engine {
namespace {

constexpr float Slack = 0.05f;  ///< canvas units by which a text may overflow, for rounding
constexpr float ShrinkStep = 0.95f;
constexpr float IconScale = 1.1f;  ///< of the text's size

/// A letter with its glyph and the room it takes, before any shrinking.
struct Cell {
    Letter letter;
    const Glyph* glyph = nullptr;
    float width = 0.f;
    float inset = 0.f;  ///< of a narrow digit in its cell
    float gap = 0.f;    ///< to the next one

    bool isSpace() const { return letter.character == U' '; }
    bool isBreak() const { return letter.character == U'\n'; }
};

struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0.f;
    float size = 0.f;  ///< of its largest letter
};

std::vector<Cell> Shape(std::string_view text, const TextStyle& style) {
    std::vector<Cell> cells;
    bool lastKerns = false;
    for (const Letter& letter : ReadLetters(text, style)) {
        Typeface& face = Typeface::Get(letter.font);
        Cell cell{letter, letter.icon ? letter.icon : &face.GlyphOf(letter.character)};
        cell.width = cell.glyph->advance * letter.size * (letter.icon ? IconScale : 1.f);
        cell.gap = style.letterSpacing * letter.size;

        const bool tabular = style.tabularDigits && letter.character >= U'0' && letter.character <= U'9';
        if (tabular) {
            const float digitWidth = face.GlyphOf(U'0').advance * letter.size * 0.96f;
            cell.inset = (digitWidth - std::exchange(cell.width, digitWidth)) * 0.5f;
        }
        const bool kerns = !tabular && !letter.icon;
        if (kerns && lastKerns && cells.back().glyph->face == &face)
            cells.back().gap += face.Kerning(*cells.back().glyph, *cell.glyph) * letter.size;
        lastKerns = kerns;
        cells.push_back(cell);
    }
    return cells;
}

/// The longest line from `begin` that ends between words and is no wider than `limit`, or else its first word.
Line FitLine(const std::vector<Cell>& cells, size_t begin, float limit, float emptySize) {
    Line line{begin, begin};
    std::optional<Line> atLastSpace;
    float pen = 0.f;
    for (; line.end < cells.size() && !cells[line.end].isBreak(); ++line.end) {
        const Cell& cell = cells[line.end];
        if (cell.isSpace()) {
            atLastSpace = line;
        } else if (atLastSpace && pen + cell.width > limit + Slack) {
            return *atLastSpace;
        }
        line.width = pen + cell.width;
        line.size = std::max(line.size, cell.letter.size);
        pen += cell.width + cell.gap;
    }
    if (line.end == begin) line.size = emptySize;
    return line;
}

/// The lines of a text at one width.
struct Block {
    Block(const std::vector<Cell>& cells, const TextStyle& style, float limit) {
        for (size_t begin = 0; begin <= cells.size(); begin = lines.back().end + 1) {
            const Line& line = lines.emplace_back(FitLine(cells, begin, style.wrap ? limit : Infinity, style.size));
            size = {std::max(size.x, line.width), size.y + line.size * style.lineHeight};
        }
        // The air above the first line and below the last may stick out.
        tightHeight = size.y - lines.front().size * std::max(style.lineHeight - 1.f, 0.f);
    }

    /// The largest scale, up to 1, at which it goes into a box.
    float ScaleFor(Vec2 box) const {
        return std::min(
            {1.f, (box.x + Slack) / std::max(size.x, Slack), (box.y + Slack) / std::max(tightHeight, Slack)});
    }

    std::vector<Line> lines;
    Vec2 size;
    float tightHeight = 0.f;
};

/// Returns the scale. A smaller text wraps anew, so that one is found by trying.
float ShrinkToFit(Block& block, const std::vector<Cell>& cells, const TextStyle& style, Vec2 box) {
    if (!style.wrap) return std::max(block.ScaleFor(box), style.minScale);
    float scale = 1.f;
    while (block.ScaleFor(box) < scale && scale > std::max(style.minScale, 0.1f)) {
        scale = std::max(scale * ShrinkStep, style.minScale);
        block = Block(cells, style, box.x / scale);
    }
    return scale;
}

TextLayout::Placed PlaceGlyph(const Cell& cell, Vec2 pen, float scale) {
    const float size = cell.letter.size * scale;
    if (!cell.letter.icon) return {cell.glyph, {pen.x + cell.inset * scale, pen.y}, size, cell.letter.color};
    const float lift = size * (Typeface::CapHeight - IconScale) * 0.5f;
    return {cell.glyph, {pen.x, pen.y + lift}, size * IconScale, cell.letter.color};
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& textStyle, Vec2 boxSize)
    : style(textStyle), box(boxSize) {
    const std::vector<Cell> cells = Shape(text, style);
    Block block(cells, style, box.x);
    preferredSize = {style.wrap ? Block(cells, style, Infinity).size.x : block.size.x, block.size.y};
    const float scale = ShrinkToFit(block, cells, style, box);
    overflows = block.ScaleFor(box) < scale * (1.f - 1e-4f);

    const Vec2 align = Fraction(style.align);
    bounds = {(box - block.size * scale) * align, block.size * scale};
    float top = bounds.max().y;
    for (const Line& line : block.lines) {
        // Capitals stand in the middle of their line, which is what looks centred on a button.
        const float size = line.size * scale;
        Vec2 pen{(box.x - line.width * scale) * align.x, top - size * (style.lineHeight + Typeface::CapHeight) * 0.5f};
        for (size_t i = line.begin; i < line.end; ++i) {
            if (!cells[i].isSpace()) glyphs.push_back(PlaceGlyph(cells[i], pen, scale));
            if (!cells[i].isSpace() && !cells[i].letter.icon)
                smallestLetter =
                    std::min(smallestLetter > 0.f ? smallestLetter : Infinity, cells[i].letter.size * scale);
            pen.x += (cells[i].width + cells[i].gap) * scale;
        }
        caret = {pen + Vec2{0.03f, -0.15f} * size, Vec2{0.07f, 1.f} * size};
        top -= size * style.lineHeight;
    }
}

}  // namespace Engine
