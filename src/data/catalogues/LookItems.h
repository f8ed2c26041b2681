#pragma once

#include "core/records/ItemData.h"

namespace Engine {
class Material;
struct Sprite;
class Texture;
}  // namespace Engine

namespace Game {

/// Loads a resource that an item should have; a missing one is logged and gives null.
template <class T>
std::shared_ptr<T> LoadItemResource(const ItemData& item, std::string_view folder, std::string_view suffix = "") {
    auto resource = Resources::Load<T>(fmt::format("{}/{}{}", folder, item.id, suffix));
    if (!resource) Log::Error("{} NOT FOUND in Resources", item.id);
    return resource;
}

Template LoadItemTemplate(const ItemData& item, std::string_view folder);

/// A look whose picture and model are resources named after its id.
class ItemBase : public ItemData {
public:
    std::string resoucePath;

    std::shared_ptr<Sprite> thumbnail() const;
    Template prefab() const;
};

/// A body paint, and the base of the other colours.
class PaintBase : public ItemBase {
public:
    Color color;
};

/// A rim colour.
class LazangColor : public PaintBase {};
class SmokeColor : public PaintBase {};
class UnderglowColor : public PaintBase {};

/// A body decal, and the base of the tyre looks.
class DecalBase : public ItemBase {
public:
    std::shared_ptr<Texture> texture() const;
    void NameAfterTexture();
};

class TireTexture : public DecalBase {};

/// A wheel model.
class WheelBase : public ItemBase {};

class GlassBase : public ItemBase {
public:
    std::shared_ptr<Material> material;
};

/// A rider.
class CharacterData : public ItemData {
public:
    std::string resoucePath = "Characters";

    std::shared_ptr<Sprite> thumbnail() const;
    /// Empty, silently, for an item that stands for nobody.
    Template prefab() const;
};

/// A passenger.
class CharacterDataFriend : public CharacterData {};

/// Something a rider wears; its assets are given, not looked up.
class WearData : public ItemData {
public:
    std::shared_ptr<Sprite> thumbnail;
    Color thumbnailColor{1.f, 1.f, 1.f, 1.f};
    Template prefab;
};

class HatData : public WearData {};

class OutfitData : public WearData {
public:
    std::shared_ptr<OutfitData> Clone() const { return std::make_shared<OutfitData>(*this); }
};

/// An entry of the reward screens, which belongs to no catalogue.
class RewardBase : public ItemData {
public:
    std::string resoucePath;

    std::shared_ptr<Sprite> thumbnail() const;
};

}  // namespace Game
