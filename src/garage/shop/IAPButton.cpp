/*
 * Turns a click on the button beside it into a store order and passes the outcome on through one
 * of two events.
 */
#include "garage/shop/IAPButton.h"

#include "engine/ui/Button.h"

namespace Game {

void IAPButton::Awake() {
    GetComponent<Button>()->onClick.Subscribe(this, &IAPButton::Purchase);
}

void IAPButton::OnEnable() {
    Platform::Get<Platform::Store>().Initialize();
}

void IAPButton::Purchase() {
    // The exchange returns the flag's old value, so a second click during an open order stops
    // here.
    if (std::exchange(isOrdering, true)) return;
    const auto closeWith = [this](auto& event) {
        return Guarded(this, [this, &event](const auto& order) {
            // Cleared before the event, so that a listener can order again at once.
            isOrdering = false;
            event.Raise(order);
        });
    };
    Platform::Get<Platform::Store>().Purchase(productId, closeWith(onOrderConfirmed), closeWith(onPurchaseFailed));
}

}  // namespace Game
