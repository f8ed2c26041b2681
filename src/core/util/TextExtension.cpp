/*
 * Runs a number through a label with a tween, then swells the label to 1.1 and brings it back to 1
 * before calling the caller's action.
 */
#include "core/util/TextExtension.h"

#include "engine/ui/Text.h"

namespace Base::TextExtension {
namespace {

void Punch(Ref<Transform> target, Action actionOnDone) {
    // The way back starts when the way up completes, so the punch adds 0.125 + 0.25 = 0.375
    // seconds before the action.
    Tween::Scale(target, Vec3{1.1f}, 0.125f).SetEase(Ease::InCubic).OnComplete([=] {
        Tween::Scale(target, Vec3{1.f}, 0.25f).SetEase(Ease::OutCubic).OnComplete(actionOnDone);
    });
}

}  // namespace

void DONumber(Ref<Text> label, float startValue, float endValue, float duration, std::string format,
              Action actionOnDone) {
    if (!label) return;
    Tween::KillById(label.id(), KillMode::Finish);
    Tween::KillByTarget(label, KillMode::Finish);
    // The punch tweens the transform and not the label, so it needs a kill of its own.
    Tween::KillByTarget(label->transform(), KillMode::Finish);
    Tween::Value(label, startValue, endValue, duration,
                 [=](float value) { label->setText(FormatNumber(value, format)); })
        .SetId(label.id())
        .OnComplete([=] { Punch(label->transform(), actionOnDone); });
}

void DONumber(Ref<Text> label, float startValue, float endValue, Action actionOnDone) {
    DONumber(label, startValue, endValue, 0.5f, "#0", std::move(actionOnDone));
}

}  // namespace Base::TextExtension
