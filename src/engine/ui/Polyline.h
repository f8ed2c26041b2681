#pragma once

#include <vector>

#include "engine/ui/Graphic.h"

namespace Engine {

/// A line through points of the object's own space.
class Polyline : public Graphic {
public:
    std::vector<Vec2> points;
    float width = 4.f;

    void Build(UiMesh& mesh) const override;
};

}  // namespace Engine
