#pragma once

#include <span>
#include <string_view>

#include "content/models/kit/MeshBuilder.h"
#include "engine/render/Texture.h"

namespace Content {

/// The part of every decal that holds its design, as seen on the right of a panel: u runs forward. The rest is clear.
inline constexpr UvRect decalArea{{0.01f, 0.52f}, {0.99f, 0.99f}};

std::span<const std::string_view> DecalIds();
std::span<const std::string_view> TyreIds();

/// Both are painted when first drawn, and null for an unknown id.
std::shared_ptr<Texture> DecalTexture(std::string_view id);
std::shared_ptr<Texture> TyreTexture(std::string_view id);

/// Registers the decals, the tyres, and the thumbnails of those and of every bike and character.
void RegisterLooks();

}  // namespace Content
