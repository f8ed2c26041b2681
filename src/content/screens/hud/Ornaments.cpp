/*
 * Puts self-running decorations on a screen: a turning burst of rays, falling confetti and a
 * pulsing widget. The rays and the pulse share a helper that stores a function building an endless
 * tween, while the confetti has an animator that poses every scrap from the elapsed time. All
 * three run on real time.
 */
#include "content/models/kit/Painter.h"
#include "content/screens/hud/Parts.h"
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "hud/dashboard/UIDecor.h"

namespace Content {
namespace {

// `build` stays on the component after this call returns, so it must not capture the caller's
// locals by reference.
void Decorate(SceneObject& object, std::function<Tween(Transform&)> build) {
    auto& animation = object.AddComponent<TweenAnimation>();
    animation.build = std::move(build);
    object.AddComponent<UIDecor>().anims = {animation};
}

void PaintRays(Painter& painter) {
    const Vec2 middle = painter.size() * 0.5f;
    painter.Paint({}, painter.size(), [middle](Vec2 pixel) {
        const Vec2 offset = (pixel - middle) / middle;
        // The sine makes twelve spokes. Doubling it overshoots 0..1, so only sines between -0.25
        // and 0.25 land on a soft edge; the rest is fully bright or dim.
        const float spoke = SmoothStep(0.f, 1.f, 0.5f + 2.f * std::sin(12.f * std::atan2(offset.y, offset.x)));
        return Colors::White.WithAlpha((0.3f + 0.7f * spoke) * SmoothStep(1.f, 0.f, Length(offset)));
    });
}

struct Scrap {
    Ref<RectTransform> rect;
    float across = 0.f;  ///< 0..1
    float phase = 0.f;   ///< 0..1
    float speed = 0.f;   ///< heights of the screen a second

    void Pose(float time) const {
        // Height runs from 1.05 down to -0.05, so a scrap wraps round out of sight. With phase
        // 0.25 and speed 0.2, at 2 s it has gone 0.65 of the way and stands at 0.335.
        const Vec2 at{across + 0.012f * std::sin(time * 2.f + phase * 40.f),
                      1.05f - 1.1f * Repeat(phase + time * speed, 1.f)};
        rect->setPlace({.anchorMin = at,
                        .anchorMax = at,
                        .sizeDelta = {20.f, 12.f * std::abs(std::cos(time * 5.f + phase * 60.f))}});
        rect->transform().setLocalEulerAngles({0.f, 0.f, phase * 3000.f + time * 140.f});
    }
};

}  // namespace

RectTransform& AddRays(Parent parent, const Place& place, Color color) {
    static const auto picture = Sprite::Create(Painter::Lazy(256, 256, PaintRays));
    Image& rays = AddPicture(parent, "Rays", place, picture);
    rays.color = color;
    Decorate(rays.object(), [](Transform& spokes) {
        const auto turn = [&spokes](float angle) { spokes.setLocalEulerAngles({0.f, 0.f, angle}); };
        return Tween::Value<float>(spokes, 0.f, -360.f, 30.f, turn)
            .SetEase(Ease::Linear)
            .SetLoops(-1)
            .SetClock(Clock::Real);
    });
    return rays.rectTransform();
}

RectTransform& AddConfettiRain(Parent parent) {
    constexpr std::array Colours{Theme::Gold, Theme::Accent, Theme::Gem, Theme::Good, Theme::Ink};
    RectTransform& rain = AddRect(parent, "Confetti");
    // The fixed seed gives the same scatter on every call.
    RandomStream scatter(7);
    std::vector<Scrap> scraps;
    for (int i = 0; i < 60; ++i)
        scraps.push_back({AddImage(rain, "Scrap", {}, scatter.Pick(Colours)).rectTransform(), scatter.Value(),
                          scatter.Value(), scatter.Range(0.14f, 0.26f)});

    auto& animator = rain.object().AddComponent<Animator>();
    animator.useRealTime = true;
    animator.defaultState = "Fall";
    // The list is captured by value because the local one ends with this function.
    animator.states["Fall"] = {.length = 600.f, .loop = true, .pose = [scraps](float time) {
                                   for (const Scrap& scrap : scraps) scrap.Pose(time);
                               }};
    return rain;
}

void Pulse(Parent widget, float amount) {
    Decorate(widget.object, [amount](Transform& pulsing) {
        // One swell and shrink takes 1.1 s; an amount of 0.05 peaks at a scale of 1.05.
        return Tween::Scale(pulsing, Vec3{1.f + amount}, 0.55f)
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopMode::Yoyo)
            .SetClock(Clock::Real);
    });
}

}  // namespace Content
