#pragma once

#include "engine/render/Texture.h"

namespace Engine {

/// A rectangle of a texture.
struct Sprite {
    std::shared_ptr<Texture> texture;
    Rect rect;    ///< pixels, from the texture's lower left corner
    Vec4 border;  ///< pixels that keep their size when sliced: left, bottom, right, top

    /// The whole of a texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> whole, Vec4 sliceBorder = {}) {
        const Rect all{{}, whole->size()};
        return std::make_shared<Sprite>(Sprite{std::move(whole), all, sliceBorder});
    }

    /// `rect` in texture coordinates.
    Rect uv() const { return {rect.min / texture->size(), rect.size / texture->size()}; }
};

}  // namespace Engine
