/*
 * Reads and writes colours on several kinds of target through overloads of the same few names.
 * Alpha setters keep the red, green and blue and pass the result to the matching SetColor. Mesh
 * renderers differ by call: some edit the material they share, some go through OwnMaterial first,
 * and DOColorBlock leaves the material alone and writes overrides.
 */
#include "core/util/ColorExtend.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"

namespace Base::ColorExtend {
namespace {

Material& OwnMaterial(MeshRenderer& renderer) {
    // A material with a single holder is edited in place, so repeated calls clone at most once
    // while nobody else takes a share of it.
    if (renderer.material.use_count() > 1) renderer.material = renderer.material->Clone();
    return *renderer.material;
}

}  // namespace

Color GetColor(const Graphic& graphic) {
    return graphic.color;
}
Color SetColor(Graphic& graphic, Color color) {
    return graphic.color = color;
}
Color SetAlpha(Graphic& graphic, float alpha) {
    return SetColor(graphic, graphic.color.WithAlpha(alpha));
}

Color GetColor(const SpriteRenderer& sprite) {
    return sprite.color;
}
Color SetColor(SpriteRenderer& sprite, Color color) {
    return sprite.color = color;
}
Color SetAlpha(SpriteRenderer& sprite, float alpha) {
    return SetColor(sprite, sprite.color.WithAlpha(alpha));
}

Color GetColor(const Material& material) {
    return material.color();
}
Color SetColor(Material& material, Color color) {
    material.setColor(color);
    return color;
}
Color SetAlpha(Material& material, float alpha) {
    return SetColor(material, material.color().WithAlpha(alpha));
}

Color SetColor(MeshRenderer& renderer, Color color) {
    return SetColor(*renderer.material, color);
}

Color SetAlpha(MeshRenderer& renderer, float alpha) {
    return SetAlpha(OwnMaterial(renderer), alpha);
}

Color DOColor(MeshRenderer& renderer, Gradient gradient, float duration, float from, float to) {
    const Ref<Material> material = OwnMaterial(renderer);
    Tween::Value(material, from, to, duration, [=](float time) { material->setColor(gradient.Evaluate(time)); });
    // The starting colour is set at once, without waiting for the first step of the tween.
    return SetColor(*material, gradient.Evaluate(from));
}

Color SetAlpha(Color color, int alpha) {
    // The float argument selects the overload below; an int would call this one again. 51 becomes
    // 0.2, and -1 stays negative and so ends up opaque.
    return SetAlpha(color, float(alpha) / 255.f);
}

Color SetAlpha(Color color, float alpha) {
    return color.WithAlpha(alpha < 0.f ? 1.f : alpha);
}

std::string ConverterColor(Color color, int alpha) {
    // The argument replaces the colour's own alpha: the default 255 becomes 1 and the text ends in
    // FF, even for a half-transparent colour.
    return color.WithAlpha(float(alpha) / 255.f).ToHex(true);
}

std::string ConvertStringColor(std::string_view str, Color color) {
    return fmt::format("<color=#{}>{}</color>", ConverterColor(color), str);
}

}  // namespace Base::ColorExtend

namespace Base::MaterialPropertyBlockExtend {

Tween DOColorBlock(MeshRenderer& renderer, std::string colorName, Color fromColor, Color toColor, float duration) {
    // The lambda holds its own reference and a copy of the name, because it runs long after this
    // call has returned.
    return Tween::Value(renderer, fromColor, toColor, duration, [target = Ref(renderer), colorName](Color color) {
        target->overrides.SetColor(colorName, color);
    });
}

}  // namespace Base::MaterialPropertyBlockExtend
