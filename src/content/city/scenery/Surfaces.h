#pragma once

#include "content/models/kit/MeshBuilder.h"
#include "engine/render/Material.h"

namespace Content::City {

inline constexpr int ShopKinds = 12;
inline constexpr int PosterKinds = 7;
inline constexpr int AwningKinds = 8;

/// The layers of the one texture that the whole city wears. Each is twice as wide as it is high. Those that are not
/// said to be coloured are pale, and take their colour from the vertices.
enum class Surface {
    Plain,  ///< what a shape gets unless it asks for another

    // Ground; a tile is `GroundTile` metres
    Asphalt,
    Paving,
    Grass,
    Tiles,
    Concrete,
    Water,  ///< coloured

    // Cladding
    RoofTiles,
    Corrugated,
    Awnings,   ///< coloured; `AwningKinds` rows of stripes
    Chevrons,  ///< coloured; they point along v

    // Upper floors; a tile is four bays by two floors
    Shutters,
    Arches,
    Brick,
    Balconies,
    Office,
    Ribbon,
    Curtain,
    Piers,

    // Ground floors; a tile is `Frontage` metres
    Doors,
    Lobby,
    LoadingBay,
    Workshop,  ///< coloured, as are all from here on
    FirstShop,

    GarageSign = FirstShop + ShopKinds,
    StuntSign,
    FirstPoster,
    Count = FirstPoster + PosterKinds,
};

inline constexpr Vec2 GroundTile{12.f, 6.f};
inline constexpr Vec2 Frontage{8.4f, 4.2f};

/// The `index`th surface after `first`.
inline Surface Nth(Surface first, int index) {
    return Surface(int(first) + index);
}

/// Texture coordinates for `repeats` tiles of a surface.
inline UvRect Tiled(Surface surface, Vec2 repeats = Vec2{1.f}, Vec2 offset = {}) {
    const Vec2 min = offset + Vec2{float(surface) * LayerStride, 0.f};
    return {min, min + repeats};
}

/// A colour that shines by itself, in sun or shade.
constexpr Color Glowing(Color color) {
    return color.WithAlpha(0.f);
}

/// The one texture that holds them all.
void RegisterSurfaces();

/// The material of the city. Ground marks of a higher `coat` lie over those of a lower one; 0 is for all else.
const std::shared_ptr<Material>& CityMaterial(int coat = 0);
/// The same for surfaces whose texture is only grain.
const std::shared_ptr<Material>& RoadMaterial();

}  // namespace Content::City
