/*
 * Holds the payment rules that the garage's buying screens share. Cash is checked and taken in one
 * call, while videos are counted on the item one by one until they reach its price.
 */
#include "garage/Checkout.h"

#include "core/ui/UIToast.h"
#include "data/DataManager.h"
#include "data/currency/CurrencyManager.h"
#include "garage/shop/PopupIAP.h"
#include "hud/HudAds.h"

namespace Game::Checkout {

bool RequireCash(int price) {
    if (CurrencyManager::TotalSoft() >= price) return true;
    UIToast::ShowNotice("Not enought " + CurrencyManager::SoftName());
    PopupIAP::Show();
    return false;
}

bool PayCash(int price) {
    if (!RequireCash(price)) return false;
    CurrencyManager::AddSoft(-price);
    return true;
}

void RequestVideo(const Component& buyer, const ItemData& item, Action onWatched) {
    // The guard ties the callback to the buyer, which may be destroyed while the video plays.
    ShowVideo(buyer.name(), item.id, Guarded(buyer, std::move(onWatched)));
}

bool CountVideo(ItemData& item) {
    // An owned item counts no further, so a late video cannot grant it twice.
    if (item.isOwner) return false;
    item.isOwnerPay = SaturatingSum(item.isOwnerPay, 1);
    // At a price of 3 the first two videos return false and the third returns true.
    return item.isOwnerPay >= item.price;
}

std::string VideoCaption(const ItemData& item) {
    return item.price < 2 ? "FREE" : fmt::format("WATCH {}/{}", item.isOwnerPay, item.price);
}

bool IsWithinReach(const ItemData& item) {
    if (item.isOwner) return false;
    return item.currencyType == CurrencyType::Ad ||
           (item.currencyType == CurrencyType::Soft && CurrencyManager::TotalSoft() >= item.price);
}

void GrantBike(const std::shared_ptr<VehicleBase>& bike) {
    DataManager::VehicleDatas->SetOwner(bike);
    Finish();
}

void Finish() {
    DataManager::UserData->setLevelPoint(0.f);
    DataManager::Save();
}

}  // namespace Game::Checkout
