#pragma once

#include "gameplay/objects/ContactObject.h"

namespace Game {

/// Acts on a bike that stays inside it for long enough.
class CollectActionZone : public ContactObject {
public:
    float timeAccept = 5.f;    ///< seconds
    bool showLoading = false;  ///< count down on the HUD's progress bar
    std::string prefixLoadingText = "MISSION ACCEPTING IN";

    void DoContact(ICharacterController& bike) override;

private:
    /// When the scene starts the zone.
    virtual void Init() {}
    /// The bike left before the time was up.
    virtual void OnExit(ICharacterController&) {}
    virtual void DoAction(ICharacterController&) {}

    void Start() override { Init(); }
    void OnDisable() override;
    void OnTriggerExit(Collider& other) override;
    Routine Countdown();

    Ref<ICharacterController> controller;  ///< the bike that is being counted for
    RoutineHandle countdownRoutine;
};

/// Leads back to the garage.
class GaragePoint : public CollectActionZone {
    void DoAction(ICharacterController&) override;
};

}  // namespace Game
