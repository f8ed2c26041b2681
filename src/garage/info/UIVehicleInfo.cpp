/*
 * Writes a bike's rank, names, type and star picture into the panel's widgets.
 */
#include "garage/info/UIVehicleInfo.h"

#include "data/catalogues/VehicleBase.h"

namespace Game {

void UIVehicleInfo::SetInfo(const VehicleBase& vehicle) {
    const VehicleData::Detail& detail = vehicle.detailOrBlank();
    SetText(rankText, vehicle.rank());
    SetText(nameText, ToUpper(detail.bikeName));
    SetText(brandText, ToUpper(detail.brandName));
    SetText(typeText, ToUpper(detail.type));
    SetTint(rankImage, vehicle.rankColor);
    // Three stars take sprite 1. Grades beyond the list wrap round, and below two stars the
    // picture stays as it was.
    if (vehicle.star >= 2 && !starSprites.empty()) {
        SetSprite(starImage, starSprites[size_t(vehicle.star - 2) % starSprites.size()]);
    }
}

}  // namespace Game
