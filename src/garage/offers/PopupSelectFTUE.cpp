/*
 * Offers a new player one of three bikes at a price that is handed out just before. `CheckToShow`
 * stores the follow-up action and shows the popup, a buy button leads to `Purchase`, and `Finish`
 * runs the action and removes the popup.
 */
#include "garage/offers/PopupSelectFTUE.h"

#include "core/util/MainThreadDispatcher.h"
#include "data/DataManager.h"
#include "data/currency/CurrencyManager.h"
#include "engine/storage/Preferences.h"
#include "garage/Checkout.h"
#include "garage/offers/UISelectVehicle.h"

namespace Game {
namespace {

constexpr std::string_view ShownKey = "FTUE_VehicleSelect";

}  // namespace

bool PopupSelectFTUE::IsShowed() {
    const auto& config = DataManager::GameConfig;
    return (config && !config->FTUE_VehicleSelect) || Preferences::GetInt(ShownKey) == 1;
}

void PopupSelectFTUE::SetIsShowed(bool value) {
    Preferences::SetInt(ShownKey, value ? 1 : 0);
    Preferences::Save();
}

int PopupSelectFTUE::FTUEPrice() {
    // Multiplied in 64 bits, so a large reward cannot overflow an `int` at this step. A reward of
    // 250 gives a price of 750.
    return DataManager::GameConfig ? SaturatingSum(0, 3 * int64_t{DataManager::GameConfig->rewardLevel()}) : 900;
}

void PopupSelectFTUE::Awake() {
    instance = this;
    for (const Ref<UISelectVehicle>& card : cards()) {
        SetClick(card->buySoft, this, [this, card] {
            card->Report("FTUEVehicleClick");
            Purchase(card->data());
        });
    }
}

std::array<Ref<UISelectVehicle>, 3> PopupSelectFTUE::cards() const {
    return {newVehicleSelect_00, newVehicleSelect_01, newVehicleSelect_02};
}

void PopupSelectFTUE::CheckToShow(Action actionOnDone) {
    if (!instance) return;
    instance->actionOnDone = std::move(actionOnDone);
    instance->Show();
}

void PopupSelectFTUE::Show() {
    // Without a configuration the popup appears even if it was shown before, and is not marked as
    // shown. Otherwise the mark is saved before the choice is made, so leaving midway does not
    // bring it back.
    if (DataManager::GameConfig) {
        if (IsShowed()) return Finish(0.f);
        SetIsShowed(true);
    }
    hasSold = false;
    CurrencyManager::AddSoft(FTUEPrice());
    for (size_t position = 0; const Ref<UISelectVehicle>& card : cards()) {
        card->Init(DataManager::VehicleDatas->list.at(position++));
        card->Fill();
        SetText(card->buySoftPrice, ToText(FTUEPrice()));
    }
    anim->Show();
}

void PopupSelectFTUE::Purchase(std::shared_ptr<VehicleBase> bike) {
    // The null check comes first, so a card without a bike does not use up the one sale.
    if (!bike || std::exchange(hasSold, true)) return;
    ReportBike("FTUEVehicleConfirm", *bike);
    CurrencyManager::AddSoft(-FTUEPrice());
    for (const Ref<UISelectVehicle>& card : cards()) {
        const auto other = card->data();
        if (!other || other == bike) continue;
        // The bikes turned down lose any ownership and video count they had, so of the three just
        // the chosen one is kept.
        other->isUnlocked = other->isOwner = false;
        other->isOwnerPay = 0;
    }
    Checkout::GrantBike(bike);
    anim->Hide([this] { MainThreadDispatcher::Enqueue(Guarded(this, [this] { Finish(0.5f); })); });
}

void PopupSelectFTUE::Finish(float linger) {
    if (actionOnDone) actionOnDone();
    Destroy(object(), linger);
}

}  // namespace Game
