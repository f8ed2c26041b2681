/*
 * Looks up kerning in the raw bytes of a font table. The constructor walks the lookups once and
 * keeps the offsets of the pair tables it can use; Between asks these in order and remembers each
 * answer. Reads go through Word, whose 0 beyond the end makes an empty table yield no lookups and
 * every pair 0.
 */
#include "engine/ui/text/KerningTable.h"

namespace Engine {
namespace {

constexpr unsigned PairLookup = 2;
constexpr unsigned ExtensionLookup = 9;
constexpr unsigned AdvanceOnly = 4;  ///< the value format of plain kerning

}  // namespace

KerningTable::KerningTable(std::vector<uint8_t> table) : bytes(std::move(table)) {
    const size_t lookups = Link(0, 8);
    for (unsigned i = 0; i < Word(lookups); ++i) AddLookup(Link(lookups, 2 + 2 * i));
}

void KerningTable::AddLookup(size_t lookup) {
    for (unsigned i = 0; i < Word(lookup + 4); ++i) {
        unsigned type = Word(lookup);
        size_t table = Link(lookup, 6 + 2 * i);
        if (type == ExtensionLookup) {
            type = Word(table + 2);
            // An extension holds the real type and a 32-bit offset, counted from its own start and
            // read as two words.
            table += Word(table + 4) << 16 | Word(table + 6);
        }
        // Adjustment relies on this filter: with one value per pair, a partner record is 4 bytes
        // and a class cell 2.
        if (type == PairLookup && Word(table + 4) == AdvanceOnly && Word(table + 6) == 0) pairTables.push_back(table);
    }
}

int KerningTable::Between(unsigned left, unsigned right) {
    // A new entry starts at 0, so pairs without kerning are remembered as well. Left 3 and right 5
    // give the key 196613.
    const auto [entry, isNew] = known.try_emplace(left << 16 | right);
    if (isNew)
        for (const size_t pairs : pairTables)
            if (const std::optional<int> found = Adjustment(pairs, left, right)) return entry->second = *found;
    return entry->second;
}

std::optional<unsigned> KerningTable::CoverageIndex(size_t coverage, unsigned glyph) const {
    const bool isList = Word(coverage) == 1;
    for (unsigned i = 0; i < Word(coverage + 2); ++i) {
        const size_t at = coverage + 4 + i * (isList ? 2 : 6);
        if (isList && Word(at) == glyph) return i;
        // In a range from 10 to 20 whose first index is 5, glyph 12 has index 7.
        if (!isList && Word(at) <= glyph && glyph <= Word(at + 2)) return Word(at + 4) + glyph - Word(at);
    }
    return std::nullopt;
}

unsigned KerningTable::ClassOf(size_t classes, unsigned glyph) const {
    if (Word(classes) == 1) {
        // A glyph below the first wraps round to a huge number and fails the next test, which
        // gives class 0.
        const unsigned index = glyph - Word(classes + 2);
        return index < Word(classes + 4) ? Word(classes + 6 + 2 * index) : 0;
    }
    for (unsigned i = 0; i < Word(classes + 2); ++i) {
        const size_t range = classes + 4 + 6 * i;
        if (Word(range) <= glyph && glyph <= Word(range + 2)) return Word(range + 4);
    }
    return 0;
}

std::optional<int> KerningTable::Adjustment(size_t pairs, unsigned left, unsigned right) const {
    const std::optional<unsigned> index = CoverageIndex(Link(pairs, 2), left);
    if (!index) return std::nullopt;

    const bool byClass = Word(pairs) == 2;
    if (byClass) {
        // Rows go by left class: with 5 right classes, left 2 and right 3 meet in cell 13.
        const unsigned cell = ClassOf(Link(pairs, 8), left) * Word(pairs + 14) + ClassOf(Link(pairs, 10), right);
        return int16_t(Word(pairs + 16 + 2 * cell));
    }
    const size_t partners = Link(pairs, 10 + 2 * *index);
    for (unsigned i = 0; i < Word(partners); ++i)
        if (Word(partners + 2 + 4 * i) == right) return int16_t(Word(partners + 4 + 4 * i));
    return std::nullopt;
}

}  // namespace Engine
