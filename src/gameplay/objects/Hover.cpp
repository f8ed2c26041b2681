#include "gameplay/objects/Hover.h"

#include "engine/render/Camera.h"

namespace Game {

void Hover::Update() {
    constexpr float BobRate = 2.5f;  ///< radians a second
    const float time = Time::now();
    transform().SetLocalPose({0.f, height + bob * std::sin(BobRate * time), 0.f}, AngleAxis(turnRate * time, Axis::Up));
    if (const Ref<Camera> camera = facesCamera ? Camera::main() : nullptr)
        transform().setRotation(LookRotation(Flat(transform().position() - camera->transform().position())));
}

}  // namespace Game
