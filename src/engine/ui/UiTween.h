#pragma once

#include "engine/time/Tween.h"

namespace Engine {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Slider;
}  // namespace Engine

/// Tweens of widgets. Each has its first argument as its target.
namespace Engine::UiTween {

Tween Fade(Ref<CanvasGroup> group, float alpha, float duration);
Tween FadeGraphic(Ref<Graphic> graphic, float alpha, float duration);
Tween Tint(Ref<Graphic> graphic, Color color, float duration);
Tween Fill(Ref<Image> image, float amount, float duration);
Tween Value(Ref<Slider> slider, float value, float duration);
/// These move the anchored position.
Tween Move(Ref<RectTransform> rect, Vec2 position, float duration);
Tween MoveY(Ref<RectTransform> rect, float y, float duration);
// To shake or scale a widget, tween its transform.

}  // namespace Engine::UiTween
