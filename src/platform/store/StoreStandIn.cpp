/*
 * Plays a store with a fixed catalogue and at most one open order. `Purchase` checks the order and
 * keeps it in `open`; the scripted outcome then goes to `OnAnswer`, which either ends the order at
 * once or brings up the sheet, whose buttons feed their own outcome back into `OnAnswer`. An order
 * ends in `Confirm` or `Fail`, and both take it out through `Close` before they call back.
 */
#include "platform/store/StoreStandIn.h"

namespace Platform {

using namespace Engine;

namespace {

/// Seconds. Any sooner, the second half of a double tap on a product would answer the sheet.
constexpr float SheetDelay = 0.4f;

/// What a developer would have entered in the store's console.
const Product Catalogue[] = {
    {"cash_small", "Pocket money (Kickstand)", "$0.99"},
    {"cash_large", "Sponsor deal (Kickstand)", "$3.99"},
    {"tokens", "Bag of tokens (Kickstand)", "$1.99"},
    {"remove_ads", "Remove ads (Kickstand)", "$2.99"},
};

}  // namespace

StoreStandIn::StoreStandIn()
    : StandIn({.name = "store", .requests = {{"initialize", {}}, {"purchase", {"confirm", "cancel", "empty"}}}}) {}

void StoreStandIn::Initialize() {
    // The order of the two tests matters: `isConnecting` is set only when the store is not ready
    // yet, and a call during a connection finds it set and leaves.
    if (isReady || std::exchange(isConnecting, true)) return;
    AlwaysAnswer("initialize", [this](const Outcome& outcome) {
        // Cleared after a failure too, so that the next `Initialize` can try again.
        isConnecting = false;
        isReady = outcome.ok();
    });
}

std::optional<Product> StoreStandIn::GetProduct(const std::string& id) const {
    const auto product = std::ranges::find(Catalogue, id, &Product::id);
    if (!isReady || product == std::end(Catalogue)) return std::nullopt;
    return *product;
}

void StoreStandIn::Purchase(const std::string& id, std::function<void(const ConfirmedOrder&)> onConfirmed,
                            std::function<void(const FailedOrder&)> onFailed) {
    // Refusals also come by way of the clock rather than from inside `Purchase`. The inner lambda
    // copies `onFailed`, since the parameter is gone by the time it runs.
    const auto refuse = [&](PurchaseFailureReason reason, const char* details) {
        ServiceClock::Later(this, 0.f, [=] { onFailed({{}, reason, details}); });
    };
    const auto product = GetProduct(id);
    // Must come before the product test: without a connection `GetProduct` finds nothing, and a
    // known product would be reported as unavailable.
    if (!isReady) return refuse(PurchaseFailureReason::PurchasingUnavailable, "The store is not connected");
    if (!product) return refuse(PurchaseFailureReason::ProductUnavailable, "The store has no such product");
    if (open) return refuse(PurchaseFailureReason::ExistingPurchasePending, "Another order is open");

    open = Order{*product, std::move(onConfirmed), std::move(onFailed)};
    // A purchase scripted as "silent" still fails in the end; otherwise `open` would stay set and
    // block each later order.
    AlwaysAnswer("purchase", [this](const Outcome& outcome) { OnAnswer(outcome); });
}

// Serves both the script and the sheet's buttons. "ok" and "slow" leave the decision to the
// player, and the order stays open while the sheet is up.
void StoreStandIn::OnAnswer(const Outcome& outcome) {
    if (outcome.ok()) return ServiceClock::Later(this, SheetDelay, [this] { ShowSheet(); });
    if (outcome == "offline") return Fail(PurchaseFailureReason::PurchasingUnavailable, "There is no connection");
    if (outcome == "fail") return Fail(PurchaseFailureReason::PaymentDeclined, "The payment was declined");
    if (outcome == "cancel") return Fail(PurchaseFailureReason::UserCancelled, "The order was cancelled");
    // Of the outcomes declared for a purchase, "confirm" and "empty" are left here.
    Confirm(outcome == "confirm");
}

void StoreStandIn::ShowSheet() {
    using namespace SystemLook;
    sheet = std::make_unique<StandInView>("PurchaseSheet", StandInView::Layer::Dialog);
    Image& paper = AddSheet(sheet->root(), "shopping_bag", "Confirm your purchase",
                            fmt::format("{}\n<b>{}</b>", open->product.localizedTitle, open->product.localizedPrice),
                            "Test purchase: no money is charged.");
    AddPill(paper, "CancelPurchase", At(Align::Bottom, {-215.f, 72.f}, {400.f, 96.f}), "Cancel", Wash, Tint)
        .onClick.Subscribe(*sheet, [this] { OnAnswer({"cancel"}); });
    AddPill(paper, "ConfirmPurchase", At(Align::Bottom, {215.f, 72.f}, {400.f, 96.f}), "Buy")
        .onClick.Subscribe(*sheet, [this] { OnAnswer({"confirm"}); });
    sheet->SetVisible(true);
}

void StoreStandIn::Confirm(bool namesProduct) {
    // Closed before the callback runs, so that the callback may start the next purchase without
    // being told that an order is pending.
    const Order order = Close();
    // Recorded with the product even when the outcome is "empty" and the caller gets no product.
    Record("purchase", {{"product", order.product.id}});
    order.onConfirmed(namesProduct ? ConfirmedOrder{{order.product}} : ConfirmedOrder{});
}

void StoreStandIn::Fail(PurchaseFailureReason reason, std::string details) {
    const Order order = Close();
    order.onFailed({{order.product}, reason, std::move(details)});
}

// Needs an open order, because the optional is dereferenced unchecked. Takes down the sheet, if
// there is one, and leaves `open` empty.
StoreStandIn::Order StoreStandIn::Close() {
    sheet.reset();
    return *std::exchange(open, std::nullopt);
}

}  // namespace Platform
