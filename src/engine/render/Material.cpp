/*
 * Builds the stock materials and stores their named properties. Each factory goes through `Make`,
 * which sets the colour and main texture; `Glossy` then adds the rest. The getters and `Set` work
 * on one flat list of entries, in which a name occurs at most once.
 */
#include "engine/render/Material.h"

namespace Engine {
namespace {

std::shared_ptr<Material> Make(Shading shading, Blend blend, Color color, std::shared_ptr<Texture> texture) {
    auto material = std::make_shared<Material>();
    material->shading = shading;
    material->blend = blend;
    // Only unlit blended surfaces show both sides; glass from `Glossy` is blended but lit, and
    // stays single-sided.
    material->doubleSided = shading == Shading::Unlit && material->isBlended();
    material->setColor(color);
    material->SetTexture(Property::MainTexture, std::move(texture));
    return material;
}

}  // namespace

Color PropertyBlock::GetColor(std::string_view name) const {
    // `get_if` gives null for a null pointer as well as for another type, so a missing name and a
    // name that holds a float or texture both read as white.
    const Color* value = std::get_if<Color>(Find(name));
    return value ? *value : Colors::White;
}

float PropertyBlock::GetFloat(std::string_view name) const {
    const float* value = std::get_if<float>(Find(name));
    return value ? *value : 0.f;
}

std::shared_ptr<Texture> PropertyBlock::GetTexture(std::string_view name) const {
    const auto* value = std::get_if<std::shared_ptr<Texture>>(Find(name));
    return value ? *value : nullptr;
}

const PropertyBlock::Value* PropertyBlock::Find(std::string_view name) const {
    // The pointer returned leads into `entries`, so it holds only until a property is added.
    for (const auto& [key, value] : entries)
        if (key == name) return &value;
    return nullptr;
}

void PropertyBlock::Set(std::string_view name, Value value) {
    for (auto& [key, stored] : entries) {
        if (key != name) continue;
        // The new value may be of another type than the old one.
        stored = std::move(value);
        return;
    }
    entries.emplace_back(name, std::move(value));
}

std::shared_ptr<Material> Material::Matte(Color color, std::shared_ptr<Texture> texture) {
    return Make(Shading::Matte, Blend::Opaque, color, std::move(texture));
}

std::shared_ptr<Material> Material::Glossy(Color color, float gloss, float metal) {
    auto material = Make(Shading::Glossy, color.a < 1.f ? Blend::Alpha : Blend::Opaque, color, nullptr);
    // Must be stored, since a missing colour reads as white and the surface would glow.
    material->SetColor(Property::Emission, Colors::Black);
    material->SetFloat(Property::Gloss, gloss);
    material->SetFloat(Property::Metal, metal);
    // A null texture still counts as a property, so `HasProperty` is true for it.
    material->SetTexture(Property::Decal, nullptr);
    material->SetFloat(Property::Rust, 0.f);
    return material;
}

std::shared_ptr<Material> Material::Unlit(Color color, std::shared_ptr<Texture> texture) {
    return Make(Shading::Unlit, Blend::Opaque, color, std::move(texture));
}

std::shared_ptr<Material> Material::Transparent(Color color, std::shared_ptr<Texture> texture) {
    return Make(Shading::Unlit, Blend::Alpha, color, std::move(texture));
}

std::shared_ptr<Material> Material::Additive(Color color, std::shared_ptr<Texture> texture) {
    return Make(Shading::Unlit, Blend::Additive, color, std::move(texture));
}

}  // namespace Engine
