#pragma once

#include "garage/info/UIGarageElement.h"

namespace Game {

class VehicleBase;

/// A bike's four stats as bars, measured against the best in the catalogue, and four of its technical figures.
class UIVehicleStats : public UIGarageElement {
public:
    struct Performance {
        Ref<Text> typeText;
        Ref<Image> processImage;
        Ref<Text> valueText;

        void Update(std::string_view title, float process, float value) const;
    };

    struct TechnicalData {
        Ref<Text> typeText;
        Ref<Text> valueText;

        void Update(std::string_view title, std::string_view value) const;
    };

    Performance topSpeed, acceleration, brake, nitro;
    TechnicalData displacement, engine, power, weight;
    /// The values of a full bar.
    float maxSpeed = 0.f, maxAcceleration = 0.f, maxBrake = 0.f, maxNitro = 0.f;

    /// Raises the full bars to what the catalogue's bikes can reach.
    void Init();
    void SetInfo(const VehicleBase& vehicle) const;
};

}  // namespace Game
