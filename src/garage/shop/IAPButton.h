#pragma once

#include "core/Prelude.h"
#include "platform/store/Store.h"

namespace Game {

/// Orders one product from the store when the button beside it is clicked.
class IAPButton : public Component {
public:
    std::string productId;
    Event<Platform::ConfirmedOrder> onOrderConfirmed;
    Event<Platform::FailedOrder> onPurchaseFailed;

    /// Does nothing while this button's last order is open.
    void Purchase();

private:
    void Awake() override;
    void OnEnable() override;

    bool isOrdering = false;
};

}  // namespace Game
