#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "platform/Service.h"

namespace Platform {

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    UserCancelled,
    PaymentDeclined,
};
NAME_ENUM(PurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, UserCancelled,
          PaymentDeclined)

/// Something that the store sells, in the player's language and currency.
struct Product {
    std::string id;
    std::string localizedTitle;  ///< stores add the app's name in brackets
    std::string localizedPrice;
};

struct ConfirmedOrder {
    std::vector<Product> products;  ///< may be empty
};

struct FailedOrder {
    std::vector<Product> products;  ///< may be empty
    PurchaseFailureReason reason = PurchaseFailureReason::PurchasingUnavailable;
    std::string details;
};

/// Sells products for real money. The catalogue, the dialogs and the receipts are the store's own.
class Store {
public:
    virtual ~Store() = default;

    /// Connects, unless that is done or under way. After a failure it may be asked again.
    virtual void Initialize() = 0;
    virtual bool isInitialized() const = 0;
    /// Nothing before the store is initialised.
    virtual std::optional<Product> GetProduct(const std::string& id) const = 0;

    /// Calls one of the two on a later frame.
    virtual void Purchase(const std::string& id, std::function<void(const ConfirmedOrder&)> onConfirmed,
                          std::function<void(const FailedOrder&)> onFailed) = 0;
};

}  // namespace Platform
