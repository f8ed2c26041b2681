/*
 * Connects the paint, wheel and bike lists to the player's data. Change events from a catalogue
 * refill the matching list, and sliding to the item in use ends by selecting its card. Choosing a
 * paint or a bike passes it to SetChanged whether it is owned or not, but only an owned one is
 * first put in use and saved.
 */
#include "garage/carousels/ListViews.h"

#include "data/DataManager.h"
#include "data/currency/CurrencyManager.h"
#include "garage/Checkout.h"
#include "garage/shop/PopupIAP.h"

namespace Game {

void UIPaintListView::Awake() {
    PaintDatas::OnChanged.Subscribe(this, [this](auto) { FillCards(); });
}

void UIPaintListView::FillData() {
    FillCards();
    ScrollToCurrrent();
}

void UIPaintListView::ScrollToCurrrent(Action onDone) {
    const auto slot = DataManager::VehicleDatas->current()->paint();
    // The slot's prefab name is upper-cased for the lookup. If no paint is found, nothing slides
    // and onDone is dropped without being called.
    const auto paint = DataManager::BodyColorDatas->GetByname(slot ? ToUpper(slot->prefabName) : "");
    if (paint) SlideAndSelect(paint->index, std::move(onDone));
}

void UIPaintListView::Choose(const std::shared_ptr<ItemData>& item) {
    if (item->isOwner) {
        DataManager::VehicleDatas->current()->SetSpecialItem(SlotKey::paint, item->name);
        DataManager::Save();
    }
    DataManager::BodyColorDatas->SetChanged(std::dynamic_pointer_cast<PaintBase>(item));
}

void UIWheelListView::Awake() {
    WheelDatas::OnChanged.Subscribe(this, [this](auto) { FillCards(); });
}

bool UIWheelListView::PayCash(int price) const {
    // A balance equal to the price is enough: 500 soft pays for a price of 500, while 499 opens
    // the shop popup and reports the wheel as unpaid.
    if (CurrencyManager::TotalSoft() >= price) return Checkout::PayCash(price);
    PopupIAP::Show();
    return false;
}

void UIVehicleListView::OnEnable() {
    // Passing false refills the cards without sliding the list back to the current bike.
    VehicleDatas::OnChanged.Subscribe(this, [this](auto) { FillData(false); });
}

void UIVehicleListView::OnDisable() {
    VehicleDatas::OnChanged.Unsubscribe(this);
}

void UIVehicleListView::FillData(bool scrollToCurrent) {
    FillCards();
    if (scrollToCurrent) ScrollToCurrrent();
}

void UIVehicleListView::ScrollToCurrrent(Action onDone) {
    if (const auto bike = DataManager::VehicleDatas->current()) SlideAndSelect(bike->index, std::move(onDone));
}

void UIVehicleListView::Choose(const std::shared_ptr<ItemData>& item) {
    const auto bike = std::dynamic_pointer_cast<VehicleBase>(item);
    if (bike->isOwner) {
        DataManager::VehicleDatas->setCurrent(bike);
        DataManager::Save();
    }
    DataManager::VehicleDatas->SetChanged(bike);
}

void UIVehicleListView::Grant(const std::shared_ptr<ItemData>& item) {
    Checkout::GrantBike(std::dynamic_pointer_cast<VehicleBase>(item));
}

void UIVehicleListView::Use() {
    // The game starts only from the slide's callback, so without a current bike the button does
    // nothing.
    ScrollToCurrrent([] { GameStateManager::Init(); });
}

}  // namespace Game
