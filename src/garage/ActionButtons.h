#pragma once

#include "core/records/ItemData.h"
#include "core/ui/OptionalWidgets.h"

namespace Game {

/// The buttons under an item list, of which one shows at a time: to use the selected item, or to get it.
struct ActionButtons {
    Ref<Button> buttonPlay;  ///< for an item that is owned
    Ref<Button> buttonLock;  ///< for one that is not for sale here
    Ref<Button> buttonBuySoft;
    Ref<Button> buttonBuyAds;
    Ref<Text> buttonBuySoftPrice;
    Ref<Text> buttonBuyAdsPrice;

    /// Without an item all are hidden.
    void ShowFor(const ItemData* item) const;
};

}  // namespace Game
