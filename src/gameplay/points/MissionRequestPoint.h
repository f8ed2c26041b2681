#pragma once

#include "bike/control/ICharacterController.h"
#include "data/records/GameMode.h"

namespace Game {

/// Hides its object from the set-up of a mission until the player rides free again.
class FreeRideOnly : public Component {
    void Awake() override;
};

/// A trigger that offers a mission to the player who rides into it.
class MissionRequestPoint : public FreeRideOnly {
public:
    virtual void DoRequest(ICharacterController&) {}

protected:
    static void Offer(GameMode mode, ICharacterController& character);

private:
    void OnTriggerEnter(Collider& other) override;
};

template <GameMode Mode>
class ModeRequestPoint : public MissionRequestPoint {
public:
    void DoRequest(ICharacterController& character) override { Offer(Mode, character); }
};

using RacingRequestPoint = ModeRequestPoint<GameMode::Racing>;
using MegarampRequestPoint = ModeRequestPoint<GameMode::Megaramp>;
using StuntRequestPoint = ModeRequestPoint<GameMode::Stunt>;
using JumpRequestPoint = ModeRequestPoint<GameMode::JumpCrash>;
using GrabRequestPoint = ModeRequestPoint<GameMode::Grab>;
using TimeChallengeRequestPoint = ModeRequestPoint<GameMode::TimeChallenge>;

/// Empty when the mode has none on show.
Ref<MissionRequestPoint> FindRequestPoint(GameMode mode);

}  // namespace Game
