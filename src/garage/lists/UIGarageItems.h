#pragma once

#include "garage/lists/ItemCard.h"

namespace Game {

/// A card of the garage's lists.
class UIGarageItemBase : public ItemCard {
public:
    Ref<SceneObject> contentOnSelected;
    Ref<Image> background;  ///< a bike's card tints it with the rank's colour

private:
    void Awake() override;
    void ShowSelectionMark(bool isOn) override { SetShown(contentOnSelected, isOn); }
};

class UIGarageVehicleItem : public UIGarageItemBase {
public:
    Ref<Text> rank;
    Ref<Image> rankImage;

private:
    void FillKind() override;
};

/// For riders and passengers.
class UIGarageCharacterItem : public UIGarageItemBase {
    void FillKind() override;
};

/// For the colours of body, rims, smoke and underglow.
class UIGaragePaintItem : public UIGarageItemBase {
    void FillKind() override;
};

/// For decals and tyres, whose pictures are found as those of the colours are.
class UIGarageDecalItem : public UIGaragePaintItem {};

}  // namespace Game
