/*
 * Poses the object from the clock and not by adding up steps, so frames skipped while the camera
 * is far away lose no motion.
 */
#include "gameplay/objects/Hover.h"

#include "engine/render/Camera.h"

namespace Game {

void Hover::Update() {
    constexpr float BobRate = 2.5f;  ///< radians a second
    constexpr float Sight = 150.f;   ///< metres beyond which a jerky motion does not show
    constexpr int FarFrames = 15;
    if (framesToSkip-- > 0) return;
    const Ref<Camera> camera = Camera::main();
    const bool isFar = camera && Distance(transform().position(), camera->transform().position()) > Sight;
    // The frame that sets 15 still moves the object, so a far one moves on one frame in sixteen.
    framesToSkip = isFar ? FarFrames : 0;

    const float time = Time::now();
    transform().SetLocalPose({0.f, height + bob * std::sin(BobRate * time), 0.f}, AngleAxis(turnRate * time, Axis::Up));
    if (facesCamera && camera)
        transform().setRotation(LookRotation(Flat(transform().position() - camera->transform().position())));
}

}  // namespace Game
