#pragma once

// Triggers that feed or end the running mission. They take the player's bike, and the first two its thrown rider too.

#include "bike/control/ICharacterController.h"
#include "data/records/GameMode.h"

namespace Game {

/// Changes a target of the running timed mission.
class MissionCollectPoint : public Component {
public:
    enum class CollectType { AddValue = 0, SetValue = 1, SetMaxValue = 2 };

    bool isStart = true;  ///< shown from the level's start; one that is not must still be authored active
    bool isEnd = true;    ///< the component starts enabled
    MissionType type = MissionType::JumpCrash;
    CollectType collectType = CollectType::AddValue;
    int questIndex = 0;  ///< which target
    int value = 1;
    Ref<MissionCollectPoint> nextPoint;  ///< shown in this one's place once it is collected
    int collectCount = 1;                ///< times left
    bool useCheckComplete = true;
    ActionList OnCollected;

    void Active(bool b);

private:
    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Collect(ICharacterController& bike);

    Ref<Collider> waiting;  ///< came in before `Play`, and collects when that begins
};

/// A finish zone: ends the run, won or lost.
class MissionSummeryPoint : public Component {
public:
    bool isComplete = false;   ///< wins, unless the bike is wrecked
    float delayTime = -1.f;    ///< seconds to wait first; 0 or less for none
    float delayBySpeed = 0.f;  ///< km/h to which a crash must slow first; 0 or less for none
    bool skipExit = false;     ///< leaving does not call a pending end off
    ActionList OnSummery;

    void DoSummery(ICharacterController& character);
    bool SkipDoActionCondition() const;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    Routine EndLater(Ref<ICharacterController> bike);

    Ref<Collider> enterCollider;
    RoutineHandle pendingEnd;
};

/// A speed trap.
class SpeedCapurePoint : public Component {
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Game
