/*
 * Turns a folder and an item's id into a resource path and loads the picture, model or texture on
 * request; the item itself keeps no reference to the result.
 */
#include "data/catalogues/LookItems.h"

#include "engine/render/Sprite.h"

namespace Game {

// A miss is logged but still returned, so callers must test the template.
Template LoadItemTemplate(const ItemData& item, std::string_view folder) {
    Template model = Resources::LoadTemplate(fmt::format("{}/{}", folder, item.id));
    if (!model) Log::Error("{} NOT FOUND in Resources", item.id);
    return model;
}

std::shared_ptr<Sprite> ItemBase::thumbnail() const {
    return LoadItemResource<Sprite>(*this, resoucePath, "_thumb");
}

Template ItemBase::prefab() const {
    return LoadItemTemplate(*this, resoucePath);
}

std::shared_ptr<Texture> DecalBase::texture() const {
    return LoadItemResource<Texture>(*this, resoucePath);
}

void DecalBase::NameAfterTexture() {
    // The load is only a check: without a texture the item keeps its old name.
    if (texture()) name = id;  // A texture goes by the last piece of its path.
}

std::shared_ptr<Sprite> CharacterData::thumbnail() const {
    auto picture = Resources::Load<Sprite>(fmt::format("{}/{}_thumb", resoucePath, id));
    if (!picture) Log::Warning("{} NOT FOUND in Resources", id);
    return picture;
}

Template CharacterData::prefab() const {
    return Resources::LoadTemplate(fmt::format("{}/{}", resoucePath, id));
}

std::shared_ptr<Sprite> RewardBase::thumbnail() const {
    // No suffix: the picture goes by the bare id.
    return LoadItemResource<Sprite>(*this, resoucePath);
}

}  // namespace Game
