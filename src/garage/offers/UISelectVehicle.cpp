/*
 * Fills a bike's card on top of what its base class fills, then raises OnFilled for the screen
 * around it, and sends analytics events carrying the bike's id.
 */
#include "garage/offers/UISelectVehicle.h"

#include "core/analytics/FirebaseManager.h"

namespace Game {

void UISelectVehicle::FillKind() {
    UISelectItemBase::FillKind();
    const auto bike = data();
    // Stars count from 1 and sprites from 0: three stars take stars[2], and a count outside the
    // list leaves the badge alone.
    if (bike->star >= 1 && bike->star <= std::ssize(stars)) SetSprite(star, stars, bike->star - 1);
    SetText(rank, bike->rank());
    SetText(textType, bike->detailOrBlank().brandName);
    SetText(nameLabel, ToUpper(bike->detailOrBlank().bikeName));
    OnFilled.Raise(bike);
}

void UISelectVehicle::Report(std::string_view eventName) const {
    if (const auto bike = data()) ReportBike(eventName, *bike);
}

void ReportBike(std::string_view eventName, const VehicleBase& bike) {
    FirebaseManager::LogEvent(eventName, {{"id", bike.id}});
}

}  // namespace Game
