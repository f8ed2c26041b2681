#pragma once

#include "garage/ActionButtons.h"
#include "garage/GarageStateManager.h"
#include "garage/lists/TabType.h"

namespace Game {

class UIListViewController;
class UIVehicleInfo;
class UIVehicleStats;
class VehicleBase;

/// The garage screen: it switches panels, list and title with the garage's state, and keeps the action buttons in line
/// with the selected item.
class PopupGarage : public Component {
public:
    using TabType = Game::TabType;

    static inline Ref<PopupGarage> instance;

    Ref<UIAnim> anim;  ///< driven by the scene
    Ref<UIVehicleInfo> vehicleInfo;
    Ref<UIVehicleStats> vehicleStats;
    Ref<Button> backButton;
    Ref<Text> title;
    Ref<UIListViewController> listController;
    Ref<UIAnim> mainContents;
    Ref<UIAnim> customContents;
    Ref<UIAnim> upgradeContents;
    Ref<Button> upgradeButton;
    Ref<Button> repairButton;
    Ref<Button> buttonCustom;
    Ref<Button> buttonCharacter;
    ActionButtons actions;
    std::string soundStageChange = "sfx_tab_change";
    std::string soundPlayClick = "sfx_start_race";
    std::string soundselectItem = "sfx_select";
    std::string soundPurchase = "sfx_purchase";

    /// Opens the repair popup for the bike on the stand. `OnRepaired` runs at every repair of that bike from then on.
    static void ShowRepair(Action OnRepaired = {});
    /// The health of the bike on the stand, 0 to 1; 1 without a bike. The flag is always cleared.
    static float GetCurrentCarHPPercent(bool& isBreakAnyWheel);

    void Init() { GarageStateManager::SetState(GarageState::Free); }
    /// Enters the state, unless the bike needs a repair first.
    void CheckHPToCustomBiker(GarageState state);
    void UpdateButtons();
    void ShowCrashUp(Action OnRepaired);

private:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void WireButtons();

    void GarageManager_OnStateChanged(GarageState current, GarageState lastState);
    void GarageManager_OnVehicleChanged(Ref<ICharacterController> controller);
    void GarageManager_OnEnableVehicleCustom(GarageState customType, bool isEnable);
    void VehicleDatas_OnChanged(std::shared_ptr<VehicleBase> bike);
    void OnItemChanged(std::shared_ptr<ItemData> item, TabType tabType);
    void UpdateRepairButton();

    /// Shows one of the three panels, and the bike's figures with any but the looks.
    void ShowPanel(Ref<UIAnim> panel);
    bool HasHealth() const;
    void Play();
    void BuySoft();
    void BuyAds();
    /// Hands over an item that has been paid for.
    void Deliver(const std::shared_ptr<ItemData>& item, TabType kind);

    Ref<ICharacterController> currentController;  ///< the bike on the stand
    std::shared_ptr<ItemData> currentItem;
    TabType currentTab = TabType::Vehicle;
    TabShowable tabShowable;
    float playableFrom = 0.f;  ///< real time
};

}  // namespace Game
