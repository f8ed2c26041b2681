// The two popups that put bikes side by side: the starter choice and the offer of a new bike.

#include "content/screens/garage/Garage.h"
#include "content/screens/garage/Parts.h"
#include "data/DataManager.h"
#include "garage/GarageStateManager.h"
#include "garage/offers/PopupSelectFTUE.h"
#include "garage/offers/PopupSelectNewUnlock.h"
#include "garage/offers/UISelectVehicle.h"

namespace Content {
namespace {

constexpr Vec2 CardSize{450.f, 600.f};
// Three cards of 450 and the two gaps of 30 from AddCardRow take 1410 units of the width, which
// leaves 80 for the sides.
constexpr Vec2 PopupSize{1490.f, 830.f};

/// A stat in words and as a bar against the catalogue's best, which follows the card's bike.
void AddStat(Parent face, UISelectVehicle& card, int row, const char* title, std::string_view lineId) {
    RectTransform& line = AddRect(face, "Stat", Band(Align::Top, 30.f, -370.f - 34.f * float(row), 34.f));
    AddLabel(line, "Title", Stretched(), title, Theme::Aligned(Theme::Caption, Align::Left, Theme::SmallestText),
             Theme::Muted);
    const Ref<Image> bar = AddBar(line, "Bar", At(Align::Right, {}, {180.f, 13.f}));
    // Runs whenever the card is filled with a bike. The handler keeps `lineId` as a view, so
    // callers must pass text that outlives the card, such as a constant.
    card.OnFilled.Subscribe(card, [bar, lineId](std::shared_ptr<VehicleBase> bike) {
        float best = 0.f;
        // The scale is the highest maximum in the whole catalogue, not this bike's own. If the
        // best is 200, a bike that now stands at 150 fills three quarters of the bar. Each bike
        // needs an upgrade line with this id, as the result is used at once.
        for (const auto& other : DataManager::VehicleDatas->list) {
            best = std::max(best, other->GetUpgrade(lineId)->maxValue());
        }
        bar->setFillAmount(bike->GetUpgrade(lineId)->currentValue() / best);
    });
}

// Builds a card without any button at its foot; the callers add those. Texts and pictures start
// empty, to be set through the fields of UISelectVehicle, while the tag's colour and the stat bars
// follow the bike through OnFilled.
UISelectVehicle& AddOfferCard(Parent row, const std::string& name) {
    RectTransform& root = AddRect(row, name, Sized(CardSize.x, CardSize.y));
    auto& card = root.object().AddComponent<UISelectVehicle>();
    // Equal scales keep the card at one size, selected or not, so the row does not shift.
    card.contentScaleOnSelected = card.contentScaleOnUnSelected = 1.f;
    card.onlyUnlockedCanSelect = false;
    // White as a tint changes nothing, so a locked bike keeps its own colours.
    card.lockColor = Colors::White;

    Image& face = AddPanel(root, "Face", Stretched(), Theme::Card);
    card.button = face.object().AddComponent<Button>();  // Or a buy button would be taken for the card's own.
    card.button->colors = {.hovered = {}, .pressed = {}};
    AddGlow(face, At(Align::Top, {0.f, -150.f}, {280.f, 140.f}), Color::Hex(0xA9C0FF, 0.3f), 130.f);
    card.thumbnail = AddPicture(face, "Picture", Band(Align::Top, 262.f, -98.f, 14.f));
    const Ref<Image> tag = AddRankTag(face, At(Align::TopLeft, {30.f, -26.f}, {62.f, 58.f}));
    card.rank = LabelOf(tag);
    // The card is given only the tag's label, so the colour of the tag itself has to be set here.
    card.OnFilled.Subscribe(card, [tag](std::shared_ptr<VehicleBase> bike) { SetTint(tag, bike->rankColor); });
    card.nameLabel = AddLabel(face, "Name", At(Align::TopLeft, {108.f, -16.f}, {310.f, 52.f}), "",
                              Theme::Aligned(Theme::Heading, Align::Left, 42.f));
    card.textType = AddLabel(face, "Brand", At(Align::TopLeft, {108.f, -64.f}, {170.f, 28.f}), "",
                             Theme::Aligned(Theme::Label, Align::Left, 22.f), Theme::Muted);
    card.star = AddPicture(face, "Stars", At(Align::TopRight, {-26.f, -65.f}, {130.f, 26.f}));
    // The list begins at one lit star, so entry 0 shows one and entry 4 shows five.
    card.stars = StarBadges(1);
    AddStat(face, card, 0, "TOP SPEED", UpgradeId::topSpeed);
    AddStat(face, card, 1, "ACCELERATION", UpgradeId::acceleration);
    AddStat(face, card, 2, "NITRO", UpgradeId::nitro);
    return card;
}

// Puts the button on the card's first child, which is the face because AddOfferCard adds it before
// anything else to the root. The place is fixed, so two buttons on one card, as for cash and for a
// video, lie over each other.
Button& AddFootButton(UISelectVehicle& card, std::string name, std::string_view label, ButtonKind kind,
                      std::string icon = {}) {
    return AddButton(card.transform().child(0).object(), std::move(name), Band(Align::Bottom, 92.f, 24.f, 36.f), label,
                     kind, std::move(icon));
}

UISelectVehicle& AddCardForSale(Parent row, const std::string& name) {
    UISelectVehicle& card = AddOfferCard(row, name);
    // With the card's name in front, the buttons of a popup can be told apart, as in Starter1Cash
    // and Starter2Cash.
    card.buySoft = AddFootButton(card, name + "Cash", "", ButtonKind::Cash, Theme::Icons::Cash);
    card.buySoftPrice = LabelOf(card.buySoft);
    return card;
}

StackLayout& AddCardRow(const PopupFrame& popup, std::string_view hint) {
    AddLabel(popup.body, "Hint", Band(Align::Top, 40.f, 18.f), hint, Theme::Resized(Theme::Body, 28.f), Theme::Muted);
    return AddRow(popup.body, "Cards", Band(Align::Bottom, CardSize.y), 30.f);
}

}  // namespace

void BuildStarterChoice(Parent popups) {
    const PopupFrame popup = AddPopup(popups, "PopupSelectFTUE", "CHOOSE YOUR BIKE", PopupSize);
    StackLayout& row = AddCardRow(popup, "The first one is on the house: we have paid its price into your wallet.");
    auto& choice = popup.root.AddComponent<PopupSelectFTUE>();
    choice.anim = popup.anim;
    // Looks the garage screen up at once, so that screen must be awake before this popup is built.
    GiveGarageWayTo(popup.anim);
    choice.newVehicleSelect_00 = AddCardForSale(row, "Starter1");
    choice.newVehicleSelect_01 = AddCardForSale(row, "Starter2");
    choice.newVehicleSelect_02 = AddCardForSale(row, "Starter3");
}

void BuildBikeOffer(Parent popups) {
    const PopupFrame popup = AddPopup(popups, "PopupSelectNewUnlock", "TIME FOR A NEW BIKE?", PopupSize);
    StackLayout& row = AddCardRow(popup, "More bike wins more races.");
    auto& offer = popup.root.AddComponent<PopupSelectNewUnlock>();
    offer.anim = popup.anim;
    GiveGarageWayTo(popup.anim);
    offer.isSuggestionOnMax = true;
    offer.uiCurrent = AddOfferCard(row, "Current");
    // The decline button takes the card's `buySoft` slot. Its text is fixed, so unlike on the
    // cards for sale no price label is set with it.
    offer.uiCurrent->buySoft = AddFootButton(*offer.uiCurrent, "Decline", "KEEP MINE", ButtonKind::Secondary);

    // A suggestion can be paid for in two ways, so it gets a video button on top of what
    // AddCardForSale builds.
    const auto addSuggestion = [&](const std::string& name) -> UISelectVehicle& {
        UISelectVehicle& card = AddCardForSale(row, name);
        card.buyAds = AddFootButton(card, name + "Video", "", ButtonKind::Video);
        card.buyAdsPrice = LabelOf(card.buyAds);
        return card;
    };
    offer.newVehicleSelect_00 = addSuggestion("Offer1");
    offer.newVehicleSelect_01 = addSuggestion("Offer2");

    // The bike in use may be another by now.
    popup.anim.onHideCompleted.Subscribe(offer, [] {
        // In any other state the garage is left alone, since OpenGarageScreen would replace that
        // state with None.
        if (GarageStateManager::State() == GarageState::Free) OpenGarageScreen();
    });
}

}  // namespace Content
