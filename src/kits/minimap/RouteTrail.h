#pragma once

#include <span>

#include "engine/scene/Component.h"

namespace Engine {
class LineRenderer;
}

namespace Game {

/// Lays the near part of the minimap's route on level ground.
class RouteTrail : public Engine::Component {
public:
    /// It gets a point for every repeat of its texture, counted from the route's end, so that the pattern stands still
    /// while the route's start moves with the player.
    Engine::Ref<Engine::LineRenderer> line;
    float shownLength = 100.f;  ///< metres
    float height = 0.f;         ///< metres; world y

private:
    void Awake() override;

    void Lay(std::span<const Engine::Vec3> route);
};

}  // namespace Game
