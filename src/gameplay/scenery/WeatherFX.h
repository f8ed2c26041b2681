#pragma once

#include "core/Prelude.h"

namespace Game {

/// Shows one of its effects, picked at random when it starts, and carries it with the camera. Its object needs a
/// position and a rotation constraint.
class WeatherFX : public Component {
public:
    std::vector<Ref<SceneObject>> weatherEffects;

    /// The index wraps round the list.
    void Set(int index);

private:
    void Start() override;
};

}  // namespace Game
