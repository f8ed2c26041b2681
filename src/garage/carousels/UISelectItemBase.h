#pragma once

#include "data/catalogues/LookItems.h"
#include "garage/lists/ItemCard.h"

namespace Game {

/// A card whose selection is a check mark that fades in.
class CheckedCard : public ItemCard {
public:
    Ref<CanvasGroup> canvasGroup;  ///< faded by a carousel
    Ref<Image> checkmark;

private:
    void Awake() override;
    void ShowSelectionMark(bool isOn) override;
};

/// A card of the offers and the carousels, for items of type `T`.
template <class T>
class UISelectItemBase : public CheckedCard {
public:
    using Item = T;

    std::shared_ptr<T> data() const { return std::dynamic_pointer_cast<T>(item()); }

protected:
    void FillKind() override { SetSprite(thumbnail, dynamic_cast<const T&>(*item()).thumbnail()); }
};

/// A card that holds its picture only while it is enabled.
template <class T>
class UISelectLook : public UISelectItemBase<T> {
    void OnEnable() override {
        if (this->item()) this->FillKind();
    }
    void OnDisable() override { this->Clean(); }
};

class UISelectPaint : public UISelectLook<PaintBase> {};
class UISelectWheel : public UISelectLook<WheelBase> {};

}  // namespace Game
