#pragma once

#include "garage/upgrade/UIUpgradeItem.h"

namespace Game {

/// The widgets that show a bike with a row for each of its upgrade lines.
struct UpgradeSheet {
    Ref<Image> currentThumnail;
    Ref<Text> currentRankLabel;
    Ref<Text> currentNameLabel;
    Ref<Text> currentDescriptionLabel;
    Ref<Image> currentStar;
    SpriteList stars;
    Ref<Text> currentUpgradeStep;  ///< the levels of all lines together, counted from 1
    Ref<Text> maxUpgradeStep;
    std::vector<Ref<UIUpgradeItem>> upgradesItems;
    std::vector<Ref<UpgradeStep>> upgradeSteps;  ///< a lamp for each of those levels

    /// Fills all but the star badge and the description.
    void ShowBike(const std::shared_ptr<VehicleBase>& bike) const;
};

/// The garage's upgrade panel, which follows the bike on show.
class UpgradeListener : public Component, public UpgradeSheet {
public:
    void UpdateInfo(const std::shared_ptr<VehicleBase>& current) const;

private:
    void Awake() override;

    std::shared_ptr<VehicleBase> vehicleBase;
};

}  // namespace Game
