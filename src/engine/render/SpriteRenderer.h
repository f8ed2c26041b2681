#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// A picture in the world, centred on its object. It needs no material.
class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color;
    Vec2 size{1.f};           ///< metres, before the object's scale
    bool facesCamera = true;  ///< otherwise it lies in the object's xy plane

    Bounds bounds() const override;
    void Submit(DrawList& list) override;
};

}  // namespace Engine
