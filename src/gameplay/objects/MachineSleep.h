#pragma once

#include "core/Prelude.h"

namespace Game {

/// Takes the moving parts of a machine out of the world while the camera is too far away to see them, so that the
/// physics spends nothing on them, and puts them back as it comes near. They come back in the pose they were made in,
/// which is also the one their joints were made for.
class MachineSleep : public Component {
public:
    float wakeDistance = 320.f;           ///< metres from the camera; beyond the distance the parts are drawn within
    std::vector<Ref<SceneObject>> parts;  ///< each with its body, joint and driver

    bool isAsleep() const { return asleep; }

private:
    struct Rest {
        Vec3 position;
        Quat rotation;
    };

    void Awake() override;
    void FixedUpdate() override;
    void Sleep(bool sleep);

    std::vector<Rest> rests;
    bool asleep = false;
    int stepsToNextLook = 0;
};

}  // namespace Game
