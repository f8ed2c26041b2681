#pragma once

#include "gameplay/objects/ContactObject.h"

namespace Game {

/// Acts on a bike that stays inside it for long enough.
class CollectActionZone : public ContactObject {
public:
    float timeAccept = 5.f;    ///< seconds
    bool showLoading = false;  ///< count down on the HUD's progress bar
    std::string prefixLoadingText = "MISSION ACCEPTING IN";
    /// The sign that hovers over the zone. It folds away while a bike is counted in the zone: from the saddle it would
    /// stand right behind the HUD's clock and bar, and the ring round the bike marks the place by then.
    Ref<Transform> badge;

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
    void FoldBadge(bool folded);

    Ref<ICharacterController> controller;  ///< the bike that is being counted for
    RoutineHandle countdownRoutine;
};

/// Leads back to the garage.
class GaragePoint : public CollectActionZone {
    void DoAction(ICharacterController&) override;
};

}  // namespace Game
