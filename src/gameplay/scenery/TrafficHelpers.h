#pragma once

#include <optional>

#include "bike/control/ICharacterController.h"

namespace Engine {
struct Sprite;
}

namespace Game {

/// How many cars the settings and the graphics tier ask for; nothing before the settings are loaded.
std::optional<int> TrafficCap();

/// A trigger on a bike that notices when it has passed a car at speed.
class TrafficCarNearMiss : public Component {
public:
    Ref<ICharacterController> behaviour;  ///< the bike it watches
    std::string toastID = "near_miss";
    std::shared_ptr<Sprite> icon;
    std::string rewardName = "NEAR MISS";
    float lastHP = 0.f;  ///< the bike's health when something last came near

    /// A near miss has counted. The game pays nothing for one.
    Event<> onNearMiss;

    Routine IECheckReward();

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// Gives all the streets of a traffic system one width.
class TrafficWaypointsHelper : public Component {
public:
    float roadWidth = 5.4f;  ///< metres

    /// Reaches the containers on this object's grandchildren.
    void UpdateWaypointRoadWidth();
};

}  // namespace Game
