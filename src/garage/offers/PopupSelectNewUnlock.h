#pragma once

#include "core/ui/OptionalWidgets.h"

namespace Game {

class UISelectVehicle;
class VehicleBase;

/// Offers two better bikes beside the current one, after a losing streak or once that is fully upgraded.
class PopupSelectNewUnlock : public Component {
public:
    static inline Ref<PopupSelectNewUnlock> instance;

    Ref<UIAnim> anim;
    bool isSuggestionOnMax = false;  ///< show when the current bike gains its last level
    Ref<UISelectVehicle> uiCurrent;  ///< its cash button declines
    Ref<UISelectVehicle> newVehicleSelect_00;
    Ref<UISelectVehicle> newVehicleSelect_01;

    /// The catalogue holds two suggestions.
    static bool IsTimeToShow();

    void CheckToShow() { Show(); }
    /// Does nothing before the starter choice, or without two bikes to sell.
    void Show();
    void Purchase(std::shared_ptr<VehicleBase> bike);

private:
    void Awake() override;
    void OnUpgradeChanged();
    void FillCards() const;
    void BuyWithVideo(const std::shared_ptr<VehicleBase>& bike);
    void BuyWithCash(const std::shared_ptr<VehicleBase>& bike);
    void SetOwner(const std::shared_ptr<VehicleBase>& bike);

    bool hasSold = false;  ///< the buttons stay live while the popup hides
};

}  // namespace Game
