#pragma once

#include "data/catalogues/VehicleBase.h"
#include "garage/upgrade/UpgradeStep.h"

namespace Game {

/// The texts that describe an upgrade line.
struct UpgradeLabels {
    Ref<Text> nameLabel;
    Ref<Text> changeLabel;  ///< what the next level adds
    Ref<Text> currentLabel;
    Ref<Text> maxLabel;
    std::string currentFormat = "#00.0";

    void ShowLine(const UpgradeItem& line, float scale) const;
};

/// A row that sells the next level of one upgrade line.
class UIUpgradeItem : public Component, public UpgradeLabels {
public:
    Ref<Button> upgradeButton;
    Ref<Text> updatePrice;
    Ref<SceneObject> maxObject;   ///< in the button's place on a line that is complete
    Ref<SceneObject> lockObject;  ///< likewise on a bike that is not owned
    std::string soundFxOnUpgrade = "sfx_upgrade";
    std::vector<Ref<UpgradeStep>> upgradeSteps;

    /// A null line keeps the one that the row has.
    void FillData(VehicleBase::Line line, std::shared_ptr<VehicleBase> vehicleBase);
    /// `Soft` or `Hard`.
    void UpgradeClick(CurrencyType currency);

private:
    void Awake() override;
    void FillSteps() const;
    bool CanPay(CurrencyType currency) const;
    void RaiseLevel(CurrencyType currency) const;

    VehicleBase::Line data;
    std::shared_ptr<VehicleBase> current;
};

/// A pair of bars for one line: where it is, and where it can get to.
class UIUpgradeInfo : public Component, public UpgradeLabels {
public:
    Ref<Transform> sliderUpdate;
    Ref<Transform> sliderCurrent;
    float max = 450.f;  ///< the value of a full bar
    VehicleBase::Line data;

    void FillData(VehicleBase::Line line);

private:
    void OnEnable() override;
    void OnDisable() override { VehicleBase::OnUpgradeChanged.Unsubscribe(this); }
};

}  // namespace Game
