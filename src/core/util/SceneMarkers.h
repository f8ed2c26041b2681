#pragma once

// Small components that a scene's author places.

#include "core/Prelude.h"

namespace Base {

/// Whether the renderer beside it is in a camera's view.
class VisibleCheck : public Component {
public:
    bool isVisible = false;

private:
    void Awake() override;
    void OnEnable() override { isVisible = true; }
};

class DestroyOnAwake : public Component {
    void Awake() override { Destroy(object()); }
};

/// The marked places of a formation.
class ShapeTransform : public Component {
public:
    std::vector<Ref<Transform>> posList;

    int totalPos() const { return int(posList.size()); }
    /// Gives each transform the local position of the marker with its index.
    ShapeTransform& SetChildPos(const std::vector<Ref<Transform>>& transforms);
};

}  // namespace Base
