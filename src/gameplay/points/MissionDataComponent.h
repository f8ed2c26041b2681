#pragma once

#include "data/records/GameMode.h"

namespace Game {

class AIPath;

/// The root of the open city, and of every mission's level.
class MissionDataComponent : public Component {
public:
    GameMode gameMode = GameMode::Free;
    Ref<Transform> playerSpot;               ///< optional
    std::vector<Ref<Transform>> otherSpots;  ///< where rivals start
    Ref<AIPath> path;                        ///< optional
    ActionList OnInit;

    /// Readies the race path, and with it a race's finish.
    void Init();
    void InitRace();
    /// The player's spot, or the defaults without one.
    virtual Vec3 GetPlayerPosition(Vec3 defaultPosition, Quat defaulRotation, Quat& rotation) const;
};

}  // namespace Game
