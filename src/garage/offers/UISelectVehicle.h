#pragma once

#include "data/catalogues/VehicleBase.h"
#include "garage/carousels/UISelectItemBase.h"

namespace Game {

/// A bike's card with buttons of its own to buy it.
class UISelectVehicle : public UISelectItemBase<VehicleBase> {
public:
    Ref<Text> rank;
    Ref<Text> textType;  ///< the brand
    Ref<Image> star;
    SpriteList stars;  ///< from one star up
    Ref<Button> buySoft;
    Ref<Text> buySoftPrice;
    Ref<Button> buyAds;
    Ref<Text> buyAdsPrice;

    /// The card has been filled: for whatever else its screen shows of the bike.
    Event<std::shared_ptr<VehicleBase>> OnFilled;

    /// Reports an analytics event about this card's bike.
    void Report(std::string_view eventName) const;

private:
    void FillKind() override;
};

/// Reports an analytics event about a bike.
void ReportBike(std::string_view eventName, const VehicleBase& bike);

}  // namespace Game
