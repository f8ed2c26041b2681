#pragma once

#include "bike/control/ICharacterController.h"
#include "gameplay/racing/ObstacleRays.h"

namespace Engine {
class NavAgent;
}

namespace Game {

class BikeControlConnecter;

/// A rival's brain, on an object under its bike. It rides with the same axes as the player does.
class AIBikeController : public Component, public ICharacterStateDependency {
public:
    float steeringSpeed = 5.f;      ///< 1/s at which the bars follow the wanted steering
    Curve boostAccelerationByPath;  ///< a factor on the bike's acceleration, by the share of the race done

    bool useAutoChangeLand = false;
    float changLandTimeRange = 1.f;            ///< seconds in one lane
    float changLandMultiRandomRangeMin = 1.f;  ///< the first stay is that, times a factor between these two
    float changLandMultiRandomRangeMax = 1.6f;

    bool useRayCast = true;
    ObstacleRays rays;
    Ref<Transform> rayPoint;  ///< made ahead of the bars when left empty

    bool isUseNav = true;
    int agentID = 1;
    float navigatorSpeed = 3.5f;    ///< m/s; it never moves the bike, but is the gain of the steering
    float maxSpeedNavDrive = 70.f;  ///< m/s at which the throttle has closed

    Ref<BikeControlConnecter> connector;
    RiderInputs wanted;
    bool reversingNow = false;

    /// Takes over a bike whose stats and path have been set.
    void Init(ICharacterController& controller) override;
    /// Spreads the grid's places over four lanes.
    void SetStartOffset(int place);
    void OnStageChanged(CharacterState current, CharacterState last) override;

private:
    void FixedUpdate() override;
    void Update() override;

    void Connector_OnStateChanged(CharacterState current, CharacterState last);
    void PlaceNavigator();

    void BrakeToHalt();
    void FinishLap();
    void Drive();
    void CheckStuck();
    void ForwardUpdate();
    void SteeringUpdate();
    void SteeringByNav();
    void PassInputs();
    void UpdateChangeLand();

    Ref<Transform> body;  ///< the bike's heading
    Ref<NavAgent> navigator;
    bool isUpdate = false;           ///< riding
    bool isUpdateReady = false;      ///< waiting on the grid
    float resetTime = 0.f;           ///< seconds stuck or backing out
    float wheelieDuration = 0.f;     ///< seconds left of the wheelie off the line
    float endStoppie = 0.f;          ///< the front brake at the finish
    float startAcceleration = 0.f;   ///< m/s²
    float changeLandTimeLeft = 0.f;  ///< seconds
};

}  // namespace Game
