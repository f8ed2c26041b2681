#pragma once

#include "core/records/CurrencyType.h"
#include "core/ui/OptionalWidgets.h"
#include "garage/shop/IAPButton.h"

namespace Game {

/// Beside a purchase button: shows the store's title and price, and knows what the product grants.
class IAPButtonExtent : public Component {
public:
    /// `Ad` stands for the removal of ads; kinds other than that, `Soft` and `Hard` grant nothing.
    struct IAPReward {
        CurrencyType type = CurrencyType::Soft;
        int value = 5000;
    };

    Ref<IAPButton> iapButton;  ///< the one on this object unless set
    Ref<Text> titleText;       ///< it and the price are filled in for as long as it holds a "("
    Ref<Text> priceText;
    Ref<Transform> startParticlePosition;  ///< where the coins start; this object unless set
    std::vector<IAPReward> rewards{{CurrencyType::Soft, 5000}};

    // For the purchase button's two events.
    void OnPurchaseConfirmed(const Platform::ConfirmedOrder& order);
    void OnPurchaseFailed(const Platform::FailedOrder& order);

    /// An authoring tool: titles the product with its first amount of cash.
    void TitleByReward() const;

private:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
};

/// Grants what was bought. The newest one wins.
class IAPManager : public Component {
public:
    static inline Ref<IAPManager> instance;

    static void OnPurchaseSuccess(const IAPButtonExtent& product, Ref<Transform> startParticlePosition);
    /// The game keeps no receipts to restore from: this only logs an error.
    static void Restore();

private:
    void Awake() override;
};

}  // namespace Game
