#pragma once

#include "core/records/ItemDatas.h"
#include "data/catalogues/LookItems.h"

namespace Game {

/// A catalogue of things that a player can own.
template <class T>
class OwnedItemDatas : public ItemDatas<T> {
public:
    void UnlockAll() {
        for (const auto& item : this->list) item->isOwner = item->isUnlocked = true;
    }

    /// Unlike `GetById`, this does not fall back to the current item.
    bool TryGetById(std::string_view id, std::shared_ptr<T>& item) const {
        item = FindById(this->list, id);
        return item != nullptr;
    }

    void ResetData() override {
        ItemDatas<T>::ResetData();
        this->UpdateIndex();
    }
};

/// How an authoring tool prices a catalogue: every third item in videos, the last 15 % in levels, the rest in cash.
struct PriceRule {
    /// The first item's part in it.
    enum class First { Priced, Free, FreeAndOwned };

    int priceBase = 100;
    bool isFlat = false;  ///< prices do not rise along the list
    First first = First::Priced;

    void Apply(const ListOf<ItemData>& items) const;
};

/// A catalogue of one kind of look. `Self` is the class that derives from it.
template <class T, class Self, PriceRule rule>
class LookDatas : public OwnedItemDatas<T> {
public:
    int priceBase = rule.priceBase;

    /// Prices every item by the rule.
    void ForceData() { PriceRule{priceBase, rule.isFlat, rule.first}.Apply({this->list.begin(), this->list.end()}); }

    void SetCurrentId(std::string_view id) {
        if (const auto item = FindById(this->list, ToLower(id))) this->setCurrent(item);
    }

    void ResetData() override {
        OwnedItemDatas<T>::ResetData();
        // Everybody has the first rider and the first passenger.
        if constexpr (std::is_base_of_v<CharacterData, T>) {
            for (const auto& item : this->list) item->isUnlocked = item->isSelected = item->isOwner = item->index == 0;
        }
        ForceData();
    }

    /// An authoring tool: names every item after its texture.
    void UpdateByTextures()
        requires std::is_base_of_v<DecalBase, T>
    {
        for (const auto& item : this->list) item->NameAfterTexture();
    }

    std::shared_ptr<Self> Clone() const { return DeepCopy(static_cast<const Self&>(*this)); }
};

class PaintDatas : public LookDatas<PaintBase, PaintDatas, PriceRule{.priceBase = 2000, .isFlat = true}> {};
class SmokeColorDatas : public LookDatas<SmokeColor, SmokeColorDatas, PriceRule{}> {};
class LazangColorDatas : public LookDatas<LazangColor, LazangColorDatas, PriceRule{}> {};
class UnderglowColorDatas : public LookDatas<UnderglowColor, UnderglowColorDatas,
                                             PriceRule{.isFlat = true, .first = PriceRule::First::FreeAndOwned}> {};
class BodyDecalDatas : public LookDatas<DecalBase, BodyDecalDatas, PriceRule{}> {};
class TireTextureDatas : public LookDatas<TireTexture, TireTextureDatas, PriceRule{}> {};
class CharacterDatas : public LookDatas<CharacterData, CharacterDatas, PriceRule{.priceBase = 500}> {};
class CharacterFriendDatas : public LookDatas<CharacterDataFriend, CharacterFriendDatas,
                                              PriceRule{.priceBase = 500, .first = PriceRule::First::Free}> {};
class WheelDatas : public LookDatas<WheelBase, WheelDatas, PriceRule{.priceBase = 250}> {};

class GlassDatas : public OwnedItemDatas<GlassBase> {
public:
    /// An authoring tool: names every item after its material.
    void UpdateByMaterial();

    std::shared_ptr<GlassDatas> Clone() const { return DeepCopy(*this); }
};

/// The clones of these two share their items with the source.
class HatDatas : public ItemDatas<HatData> {
public:
    std::shared_ptr<HatDatas> Clone() const { return std::make_shared<HatDatas>(*this); }
};

class OutfitDatas : public ItemDatas<OutfitData> {
public:
    std::shared_ptr<OutfitDatas> Clone() const { return std::make_shared<OutfitDatas>(*this); }
};

}  // namespace Game
