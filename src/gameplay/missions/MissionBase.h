#pragma once

#include "bike/control/ICharacterController.h"
#include "data/records/GameMode.h"

namespace Game {

/// A mission runs while it is `Undefined` or `Doing`, and is closed in every later status.
enum class MissionStatus {
    Undefined = 0,
    Doing = 1,
    Finished = 2,  ///< the end of a course was reached
    Failure = 3,
    Completed = 4,
    InCompleted = 5,  ///< the run ended short of the goal
};
NAME_ENUM(MissionStatus, Undefined, Doing, Finished, Failure, Completed, InCompleted)

/// Something asked of one bike. Its registry runs it; notices may keep it alive after that.
class MissionBase : public Object, public std::enable_shared_from_this<MissionBase> {
public:
    MissionBase(MissionType type, Ref<ICharacterController> watched)
        : name(EnumName(type)), missionType(type), controller(watched) {}

    std::string name;
    MissionType missionType;  ///< the key in the registry
    MissionStatus status = MissionStatus::Undefined;
    bool removeOnFinish = false;
    bool updatePerFrame = true;
    std::string description;  ///< shown when the mission is offered
    Ref<ICharacterController> controller;

    bool IsFisnish() const { return status > MissionStatus::Doing; }

    virtual void MissionUpdate() = 0;
    virtual void SetResult(MissionStatus result) = 0;
    virtual void Reset() = 0;

protected:
    /// Shared ownership of this mission, as its own kind.
    template <class T>
    static std::shared_ptr<T> Share(T* mission) {
        return std::static_pointer_cast<T>(mission->shared_from_this());
    }
};

}  // namespace Game
