// The shop, and the repair popup that may lead to it.

#include "content/screens/garage/Garage.h"
#include "engine/ui/ScreenCover.h"
#include "garage/shop/IAPButtonExtent.h"
#include "garage/shop/PopupIAP.h"
#include "hud/popups/PopupCrashedUp.h"

namespace Content {
namespace {

struct Offer {
    const char* productId;
    IAPButtonExtent::IAPReward reward;
    const char* icon;
    Color color;
    int heap;  ///< how many icons are piled up
};

// Each entry becomes one card of the shop, in this order.
constexpr Offer Offers[] = {
    {"cash_small", {CurrencyType::Soft, 5000}, Theme::Icons::Cash, Theme::Gold, 1},
    {"cash_large", {CurrencyType::Soft, 30000}, Theme::Icons::Cash, Theme::Gold, 3},
    {"tokens", {CurrencyType::Hard, 100}, Theme::Icons::Gem, Theme::Gem, 3},
    {"remove_ads", {CurrencyType::Ad, 0}, "tv_off", Theme::Accent, 1},
};

/// Returns the middle icon, from which the coins of a purchase burst.
Image& AddHeap(Parent card, const Offer& offer) {
    const Place middle = At(Align::Top, {0.f, -96.f}, Vec2{170.f});
    AddGlow(card, middle, offer.color.WithAlpha(0.3f), 120.f);
    // Counts from 1 because the middle icon is itself one of the heap. A heap of 3 puts piece 1 on
    // the left and piece 2 on the right, and a heap of 1 adds none. With 4, piece 3 would lie
    // exactly over piece 1.
    for (int piece = 1; piece < offer.heap; ++piece) {
        const Vec2 offset{piece % 2 ? -88.f : 88.f, -160.f};
        AddIcon(card, "Piece", At(Align::Top, offset, Vec2{110.f}), offer.icon, offer.color.Shaded(0.7f));
    }
    // Added last, so that it lies over the darker pieces at its sides.
    return AddIcon(card, "Icon", middle, offer.icon, offer.color);
}

void AddProduct(Parent row, const Offer& offer) {
    Image& card = AddPanel(row, "Product", Sized(330.f, 490.f), Theme::Card);
    Image& heap = AddHeap(card, offer);
    // An Ad reward is no amount to count, so its value is not printed and the card says FOR GOOD.
    const bool isAmount = offer.reward.type != CurrencyType::Ad;
    AddLabel(card, "Amount", Band(Align::Top, 70.f, -282.f, 20.f),
             isAmount ? "+" + FormatNumber(offer.reward.value, "N0") : "FOR GOOD", Theme::Resized(Theme::Title, 52.f),
             offer.color);

    Button& buy = AddButton(card, "Buy", Band(Align::Bottom, 92.f, 26.f, 32.f), "BUY");
    // Two components share the button's object: IAPButton carries the product's id and reports how
    // an order ends, while IAPButtonExtent holds the reward and the labels.
    auto& order = buy.object().AddComponent<IAPButton>();
    order.productId = offer.productId;
    auto& product = buy.object().AddComponent<IAPButtonExtent>();
    product.rewards = {offer.reward};
    product.startParticlePosition = heap.transform();
    // The brackets mark it as waiting for the store's own title.
    product.titleText = AddLabel(card, "Title", Band(Align::Top, 50.f, -22.f, 20.f), "(CONNECTING)",
                                 Theme::Resized(Theme::Heading, 32.f));
    // The button's own label doubles as the price, so BUY stands there only until a price is
    // written over it.
    product.priceText = LabelOf(buy);
    // The handlers are bound to a plain pointer, which fits because both components belong to the
    // same object.
    order.onOrderConfirmed.Subscribe(&product, &IAPButtonExtent::OnPurchaseConfirmed);
    order.onPurchaseFailed.Subscribe(&product, &IAPButtonExtent::OnPurchaseFailed);
}

}  // namespace

UIAnim& BuildShop(Parent popups) {
    // The manager gets an object of its own beside the popup, so it does not depend on the shop
    // being shown, and it is there before the first product button is made.
    popups.object.AddChild("IAPManager").AddComponent<IAPManager>();

    const PopupFrame popup = AddPopup(popups, "PopupIAP", "SHOP", {1472.f, 670.f});
    StackLayout& row = AddRow(popup.body, "Products", Stretched(), 24.f);
    for (const Offer& offer : Offers) AddProduct(row, offer);

    auto& shop = popup.root.AddComponent<PopupIAP>();
    shop.timeWaitUltillAdLoaded = 0.5f;
    Button& close = AddCloseButton(popup);
    close.onClick.Subscribe(shop, PopupIAP::Hide);
    shop.buttonClose = close.object();
    return popup.anim;
}

// The title, the message and the captions of both buttons are left empty. PopupCrashedUp gets a
// reference to each of them, so that the words can depend on the crash at hand.
void BuildRepairPopup(Parent popups) {
    const PopupFrame popup = AddPopup(popups, "PopupCrashedUp", "", {940.f, 560.f});
    auto& repair = popup.root.AddComponent<PopupCrashedUp>();
    popup.panel.object().AddComponent<ScreenCover>();
    repair.title = popup.title;
    // Shared by the glow and the icon, which keeps them centred on each other. The glow is added
    // first and so lies behind.
    const Place emblem = At(Align::Top, {0.f, -4.f}, Vec2{160.f});
    AddGlow(popup.body, emblem, Theme::Bad.WithAlpha(0.3f), 100.f);
    AddIcon(popup.body, "Emblem", emblem, "build_circle", Theme::Bad);
    // The buttons take the lowest 104 units of the body, so at 136 the message stands 32 above
    // them.
    repair.message = AddLabel(popup.body, "Message", Band(Align::Bottom, 60.f, 136.f), "", Theme::Label, Theme::Muted);

    StackLayout& row = AddRow(popup.body, "Buttons", Band(Align::Bottom, 104.f), 30.f);
    repair.repairByCashButton = AddButton(row, "RepairForCash", Sized(390.f, 104.f), "", ButtonKind::Cash);
    repair.repairByCashButtonContent = LabelOf(repair.repairByCashButton);
    repair.repairByAdsButton = AddButton(row, "RepairForVideo", Sized(390.f, 104.f), "", ButtonKind::Video);
    repair.repairByAdsButtonContent = LabelOf(repair.repairByAdsButton);
    // The handler keeps its own Ref to the animator, as `popup` is a local that is gone by the
    // time of a click.
    AddCloseButton(popup).onClick.Subscribe(repair, [anim = Ref(popup.anim)] { anim->Hide(); });
}

}  // namespace Content
