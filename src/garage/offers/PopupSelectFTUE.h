#pragma once

#include "core/ui/OptionalWidgets.h"

namespace Game {

class UISelectVehicle;
class VehicleBase;

/// A new player's choice among the first three bikes. It grants the price and takes it back, and is offered once.
class PopupSelectFTUE : public Component {
public:
    static inline Ref<PopupSelectFTUE> instance;

    Ref<UIAnim> anim;
    Ref<UISelectVehicle> newVehicleSelect_00;
    Ref<UISelectVehicle> newVehicleSelect_01;
    Ref<UISelectVehicle> newVehicleSelect_02;

    /// The choice has been offered, or is switched off.
    static bool IsShowed();
    static void SetIsShowed(bool value);
    static int FTUEPrice();

    /// `actionOnDone` runs after the choice, or at once if that was offered before; never without a live popup.
    static void CheckToShow(Action actionOnDone);
    void Show();
    void Purchase(std::shared_ptr<VehicleBase> bike);

private:
    void Awake() override;
    std::array<Ref<UISelectVehicle>, 3> cards() const;
    /// Runs the action, and removes the popup `linger` seconds later.
    void Finish(float linger);

    Action actionOnDone;
    bool hasSold = false;  ///< the buttons stay live while the popup hides
};

}  // namespace Game
