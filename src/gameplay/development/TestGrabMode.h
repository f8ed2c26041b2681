#pragma once

#include "bike/control/ICharacterController.h"

namespace Game {

class MissionDataComponent;
class Player;
class TimeLimitedMission;

/// Starts a bike on a delivery level, outside any play run.
class TestGrabMode : public Component {
public:
    Ref<Player> player;
    Ref<SceneObject> currentBike;
    Ref<ICharacterController> controller;
    std::shared_ptr<TimeLimitedMission> grabMission;  ///< gives the time limit; then the mission that was started
    Ref<MissionDataComponent> grabMissonComponent;

private:
    void Start() override;
};

}  // namespace Game
