/*
 * Compares the machine's distance from the camera with a limit once in 26 steps, and switches its
 * parts off or on when the answer changes.
 */
#include "gameplay/objects/MachineSleep.h"

#include "engine/render/Camera.h"

namespace Game {
namespace {

constexpr int StepsBetweenLooks = 25;  ///< half a second: the camera covers little of the distance in that time

}  // namespace

void MachineSleep::Awake() {
    // `rests[i]` belongs to `parts[i]`, so the list must keep its order and length from here on.
    for (const Ref<SceneObject>& part : parts)
        rests.push_back({part->transform().localPosition(), part->transform().localRotation()});
}

void MachineSleep::FixedUpdate() {
    if (stepsToNextLook-- > 0) return;
    stepsToNextLook = StepsBetweenLooks;
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    const bool isFar = Distance(transform().position(), camera->transform().position()) > wakeDistance;
    if (isFar != asleep) Sleep(isFar);
}

void MachineSleep::Sleep(bool sleep) {
    asleep = sleep;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (!parts[i]) continue;
        // Put back before it is switched off, so that waking needs no more than switching it on.
        if (sleep) parts[i]->transform().SetLocalPose(rests[i].position, rests[i].rotation);
        parts[i]->SetActive(!sleep);
    }
}

}  // namespace Game
