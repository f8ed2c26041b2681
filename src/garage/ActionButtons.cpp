/*
 * Sorts the selected item into owned, sold for cash, sold for videos or locked, and shows the
 * matching button with its price.
 */
#include "garage/ActionButtons.h"

#include "engine/ui/Button.h"
#include "garage/Checkout.h"

namespace Game {

void ActionButtons::ShowFor(const ItemData* item) const {
    const bool isForSale = item && !item->isOwner;
    const bool costsCash = isForSale && item->currencyType == CurrencyType::Soft;
    const bool costsVideos = isForSale && item->currencyType == CurrencyType::Ad;
    SetShown(buttonPlay, item && item->isOwner);
    SetShown(buttonBuySoft, costsCash);
    SetShown(buttonBuyAds, costsVideos);
    // Catches an unowned item of any other currency, so that it still gets a button.
    SetShown(buttonLock, isForSale && !costsCash && !costsVideos);
    if (costsCash) SetText(buttonBuySoftPrice, ToText(item->price));
    if (costsVideos) SetText(buttonBuyAdsPrice, Checkout::VideoCaption(*item));
}

}  // namespace Game
