#pragma once

#include "gameplay/objects/CollectActionZone.h"

namespace Game {

/// Where a delivery's passenger wants to go. It counts once, and then shows the next zone.
class GrabDropOffPoint : public CollectActionZone {
public:
    Ref<SceneObject> nextPoint;  ///< the next pick-up; none on the last
    ActionList OnComplete;       ///< after the last
    Event<> OnDoAction;

    Ref<SceneObject> passenger;

    void Active(Ref<SceneObject> carried);

private:
    void DoAction(ICharacterController& bike) override;
};

/// Where a passenger waits.
class GrabPickupPoint : public CollectActionZone {
public:
    Ref<Transform> characterPosition;
    Ref<GrabDropOffPoint> dropOffPoint;
    Event<> OnDoAction;

    Ref<SceneObject> passenger;

private:
    void Init() override;
    void DoAction(ICharacterController& bike) override;
    void OnDestroy() override { Destroy(passenger); }

    void CreatePassenger();
    void SeatPassenger(ICharacterController& bike);

    /// Whoever was picked up last, and is still on the bike.
    static inline Ref<SceneObject> seated;
};

}  // namespace Game
