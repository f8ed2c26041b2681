#include "engine/time/Ease.h"

#include "engine/base/Math.h"

namespace Engine {
namespace {

/// In the order of `Ease`, where each family has an in, an out and an in-out form.
enum class Family { Sine, Quad, Cubic, Back };

float EaseIn(Family family, float t) {
    constexpr float Overshoot = 1.70158f;  // a tenth of the way
    switch (family) {
        case Family::Sine: return 1.f - std::cos(t * Pi / 2.f);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Back: return t * t * ((Overshoot + 1.f) * t - Overshoot);
    }
    return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (ease == Ease::Linear || t <= 0.f || t >= 1.f) return Clamp01(t);
    const int index = int(ease) - int(Ease::InSine);
    const auto family = Family(index / 3);
    if (index % 3 == 0) return EaseIn(family, t);
    if (index % 3 == 1) return 1.f - EaseIn(family, 1.f - t);
    return t < 0.5f ? EaseIn(family, 2.f * t) / 2.f : 1.f - EaseIn(family, 2.f - 2.f * t) / 2.f;
}

}  // namespace Engine
