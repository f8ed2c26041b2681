#pragma once

#include "platform/standin/StandIn.h"
#include "platform/standin/StandInView.h"
#include "platform/store/Store.h"

namespace Platform {

/// A store whose purchase sheet charges nothing. Its requests are "initialize" and "purchase"; the second may also end,
/// without the sheet, in "confirm", "cancel", or "empty" for a confirmed order that names no product.
class StoreStandIn : public Store, StandIn {
public:
    StoreStandIn();

    void Initialize() override;
    bool isInitialized() const override { return isReady; }
    std::optional<Product> GetProduct(const std::string& id) const override;
    void Purchase(const std::string& id, std::function<void(const ConfirmedOrder&)> onConfirmed,
                  std::function<void(const FailedOrder&)> onFailed) override;

private:
    struct Order {
        Product product;
        std::function<void(const ConfirmedOrder&)> onConfirmed;
        std::function<void(const FailedOrder&)> onFailed;
    };

    void OnAnswer(const Outcome& outcome);
    void ShowSheet();
    void Confirm(bool namesProduct);
    void Fail(PurchaseFailureReason reason, std::string details);
    Order Close();

    bool isReady = false;
    bool isConnecting = false;
    std::optional<Order> open;
    std::unique_ptr<StandInView> sheet;
};

}  // namespace Platform
