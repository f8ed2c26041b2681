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
    /// Folds the badge away, or brings it back; asking for what it already does changes nothing.
    void FoldBadge(bool folded);
    /// A bike is being counted in the zone.
    bool IsCounting() const { return countdownRoutine.IsRunning(); }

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
    bool isFolded = false;
};

/// A wider sphere round a stay-in zone that watches the player's bike come. It folds the zone's badge while the bike
/// is still outside the ring, so that on a fast arrival the badge has gone by the time that the HUD's bar comes up
/// beneath the clock.
class ZoneApproach : public Component {
public:
    Ref<CollectActionZone> zone;
    float ringRadius = 0.f;  ///< metres from the zone's centre to the edge of its ring

private:
    void OnDisable() override { bike = {}; }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Update() override;

    Ref<ICharacterController> bike;  ///< the player's, while it is inside the sphere
};

/// Leads back to the garage.
class GaragePoint : public CollectActionZone {
    void DoAction(ICharacterController&) override;
};

}  // namespace Game
