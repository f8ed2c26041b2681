#pragma once

#include "core/Prelude.h"

namespace Game {

/// A shadow that leaves its target's hierarchy, so as not to tumble with it, and ends when the target does.
class ShadowProjector : public Component {
public:
    Ref<SceneObject> target;

private:
    void Start() override {
        isDetached = bool(target);
        if (isDetached) transform().SetParent({});
    }

    void Update() override {
        if (isDetached && !target) Destroy(object());
    }

    bool isDetached = false;
};

}  // namespace Game
