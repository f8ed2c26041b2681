/*
 * Offers two suggested bikes beside the current one, for cash or for videos, when the catalogue
 * says it is time or an upgrade reaches its maximum. `Show` refreshes the suggestions and binds
 * the three cards, and `Purchase` picks the way to pay by the bike's currency. Both ways end in
 * `SetOwner`, which grants the bike and hides the popup.
 */
#include "garage/offers/PopupSelectNewUnlock.h"

#include "data/DataManager.h"
#include "engine/ui/Button.h"
#include "garage/Checkout.h"
#include "garage/offers/PopupSelectFTUE.h"
#include "garage/offers/UISelectVehicle.h"

namespace Game {
namespace {

VehicleDatas& Bikes() {
    return *DataManager::VehicleDatas;
}

void FillOffer(UISelectVehicle& card, bool canBeFree) {
    card.Fill();
    const VehicleBase& bike = *card.data();
    const bool costsVideos = bike.currencyType == CurrencyType::Ad;
    SetShown(card.buyAds, costsVideos);
    SetShown(card.buySoft, !costsVideos);
    SetText(card.buySoftPrice, ToText(bike.price));
    // Both prices are written, though just one button shows. A bike that costs 3 videos, with 1
    // watched, reads "1/3"; one that costs 1 reads "FREE" on the card that allows it.
    SetText(card.buyAdsPrice, canBeFree && bike.price < 2 ? "FREE" : fmt::format("{}/{}", bike.isOwnerPay, bike.price));
}

}  // namespace

bool PopupSelectNewUnlock::IsTimeToShow() {
    return DataManager::VehicleDatas && Bikes().IsShowSuggestion();
}

void PopupSelectNewUnlock::Awake() {
    instance = this;
    VehicleBase::OnUpgradeChanged.Subscribe(this, [this](VehicleBase::Line) { OnUpgradeChanged(); });
    for (const Ref<UISelectVehicle>& card : {newVehicleSelect_00, newVehicleSelect_01}) {
        const Action buy = [this, card] {
            card->Report("PurchaseVehicleClick");
            Purchase(card->data());
        };
        SetClick(card->buySoft, this, buy);
        SetClick(card->buyAds, this, buy);
    }
    // On the current bike's card this button buys nothing: it reports a refusal and closes the
    // popup.
    SetClick(uiCurrent->buySoft, this, [this] {
        uiCurrent->Report("PurchaseVehicleNoThank");
        anim->Hide();
    });
}

void PopupSelectNewUnlock::OnUpgradeChanged() {
    const auto bike = Bikes().current();
    if (!isSuggestionOnMax || !bike || !bike->isUpgradeMax()) return;
    // Set before `Show`, which tests `IsTimeToShow` ahead of its own refresh.
    Bikes().SetSuggestionUnlock();
    Show();
}

void PopupSelectNewUnlock::Show() {
    if (!PopupSelectFTUE::IsShowed() || !IsTimeToShow() || !anim->CanShow()) return;
    Bikes().SetSuggestionUnlock();
    // With fewer than two bikes left to buy the old suggestions stay, and one of them may have been bought since.
    if (Bikes().newVehicleUnlocked_00()->isOwner || Bikes().newVehicleUnlocked_01()->isOwner) return;

    hasSold = false;
    uiCurrent->Init(Bikes().current());
    newVehicleSelect_00->Init(Bikes().newVehicleUnlocked_00());
    newVehicleSelect_01->Init(Bikes().newVehicleUnlocked_01());
    FillCards();
    uiCurrent->Report("PurchaseVehicleOffers");
    anim->Show({}, {}, [] { Bikes().SetChanged(Bikes().current()); });
}

void PopupSelectNewUnlock::FillCards() const {
    uiCurrent->Fill();
    FillOffer(*newVehicleSelect_00, true);
    FillOffer(*newVehicleSelect_01, false);
}

void PopupSelectNewUnlock::Purchase(std::shared_ptr<VehicleBase> bike) {
    // The flag is only read here and is set once a bike is granted, so a player can watch several
    // videos, or try the other bike after a failed payment.
    if (!bike || hasSold) return;
    bike->currencyType == CurrencyType::Ad ? BuyWithVideo(bike) : BuyWithCash(bike);
}

void PopupSelectNewUnlock::BuyWithVideo(const std::shared_ptr<VehicleBase>& bike) {
    ReportBike("PurchaseVehicleConfirmAd_Click", *bike);
    // The callback holds its own pointer to the bike, which keeps it alive until the video ends.
    Checkout::RequestVideo(*this, *bike, [this, bike] {
        ReportBike("PurchaseVehicleConfirmAd_Success", *bike);
        if (Checkout::CountVideo(*bike)) SetOwner(bike);
        // Redrawn whether or not that video was the last one, so the new count shows.
        FillCards();
    });
}

void PopupSelectNewUnlock::BuyWithCash(const std::shared_ptr<VehicleBase>& bike) {
    // A failed payment is reported under another name and leaves the popup open with nothing
    // granted.
    const bool isPaid = Checkout::PayCash(bike->price);
    ReportBike(isPaid ? "PurchaseVehicleConfirmSoft" : "PurchaseVehicleNotEnoughtSoft", *bike);
    if (isPaid) SetOwner(bike);
}

void PopupSelectNewUnlock::SetOwner(const std::shared_ptr<VehicleBase>& bike) {
    // Set before hiding starts, so a tap on a button that is still visible cannot buy a second
    // bike.
    hasSold = true;
    Bikes().ResetSuggestionUnlock();
    Checkout::GrantBike(bike);
    anim->Hide();
}

}  // namespace Game
