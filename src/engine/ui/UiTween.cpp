/*
 * Builds tweens from a target, a getter, a setter and an end value. Property makes the two
 * closures from member function pointers, while the tweens of a plain field or a single component
 * write their own. The closures capture by value, so they hold their own copy of the Ref.
 */
#include "engine/ui/UiTween.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace Engine::UiTween {
namespace {

// T is deduced from getter, setter and `end` alike, so all three must name exactly the same type.
template <class Target, class T>
Tween Property(Ref<Target> target, T (Target::*get)() const, void (Target::*set)(T), T end, float duration) {
    return Tween::To<T>(
        target, [=] { return (*target.*get)(); }, [=](T value) { (*target.*set)(value); }, end, duration);
}

}  // namespace

Tween Fade(Ref<CanvasGroup> group, float alpha, float duration) {
    return Tween::To<float>(group, [=] { return group->alpha; }, [=](float a) { group->alpha = a; }, alpha, duration);
}

Tween FadeGraphic(Ref<Graphic> graphic, float alpha, float duration) {
    return Tween::To<float>(
        graphic, [=] { return graphic->color.a; }, [=](float a) { graphic->color.a = a; }, alpha, duration);
}

Tween Tint(Ref<Graphic> graphic, Color color, float duration) {
    // Writes alpha too, so it and FadeGraphic overwrite each other when both run on one graphic.
    return Tween::To<Color>(
        graphic, [=] { return graphic->color; }, [=](Color c) { graphic->color = c; }, color, duration);
}

Tween Fill(Ref<Image> image, float amount, float duration) {
    return Property(image, &Image::fillAmount, &Image::setFillAmount, amount, duration);
}

Tween Value(Ref<Slider> slider, float value, float duration) {
    return Property(slider, &Slider::value, &Slider::setValue, value, duration);
}

Tween Move(Ref<RectTransform> rect, Vec2 position, float duration) {
    return Property(rect, &RectTransform::anchoredPosition, &RectTransform::setAnchoredPosition, position, duration);
}

Tween MoveY(Ref<RectTransform> rect, float y, float duration) {
    // Reads x afresh at each step, which keeps any sideways movement made meanwhile.
    const auto set = [=](float value) { rect->setAnchoredPosition({rect->anchoredPosition().x, value}); };
    return Tween::To<float>(rect, [=] { return rect->anchoredPosition().y; }, set, y, duration);
}

}  // namespace Engine::UiTween
