#pragma once

#include "core/state/GameStateManager.h"
#include "hud/dashboard/Gauges.h"

namespace Game {

struct PlayerVehicleStats;

/// The part of the HUD that is always there. It feeds the gauges from the player's bike, and shows the repair button,
/// the skip button and the developer's panel when they apply.
class UIDashboard : public Component {
public:
    std::shared_ptr<PlayerVehicleStats> playerStats;
    Ref<UISpeedometer> speedometer;
    Ref<UIHPBar> hpBar;
    Ref<SceneObject> repartButton;
    Ref<SceneObject> skipMission;
    float hpPercentToShowRepair = 0.3f;  ///< share of full health at and below which the repair button shows

    Ref<SceneObject> TestUI;
    /// A heading, then jump-and-crash, stunt, megaramp, racing, delivery, time challenge.
    Ref<Dropdown> dropdownPoints;
    Ref<Button> GoLevelPointButton;

    /// Takes the player to the map point of the chosen mode.
    void GoLevelPoint();

private:
    void Awake() override;
    void OnEnable() override { RefreshTestUI(); }
    void LateUpdate() override;

    void OnGameStateChanged(GameState current, GameState last, Payload data);
    void RefreshTestUI() const;
};

}  // namespace Game
