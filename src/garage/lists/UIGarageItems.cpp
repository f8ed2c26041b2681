/*
 * Fills the garage's cards with what their kind of item has, after the shared part is done by
 * `ItemCard`.
 */
#include "garage/lists/UIGarageItems.h"

#include "data/catalogues/VehicleBase.h"

namespace Game {

void UIGarageItemBase::Awake() {
    ItemCard::Awake();
    ShowSelectionMark(isSelected());
}

void UIGarageVehicleItem::FillKind() {
    // A cast to a reference throws on a mismatch, so this card must be bound to a bike.
    const auto& bike = dynamic_cast<const VehicleBase&>(*item());
    SetSprite(thumbnail, bike.thumbnail());
    SetText(rank, bike.rank());
    SetTint(rankImage, bike.rankColor);
    SetTint(background, bike.rankColor);
}

void UIGarageCharacterItem::FillKind() {
    SetSprite(thumbnail, dynamic_cast<const CharacterData&>(*item()).thumbnail());
}

void UIGaragePaintItem::FillKind() {
    SetSprite(thumbnail, dynamic_cast<const ItemBase&>(*item()).thumbnail());
}

}  // namespace Game
