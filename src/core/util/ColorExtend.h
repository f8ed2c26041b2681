#pragma once

#include "core/Prelude.h"

namespace Engine {
class Graphic;
class Material;
class MeshRenderer;
class SpriteRenderer;
}  // namespace Engine

/// The colours of widgets, materials and renderers. Every setter returns the colour it set.
namespace Base::ColorExtend {

Color GetColor(const Graphic& graphic);
Color SetColor(Graphic& graphic, Color color);
Color SetAlpha(Graphic& graphic, float alpha);

Color GetColor(const SpriteRenderer& sprite);
Color SetColor(SpriteRenderer& sprite, Color color);
Color SetAlpha(SpriteRenderer& sprite, float alpha);

Color GetColor(const Material& material);
Color SetColor(Material& material, Color color);
Color SetAlpha(Material& material, float alpha);

/// Changes the shared material, and so everything that uses it.
Color SetColor(MeshRenderer& renderer, Color color);
/// These two first give the renderer a material of its own.
Color SetAlpha(MeshRenderer& renderer, float alpha);
Color DOColor(MeshRenderer& renderer, Gradient gradient, float duration, float from = 0.f, float to = 1.f);

/// A negative alpha means opaque; the whole number counts 0..255.
Color SetAlpha(Color color, int alpha);
Color SetAlpha(Color color, float alpha);

/// "RRGGBBAA".
std::string ConverterColor(Color color, int alpha = 255);
/// The text inside an opaque rich-text colour tag.
std::string ConvertStringColor(std::string_view str, Color color);

}  // namespace Base::ColorExtend

namespace Base::MaterialPropertyBlockExtend {

/// Tweens a colour property of this renderer alone.
Tween DOColorBlock(MeshRenderer& renderer, std::string colorName, Color fromColor, Color toColor, float duration);

}  // namespace Base::MaterialPropertyBlockExtend
