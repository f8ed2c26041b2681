/*
 * Paints the city's surfaces into one layered texture and hands out the materials that share it.
 * RegisterSurfaces plans the painting and names the texture; CityMaterial loads it by that name,
 * so registering comes first.
 */
#include "content/city/scenery/Surfaces.h"

#include "content/city/scenery/Tile.h"
#include "engine/host/WorkAhead.h"
#include "engine/render/Texture.h"

namespace Content::City {
namespace {

constexpr int Coats = 3;
constexpr char TexturePath[] = "City/Surfaces";

Tile PaintSurface(Surface surface) {
    // Each test relies on those before it, so the order of the enum decides who paints a surface.
    if (surface < Surface::Shutters) return PaintGround(surface);
    if (surface < Surface::Doors) return PaintUpperFloors(surface);
    if (surface < Surface::FirstShop) return PaintGroundFloor(surface);
    if (surface < Surface::GarageSign) return PaintShop(int(surface) - int(Surface::FirstShop));
    return PaintSign(surface);
}

/// With its mipmaps, so that all of it is made beside the loading screen.
MipChain PaintAllSurfaces() {
    Bitmap all(Tile::Width, Tile::Height * int(Surface::Count));
    // Layers are stacked by rows, so a tile must have exactly Width × Height pixels to stay within
    // its own.
    for (int layer = 0; layer < int(Surface::Count); ++layer)
        std::ranges::copy(PaintSurface(Surface(layer)).bitmap.pixels, &all.at(0, layer * Tile::Height));
    return WithMipmaps(std::move(all), int(Surface::Count));
}

}  // namespace

void RegisterSurfaces() {
    Resources::Add<Texture>(TexturePath, [paint = WorkAhead::Plan(PaintAllSurfaces)] {
        return Texture::Lazy(Tile::Width, Tile::Height * int(Surface::Count), paint,
                             {.repeat = true, .layers = int(Surface::Count)});
    });
}

const std::shared_ptr<Material>& CityMaterial(int coat) {
    static std::array<std::shared_ptr<Material>, Coats> materials;
    // Coats run from 0 to 2, and `at` throws beyond that. Ground, patches and markings differ in
    // sort order.
    std::shared_ptr<Material>& material = materials.at(coat);
    if (!material) {
        material = Material::Matte({}, Resources::Load<Texture>(TexturePath));
        material->shading = Shading::Facade;
        material->sortOrder = -coat;
    }
    return material;
}

const std::shared_ptr<Material>& RoadMaterial() {
    // A clone, so that the flag leaves the shared city material alone.
    static const std::shared_ptr<Material> material = CityMaterial()->Clone();
    material->textureIsGrain = true;
    return material;
}

}  // namespace Content::City
