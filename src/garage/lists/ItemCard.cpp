/*
 * Binds a card to an item, fills in its badges, name and price, and handles its selection. Fill
 * and clicks do nothing until Init has bound an item. Selection changes go through setIsSelected,
 * which copies the flag to the item and starts the animation only when the value differs.
 */
#include "garage/lists/ItemCard.h"

#include "core/audio/SoundManager.h"
#include "core/ui/UIToast.h"
#include "data/DataManager.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Ui.h"
#include "garage/Checkout.h"

namespace Game {

void ItemCard::Awake() {
    if (!button) button = GetComponentInChildren<Button>();
    if (button) button->onClick.Subscribe(this, &ItemCard::OnSelect);
    // Falls back to the first child, or to the card itself if it has no children.
    if (!contentTransform) contentTransform = transform().childCount() > 0 ? transform().child(0) : transform();
    contentTransform->setLocalScale(Vec3{selected ? contentScaleOnSelected : contentScaleOnUnSelected});
}

void ItemCard::Init(std::shared_ptr<ItemData> data) {
    if (!data) return;
    // The selection belongs to the item that is leaving.
    if (data != bound) setIsSelected(false);
    bound = std::move(data);
    object().name = bound->name;
}

void ItemCard::Fill() {
    if (!bound) return;
    // Filling always deselects, so a caller that wants the card selected must do that afterwards.
    setIsSelected(false);
    // Ownership implies unlocking, and the result is kept on the item rather than on the card.
    bound->isUnlocked |= bound->isOwner;
    SetShown(noticeBadge, isSuggestion && Checkout::IsWithinReach(*bound));
    SetShown(lockBadge, !bound->isUnlocked);
    if (thumbnail) thumbnail->color = bound->isUnlocked ? Colors::White : lockColor;
    SetText(nameLabel, ToUpper(bound->name));
    FillPrice();
    FillKind();
}

void ItemCard::FillPrice() const {
    SetShown(priceGroup, !bound->isOwner);
    if (bound->isOwner) return;
    // A player at level 3 sees "08" with the level icon for an unlockPrice of 8; from level 8 on,
    // the real price appears.
    if (DataManager::UserData && DataManager::UserData->levelData.level() < bound->unlockPrice) {
        SetSprite(priceIcon, level);
        SetText(priceLabel, FormatNumber(bound->unlockPrice, "00"));
    } else {
        const CurrencyType currency = bound->currencyType;
        SetSprite(priceIcon, currency == CurrencyType::Soft ? soft : currency == CurrencyType::Hard ? hard : ad);
        SetText(priceLabel, ToText(bound->price));
    }
}

void ItemCard::setIsSelected(bool value) {
    if (std::exchange(selected, value) == value) return;
    if (bound) bound->isSelected = value;
    SetAnimation(value);
}

void ItemCard::SetAnimation(bool isOn) {
    // An animator takes over completely: the mark, the badge and the scale below are left alone.
    if (animator) return animator->SetBool("IsSelected", isOn);
    ShowSelectionMark(isOn);
    if (isOn) {
        isSuggestion = false;
        SetShown(noticeBadge, false);
    }
    if (!contentTransform) return;  // A card that has not woken takes its size when it does.
    // Finishes a running scale first, so the new one starts from a settled size.
    Tween::KillByTarget(contentTransform, KillMode::Complete);
    Tween::Scale(contentTransform, Vec3{isOn ? contentScaleOnSelected : contentScaleOnUnSelected},
                 isOn ? 0.25f : 0.125f)
        .SetEase(Ease::InCubic);
}

void ItemCard::SetActive(bool active) {
    // Clears the selection when showing as well as hiding, so a reused card comes back unselected.
    setIsSelected(false);
    object().SetActive(active);
}

void ItemCard::OnSelect() {
    if (!bound) return;
    if (onlyUnlockedCanSelect && !bound->isUnlocked && !bound->isOwner) {
        return UIToast::ShowNotice("Upgrade MAX or WIN in race to unlock!");
    }
    if (bound->count < 0) {
        bound->count = 0;
        // Refreshes the notice badge, and must precede the selection below because Fill would
        // clear it.
        Fill();
    }
    setIsSelected(true);
    if (!soundFxOnSelect.empty()) SoundManager::Play(soundFxOnSelect);
    OnSelected.Raise(this);
}

}  // namespace Game
