/*
 * Opens fonts with FreeType and serves glyphs, kerning and outlines, all measured in ems. Get
 * opens a font on first use and keeps it for good, GlyphOf remembers each character, and Outline
 * flattens the curves anew on every call. A face has one glyph slot that each load overwrites, so
 * one mutex guards these methods. It is not recursive: code that holds it must not call Get,
 * GlyphOf, Kerning or Outline.
 */
#include "engine/ui/text/Typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <fstream>
#include <map>
#include <mutex>

#include "engine/base/InputError.h"
#include "engine/base/Strings.h"

namespace Engine {
namespace {

/// In the order of `Font`.
constexpr std::array FontFiles{
    "/usr/share/fonts/opentype/inter/Inter-Medium.otf",
    "/usr/share/fonts/opentype/inter/Inter-MediumItalic.otf",
    "/usr/share/fonts/opentype/inter/Inter-Bold.otf",
    "/usr/share/fonts/opentype/inter/Inter-BoldItalic.otf",
    "/usr/share/fonts/opentype/inter/Inter-BlackItalic.otf",
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf",
};
/// Lines such as `"speed": e9e4,`.
constexpr const char* IconNamesFile = "/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss";

constexpr int StepsPerCurve = 8;

/// Signs are also painted on the thread that works ahead.
std::mutex inUse;

FT_Library Library() {
    // Takes no lock itself, since Get already holds it while the constructor runs.
    static FT_Library library = nullptr;
    if (!library && FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType does not start");
    return library;
}

std::vector<uint8_t> ReadTable(FT_Face face, FT_ULong tag) {
    FT_ULong length = 0;
    // Without a buffer this only asks for the length. A font that lacks the table gives no bytes,
    // and so no kerning.
    if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) != 0) return {};
    std::vector<uint8_t> bytes(length);
    FT_Load_Sfnt_Table(face, tag, 0, bytes.data(), &length);
    return bytes;
}

/// Turns the curves of an outline into straight edges.
struct Flattener {
    float scale;
    Vec2 pen;
    std::vector<OutlineEdge> edges;

    Vec2 Read(const FT_Vector* point) const { return Vec2{float(point->x), float(point->y)} * scale; }
    // The exchange hands back the old pen as the edge's start while moving the pen to its end.
    void LineTo(Vec2 point) { edges.push_back({std::exchange(pen, point), point}); }
    void CurveTo(Vec2 b, Vec2 c, Vec2 d) {
        // Copied first, because each LineTo below moves the pen while the formula still needs the
        // curve's start.
        const Vec2 a = pen;
        for (int i = 1; i < StepsPerCurve; ++i) {
            const float t = float(i) / StepsPerCurve;
            const float s = 1.f - t;
            LineTo(s * s * s * a + 3.f * s * s * t * b + 3.f * s * t * t * c + t * t * t * d);
        }
        // Ends on the given point instead of a computed one, so rounding leaves no gap before the
        // next edge; the winding count needs closed contours.
        LineTo(d);
    }

    static Flattener& Of(void* user) { return *static_cast<Flattener*>(user); }
    static int Move(const FT_Vector* to, void* user) {
        // Adds no edge, so separate contours are not joined. FreeType closes each contour itself
        // with a last line or curve.
        Of(user).pen = Of(user).Read(to);
        return 0;
    }
    static int Line(const FT_Vector* to, void* user) {
        Of(user).LineTo(Of(user).Read(to));
        return 0;
    }
    static int Conic(const FT_Vector* control, const FT_Vector* to, void* user) {
        Flattener& self = Of(user);
        const Vec2 middle = self.Read(control);
        // Raises a quadratic curve to the same cubic one, with controls two thirds of the way from
        // each end to the middle: ends 0 and 6 with control 3 give 2 and 4.
        self.CurveTo(Lerp(self.pen, middle, 2.f / 3.f), Lerp(self.Read(to), middle, 2.f / 3.f), self.Read(to));
        return 0;
    }
    static int Cubic(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
        Flattener& self = Of(user);
        self.CurveTo(self.Read(first), self.Read(second), self.Read(to));
        return 0;
    }
};

using IconNames = std::map<std::string, char32_t, std::less<>>;

IconNames ReadIconNames() {
    std::ifstream file(IconNamesFile);
    if (!file) throw InputError(std::string(IconNamesFile) + ": cannot be read");
    IconNames names;
    for (std::string line; std::getline(file, line);) {
        const std::vector<std::string> pieces = Split(line, '"');
        // Only lines with exactly two quotes and a colon after the second count. From `: e9e4,`
        // the number is read behind the colon, past the blank and up to the comma, as hexadecimal.
        if (pieces.size() == 3 && pieces[2].starts_with(':'))
            names[pieces[1]] = char32_t(std::strtoul(pieces[2].c_str() + 1, nullptr, 16));
    }
    return names;
}

}  // namespace

Typeface& Typeface::Get(Font font) {
    const std::lock_guard lock(inUse);
    static std::array<Typeface*, FontFiles.size()> faces{};
    Typeface*& typeface = faces[size_t(font)];
    // If the constructor throws, the slot stays null and the next call tries again.
    if (!typeface) typeface = new Typeface(FontFiles[size_t(font)]);
    return *typeface;
}

Typeface::Typeface(const char* file) {
    if (FT_New_Face(Library(), file, 0, &face) != 0) throw InputError(std::string(file) + ": cannot be read as a font");
    // With 1000 units to the em, a kerning of -20 becomes -0.02 ems.
    emsPerUnit = 1.f / float(face->units_per_EM);
    kerning = KerningTable(ReadTable(face, TTAG_GPOS));
}

const Glyph& Typeface::GlyphOf(char32_t character) {
    const std::lock_guard lock(inUse);
    const auto [entry, isNew] = glyphs.try_emplace(character);
    Glyph& glyph = entry->second;
    if (!isNew) return glyph;
    // A character that the font lacks gets index 0, which is the font's sign for a missing glyph.
    glyph = {this, FT_Get_Char_Index(face, character)};
    // Unscaled loading gives metrics in font units, so one glyph serves every size.
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_SCALE) == 0)
        glyph.advance = float(face->glyph->metrics.horiAdvance) * emsPerUnit;
    return glyph;
}

float Typeface::Kerning(const Glyph& left, const Glyph& right) {
    const std::lock_guard lock(inUse);
    return float(kerning.Between(left.index, right.index)) * emsPerUnit;
}

std::vector<OutlineEdge> Typeface::Outline(const Glyph& glyph) const {
    const std::lock_guard lock(inUse);
    // Loads the glyph again because the slot holds whichever one was loaded last.
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_SCALE) != 0) return {};
    const FT_Outline_Funcs steps{Flattener::Move, Flattener::Line, Flattener::Conic, Flattener::Cubic, 0, 0};
    Flattener flattener{emsPerUnit};
    FT_Outline_Decompose(&face->glyph->outline, &steps, &flattener);
    return std::move(flattener.edges);
}

const Glyph* FindIcon(std::string_view name) {
    // The names are read at the first lookup; should that throw, the next lookup reads them again.
    // No lock is held here, which leaves Get and GlyphOf free to take it in turn.
    static const auto& names = *new IconNames(ReadIconNames());
    const auto found = names.find(name);
    return found == names.end() ? nullptr : &Typeface::Get(Font::Icons).GlyphOf(found->second);
}

}  // namespace Engine
