#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Object.h"

namespace Engine {

class Texture;

/// The names of the properties that the shaders read. Any other name may be stored, and has no effect.
namespace Property {
inline constexpr const char* Color = "color";              ///< colour; multiplies the vertex colours
inline constexpr const char* MainTexture = "mainTexture";  ///< texture; multiplies the colour
inline constexpr const char* Emission = "emission";        ///< colour; added after lighting
inline constexpr const char* Gloss = "gloss";              ///< 0 chalk .. 1 mirror
inline constexpr const char* Metal = "metal";              ///< 0 paint or plastic .. 1 bare metal
inline constexpr const char* Decal = "decal";              ///< texture; lies over the colour by its alpha
inline constexpr const char* Rust = "rust";                ///< 0..1; spreads in patches, laid out by uv
}  // namespace Property

/// Named colours, numbers and textures. One that is missing reads as white, 0 or null.
class PropertyBlock {
public:
    bool HasProperty(std::string_view name) const { return Find(name) != nullptr; }
    Color GetColor(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;

    /// Each adds the property when it is missing.
    void SetColor(std::string_view name, Color value) { Set(name, value); }
    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value) { Set(name, std::move(value)); }

    int propertyCount() const { return int(entries.size()); }

private:
    using Value = std::variant<Color, float, std::shared_ptr<Texture>>;

    const Value* Find(std::string_view name) const;
    void Set(std::string_view name, Value value);

    std::vector<std::pair<std::string, Value>> entries;
};

enum class Shading {
    Matte,   ///< sun and sky light; the cheapest lit surface
    Glossy,  ///< also highlights and a mirrored sky; reads gloss, metal, decal and rust
    Unlit,
    /// Matte, with a layered texture, so that a whole district is one draw call. A vertex picks its layer by adding
    /// `LayerStride` times the layer to u. Where the texture's alpha is 0 it is glass that mirrors the sky, and where
    /// the vertex alpha is 0 the surface shines by itself.
    Facade,
};
inline constexpr float LayerStride = 512.f;

enum class Blend { Opaque, Cutout, Alpha, Additive };

/// How a surface looks. Shared by every renderer that holds it; an `Object`, so that a tween can target it.
class Material : public Object, public PropertyBlock {
public:
    std::string name;
    Shading shading = Shading::Matte;
    Blend blend = Blend::Opaque;
    bool doubleSided = false;
    bool textureIsGrain = false;  ///< the lowest quality shows it plain and matte
    bool hazy = true;             ///< off for a beacon that must show through the haze
    /// Among blended materials, lower is drawn first. Below 0 it is a mark on the ground, which shows over a surface
    /// in the same plane, and over marks with a higher order.
    int sortOrder = 0;
    /// Metres over which a blended surface fades out in front of what lies behind it, as smoke does where it meets
    /// the ground; 0 for a hard edge. Only drawn where the picture's depth can be read.
    float softDepth = 0.f;
    Vec2 uvScale{1.f};
    Vec2 uvOffset;

    static std::shared_ptr<Material> Matte(Color color = {}, std::shared_ptr<Texture> texture = {});
    /// Has every property of `Property`. A colour with alpha below 1 makes it glass.
    static std::shared_ptr<Material> Glossy(Color color = {}, float gloss = 0.85f, float metal = 0.f);
    static std::shared_ptr<Material> Unlit(Color color = {}, std::shared_ptr<Texture> texture = {});
    /// These two are unlit and double-sided.
    static std::shared_ptr<Material> Transparent(Color color = {}, std::shared_ptr<Texture> texture = {});
    static std::shared_ptr<Material> Additive(Color color = {}, std::shared_ptr<Texture> texture = {});

    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    Color color() const { return GetColor(Property::Color); }
    void setColor(Color value) { SetColor(Property::Color, value); }
    bool isBlended() const { return blend == Blend::Alpha || blend == Blend::Additive; }
};

}  // namespace Engine
