/*
 * Dresses a purchase button with the store's title and price, and turns a confirmed order into
 * currency or the removal of ads. A confirmed order goes on to IAPManager, which grants the
 * rewards listed on the component, not anything read from the order, and then saves. A failed one
 * ends in a log entry and a toast.
 */
#include "garage/shop/IAPButtonExtent.h"

#include "core/analytics/FirebaseManager.h"
#include "core/ui/UIToast.h"
#include "data/DataManager.h"
#include "data/currency/CurrencyManager.h"
#include "engine/ui/Text.h"

namespace Game {
namespace {

Platform::Store& TheStore() {
    return Platform::Get<Platform::Store>();
}

}  // namespace

void IAPButtonExtent::Awake() {
    if (!iapButton) iapButton = GetComponent<IAPButton>();
    if (iapButton) object().name = iapButton->productId;
}

void IAPButtonExtent::OnEnable() {
    // If the store is not ready yet, this showing goes unreported; the next chance is when the
    // object is enabled again.
    if (!iapButton || !TheStore().isInitialized()) return;
    FirebaseManager::LogEvent(fmt::format("{}_{}", iapButton->productId, IAPStatus::Show));
}

void IAPButtonExtent::LateUpdate() {
    // The "(" marks a title still to be filled, so this tries again each frame until the store
    // knows the product. Cutting the store's title at its own "(" removes the mark: "Coin Pack
    // (Game)" becomes "COIN PACK", and later frames stop here.
    if (!iapButton || !titleText || !Contains(titleText->text(), "(")) return;
    const auto product = TheStore().GetProduct(iapButton->productId);
    if (!product) return;
    const std::string title = ToUpper(product->localizedTitle);
    titleText->setText(Trim(std::string_view(title).substr(0, title.find('('))));
    SetText(priceText, product->localizedPrice);
}

void IAPButtonExtent::OnPurchaseConfirmed(const Platform::ConfirmedOrder& order) {
    if (order.products.empty()) return Log::Info("Could not find product in purchase confirmation.");
    Log::Info("Purchase confirmed- Product: {}", order.products.front().id);
    UIToast::ShowNotice("Thank for loving");
    IAPManager::OnPurchaseSuccess(*this, startParticlePosition);
}

void IAPButtonExtent::OnPurchaseFailed(const Platform::FailedOrder& order) {
    // An order without products still reaches the player as a toast; only the id in the log stays
    // blank.
    if (order.products.empty()) Log::Info("Could not find product in failed order.");
    Log::Info("Purchase failed - Product: '{}',PurchaseFailureReason: {},Purchase Failure Details: {}",
              order.products.empty() ? "" : order.products.front().id, order.reason, order.details);
    UIToast::ShowError(fmt::format("Purchase FAILED: {}", order.reason));
}

void IAPButtonExtent::TitleByReward() const {
    // Only the first Soft entry counts: Hard 10, Soft 5000, Soft 200 gives a title of 5000.
    const auto cash = std::ranges::find(rewards, CurrencyType::Soft, &IAPReward::type);
    if (cash != rewards.end()) SetText(titleText, ToText(cash->value));
}

void IAPManager::Awake() {
    // Takes the older manager's whole object away, with any other components on it.
    if (instance) Destroy(instance->object());
    instance = this;
    TheStore().Initialize();
}

void IAPManager::OnPurchaseSuccess(const IAPButtonExtent& product, Ref<Transform> startParticlePosition) {
    if (!instance) return Log::Error("IAPManager is missing from the scene");
    Log::Info("OnPurchaseSuccess: {}", product.name());
    const Ref<Transform> from = startParticlePosition ? startParticlePosition : Ref(product.transform());
    // Entries add up, so two Soft rewards make two payments; the value of an Ad entry is not used.
    for (const auto& [type, value] : product.rewards) {
        if (type == CurrencyType::Ad) DataManager::UserData->setIsRemovedAds(true);
        if (type == CurrencyType::Soft || type == CurrencyType::Hard) CurrencyManager::Add(value, type, from);
    }
    DataManager::Save();  // Nothing could restore a purchase that a crash lost.
}

void IAPManager::Restore() {
    Log::Error("IAPManager Not Implement");
}

}  // namespace Game
