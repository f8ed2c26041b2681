#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Engine {

/// The pair adjustments of an OpenType "GPOS" table, which FreeType itself does not read.
class KerningTable {
public:
    KerningTable() = default;
    explicit KerningTable(std::vector<uint8_t> table);

    /// Font units to add to the left glyph's advance.
    int Between(unsigned left, unsigned right);

private:
    /// Big-endian; 0 beyond the end.
    unsigned Word(size_t at) const { return at + 1 < bytes.size() ? bytes[at] << 8 | bytes[at + 1] : 0; }
    /// Follows the offset stored `field` bytes into a table.
    size_t Link(size_t table, size_t field) const { return table + Word(table + field); }

    void AddLookup(size_t lookup);
    std::optional<unsigned> CoverageIndex(size_t coverage, unsigned glyph) const;
    unsigned ClassOf(size_t classes, unsigned glyph) const;
    std::optional<int> Adjustment(size_t pairs, unsigned left, unsigned right) const;

    std::vector<uint8_t> bytes;
    std::vector<size_t> pairTables;
    std::unordered_map<unsigned, int> known;
};

}  // namespace Engine
