#pragma once

#include "garage/lists/TabType.h"
#include "garage/lists/UIGarageItems.h"

namespace Game {

/// Adapts one live catalogue to the garage's lists, and knows what choosing or buying one of its items means.
class ListController {
public:
    explicit ListController(TabType kind) : listType(kind) {}
    virtual ~ListController() = default;

    static std::unique_ptr<ListController> For(TabType kind);

    const TabType listType;
    Ref<UIGarageItemBase> current;  ///< the selected card

    virtual ListOf<ItemData> items() const = 0;
    /// The position of the item in use, or -1.
    virtual int GetCurrentIndex() const = 0;
    /// Previews the card's item; one that is owned also becomes the player's choice, and is saved.
    virtual void SetCurrentItem(Ref<UIGarageItemBase> card) = 0;
    /// Makes a paid item the player's and puts it to use.
    virtual void SetOwner(const std::shared_ptr<ItemData>& item) const = 0;
};

}  // namespace Game
