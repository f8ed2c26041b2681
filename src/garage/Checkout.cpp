#include "garage/Checkout.h"

#include "ads/AdsManager.h"
#include "core/ui/UIToast.h"
#include "data/DataManager.h"
#include "data/currency/CurrencyManager.h"
#include "garage/shop/PopupIAP.h"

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
    const auto onStatus = [onWatched = std::move(onWatched)](AdEvent status, AdType) {
        if (status == AdEvent::ShowSuccess) onWatched();
    };
    AdsManager::ShowVideoReward(Guarded(buyer, onStatus), buyer.name(), item.id);
}

bool CountVideo(ItemData& item) {
    return !item.isOwner && ++item.isOwnerPay >= item.price;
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
