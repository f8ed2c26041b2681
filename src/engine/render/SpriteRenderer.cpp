/*
 * Draws a sprite as one quad about the object's position, turned to the camera or with the object.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/pipeline/DrawList.h"

namespace Engine {

Bounds SpriteRenderer::bounds() const {
    // Half the diagonal, which holds the quad at any facing: 3 by 4 metres give a radius of 2.5.
    return BoxAround(transform().position(), Length(size * Vec2{transform().worldScale()}) * 0.5f);
}

void SpriteRenderer::Submit(DrawList& list) {
    if (!sprite) return;
    const Quat facing = facesCamera ? list.view().rotation : transform().rotation();
    const Vec2 half = size * Vec2{transform().worldScale()} * 0.5f;
    list.AddQuad(material ? material : list.MaterialFor(sprite->texture), transform().position(),
                 facing * Axis::Right * half.x, facing * Axis::Up * half.y, color * overrideColor(), sprite->uv());
}

}  // namespace Engine
