/*
 * Shows a bike's four stats as bars next to four technical figures. Init scans the catalogue for
 * the highest value of each stat, and SetInfo divides by those values, so Init has to run first
 * unless the maxima are already set.
 */
#include "garage/info/UIVehicleStats.h"

#include "data/DataManager.h"
#include "engine/ui/Image.h"

namespace Game {

void UIVehicleStats::Performance::Update(std::string_view title, float process, float value) const {
    SetText(typeText, title);
    if (processImage) processImage->setFillAmount(process);
    SetText(valueText, FormatNumber(value, "F2"));
}

void UIVehicleStats::TechnicalData::Update(std::string_view title, std::string_view value) const {
    SetText(typeText, title);
    SetText(valueText, value);
}

void UIVehicleStats::Init() {
    if (!DataManager::VehicleDatas) return;
    // Only ever raises a maximum, so a larger preset value survives and Init can run again. A bike
    // without a line for the stat is passed over.
    const auto raise = [](float& most, const VehicleBase::Line& line) {
        if (line) most = std::max(most, line->maxValue());
    };
    for (const auto& bike : DataManager::VehicleDatas->list) {
        raise(maxSpeed, bike->topSpeed());
        raise(maxAcceleration, bike->acceleration());
        raise(maxBrake, bike->brake());
        raise(maxNitro, bike->nitro());
    }
}

void UIVehicleStats::SetInfo(const VehicleBase& vehicle) const {
    const auto show = [](const Performance& bar, std::string_view title, float value, float most) {
        // With a maximum of 200, a value of 150 fills 0.75 of the bar, while the label shows the
        // value itself.
        bar.Update(title, value / most, value);
    };
    show(topSpeed, "TOP SPEED", vehicle.topSpeedValue(), maxSpeed);
    show(acceleration, "ACCELERATION", vehicle.accelerationValue(), maxAcceleration);
    show(brake, "BRAKE", vehicle.brakeValue(), maxBrake);
    show(nitro, "NITRO", vehicle.nitroValue(), maxNitro);

    const VehicleData::Detail& detail = vehicle.detailOrBlank();
    displacement.Update("DISPLACEMENT", ToText(detail.engineCC) + " cc");
    engine.Update("ENGINE", detail.engine);
    power.Update("POWER", ToText(detail.power));
    weight.Update("WEIGHT", ToText(detail.weight));
}

}  // namespace Game
