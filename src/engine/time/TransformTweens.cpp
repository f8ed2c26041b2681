/*
 * Builds tweens that move, scale or shake a transform. Drive joins a getter and a setter with a
 * function from progress to value and hands them to Tween::Progress. The start value is read when
 * the tween starts, not when it is made, so a delayed tween sets out from where the transform then
 * is.
 */
#include "engine/base/Random.h"
#include "engine/scene/Transform.h"
#include "engine/time/Tween.h"

namespace Engine {
namespace {

/// Tweens one property of a transform, from the value it has when the tween starts: `at` gives the value for a
/// progress.
template <class T, class At>
Tween Drive(Ref<Transform> target, T (Transform::*get)() const, void (Transform::*set)(T), float duration, At at) {
    // Shared, because the two lambdas are stored apart: the second writes the start value that the
    // first reads.
    const auto start = std::make_shared<T>();
    return Tween::Progress(
        target, duration, [=](float t) { ((*target).*set)(at(*start, t)); }, [=] { *start = ((*target).*get)(); });
}

auto Toward(Vec3 end) {
    return [end](Vec3 start, float t) { return t == 1.f ? end : LerpUnclamped(start, end, t); };
}

/// The offsets that a shake visits, from zero back to zero.
std::vector<Vec3> ShakeStops(const Shake& shake, float duration) {
    // 10 moves a second for 0.5 s make 5 moves between 6 stops. Below 2 there would be no stop
    // between the two zeros.
    const int count = std::max(FloorToInt(float(shake.vibrato) * duration), 2);
    std::vector<Vec3> stops(count + 1);
    float angle = Random.Range(0.f, 360.f);
    for (int i = 1; i < count; ++i) {
        angle += 180.f + Random.Range(-shake.randomness, shake.randomness);
        const Vec3 direction = Euler(0.f, Random.Range(-shake.randomness, shake.randomness) / 2.f, angle) * Axis::Right;
        // For 5 moves the fade gives 1, 0.8, 0.6 and 0.4.
        stops[i] = direction * shake.strength * (shake.fadeOut ? 1.f - float(i - 1) / float(count) : 1.f);
    }
    return stops;
}

}  // namespace

Tween Tween::LocalMove(Ref<Transform> target, Vec3 localPosition, float duration) {
    return Drive(target, &Transform::localPosition, &Transform::setLocalPosition, duration, Toward(localPosition));
}

Tween Tween::Scale(Ref<Transform> target, Vec3 localScale, float duration) {
    return Drive(target, &Transform::localScale, &Transform::setLocalScale, duration, Toward(localScale));
}

Tween Tween::ShakePosition(Ref<Transform> target, float duration, Shake shake) {
    const auto rattle = [stops = ShakeStops(shake, duration), snapping = shake.snapping](Vec3 start, float t) {
        const float place = Clamp01(t) * float(stops.size() - 1);
        // At progress 1 with 6 stops, place is 5 but index stays at 4, so that index + 1 is in
        // range.
        const size_t index = std::min(size_t(place), stops.size() - 2);
        const Vec3 offset = Lerp(stops[index], stops[index + 1], place - float(index));
        return start + (snapping ? glm::round(offset) : offset);
    };
    // Linear gives each move the same time; the default ease would rush the first ones.
    return Drive(target, &Transform::localPosition, &Transform::setLocalPosition, duration, rattle)
        .SetEase(Ease::Linear);
}

}  // namespace Engine
