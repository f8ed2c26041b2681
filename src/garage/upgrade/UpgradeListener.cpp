/*
 * Keeps the upgrade panel in step with the bike on show: it remembers the last bike announced and
 * refills itself from it when the bike or one of its lines changes.
 */
#include "garage/upgrade/UpgradeListener.h"

#include "data/catalogues/VehicleDatas.h"

namespace Game {

void UpgradeSheet::ShowBike(const std::shared_ptr<VehicleBase>& bike) const {
    if (currentThumnail) SetSprite(currentThumnail, bike->thumbnail());
    SetText(currentNameLabel, ToUpper(bike->name));
    SetText(currentRankLabel, ToUpper(bike->rank()));

    for (size_t i = 0; i < upgradesItems.size(); ++i) {
        // With six rows and four lines, rows 4 and 5 are hidden; lines beyond the last row are not
        // shown.
        SetShown(upgradesItems[i], i < bike->upgrade.size());
        if (upgradesItems[i] && i < bike->upgrade.size()) upgradesItems[i]->FillData(bike->upgrade[i], bike);
    }
    const int total = bike->totalUpgradeLevel();
    // A total of 7 lights lamps 0 to 6, while the label below, counting from 1, reads 08.
    for (int level = 0; const Ref<UpgradeStep>& lamp : upgradeSteps) lamp->setIsOn(level++ < total);
    SetText(currentUpgradeStep, FormatNumber(total + 1, "#00"));
    SetText(maxUpgradeStep, bike->isUpgradeMax() ? "MAX" : FormatNumber(bike->totalMaxUpgradeLevel() + 1, "#00"));
}

void UpgradeListener::Awake() {
    VehicleDatas::OnChanged.Subscribe(this, [this](std::shared_ptr<VehicleBase> bike) {
        // A null announcement keeps the last bike and merely refreshes it.
        if (bike) vehicleBase = std::move(bike);
        UpdateInfo(vehicleBase);
    });
    VehicleBase::OnUpgradeChanged.Subscribe(this, [this](VehicleBase::Line) { UpdateInfo(vehicleBase); });
}

void UpgradeListener::UpdateInfo(const std::shared_ptr<VehicleBase>& current) const {
    if (!current) return;
    ShowBike(current);
    SetSprite(currentStar, stars, current->star - 1);
    SetText(currentDescriptionLabel, ToUpper(current->description));
}

}  // namespace Game
