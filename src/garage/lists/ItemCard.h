#pragma once

#include "core/records/ItemData.h"
#include "core/ui/OptionalWidgets.h"

namespace Game {

/// A card that shows one catalogue item, with its lock and price, and grows while it is selected.
class ItemCard : public Component {
public:
    Ref<Transform> contentTransform;  ///< what is scaled; the first child unless set
    float contentScaleOnSelected = 1.1f;
    float contentScaleOnUnSelected = 0.9f;
    Ref<Button> button;  ///< the first one on or below the card unless set
    Ref<Image> thumbnail;
    Color lockColor{1.f, 1.f, 1.f, 0.5f};  ///< of a locked item's thumbnail
    Ref<SceneObject> lockBadge;
    Ref<SceneObject> noticeBadge;  ///< marks an item that can be had now, until it is first selected
    Ref<Text> nameLabel;
    Ref<SceneObject> priceGroup;
    Ref<Image> priceIcon;
    Ref<Text> priceLabel;
    /// Price icons: for a player level that is required, and for tokens, cash and videos.
    std::shared_ptr<Sprite> level, hard, soft, ad;
    std::string soundFxOnSelect;
    bool onlyUnlockedCanSelect = true;
    Ref<Animator> animator;  ///< when set, it alone shows the selection, by its parameter "IsSelected"

    /// A click that the card has accepted.
    Event<Ref<ItemCard>> OnSelected;

    const std::shared_ptr<ItemData>& item() const { return bound; }
    /// Binds an item and takes its name; null changes nothing.
    void Init(std::shared_ptr<ItemData> data);
    /// Deselects the card and shows its item as that is now.
    void Fill();
    /// Lets go of the picture.
    void Clean() const { SetSprite(thumbnail, nullptr); }

    /// A change is copied to the item.
    bool isSelected() const { return selected; }
    void setIsSelected(bool value);
    void SetActive(bool active);
    void OnSelect();

protected:
    void Awake() override;

private:
    /// What only one kind of item has, its picture above all.
    virtual void FillKind() = 0;
    /// Whatever marks the selection besides the card's size.
    virtual void ShowSelectionMark(bool isOn) = 0;

    void FillPrice() const;
    void SetAnimation(bool isOn);

    std::shared_ptr<ItemData> bound;
    bool selected = false;
    bool isSuggestion = true;
};

}  // namespace Game
