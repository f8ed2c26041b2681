#pragma once

#include "engine/navigation/NavMesh.h"

namespace Engine {

/// Cuts triangles into square tiles and bakes each on its own. Internal to this folder.
class TileBaker {
public:
    /// A baked tile in Detour's format and Detour's memory; no data where nothing is walkable.
    struct Tile {
        unsigned char* data = nullptr;
        int size = 0;
    };

    TileBaker(const MeshData& triangles, const NavMeshSettings& settings);

    /// Every tile, row by row. The caller owns their data.
    std::vector<Tile> BakeAll() const;

    Vec3 boundsMin{}, boundsMax{};
    float tileSize = 0.f;  ///< metres

private:
    /// The triangles that reach into one tile, as Recast takes them.
    struct Bin {
        std::vector<int> indices;
        std::vector<unsigned char> areas;
    };

    void SortIntoBins(const std::vector<uint32_t>& indices);
    Tile Bake(int index) const;

    std::vector<Vec3> vertices;
    NavMeshSettings settings;
    int radiusCells = 0, borderCells = 0;
    int columns = 0, rows = 0;
    std::vector<Bin> bins;
};

}  // namespace Engine
