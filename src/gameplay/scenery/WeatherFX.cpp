/*
 * Ties the object's position and rotation constraints to the main camera, then switches on one
 * random effect and switches the others off.
 */
#include "gameplay/scenery/WeatherFX.h"

#include "engine/animation/Constraints.h"
#include "engine/render/Camera.h"

namespace Game {
namespace {

void FollowCamera(Ref<Constraint> constraint) {
    const Ref<Camera> camera = Camera::main();
    if (!constraint || !camera) return;
    if (constraint->sources.empty()) constraint->sources.emplace_back();
    constraint->sources.front().transform = camera->transform();
}

}  // namespace

void WeatherFX::Start() {
    FollowCamera(GetComponent<PositionConstraint>());
    FollowCamera(GetComponent<RotationConstraint>());
    if (!weatherEffects.empty()) Set(Random.Range(0, int(weatherEffects.size())));
}

void WeatherFX::Set(int index) {
    const int count = int(weatherEffects.size());
    // With three effects, index 4 shows the one at 1. An empty list skips the loop, so the modulo
    // never divides by zero.
    for (int i = 0; i < count; ++i)
        if (weatherEffects[i]) weatherEffects[i]->SetActive(i == index % count);
}

}  // namespace Game
