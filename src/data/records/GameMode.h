#pragma once

#include "core/Prelude.h"

namespace Game {

/// What kind of run a level is. The values are stored in saves and preferences.
enum class GameMode {
    Free = 0,
    Time = 1,
    Destroy = 2,
    Trial = 3,
    JumpDistance = 3,
    Racing = 4,
    Megaramp = 6,
    Parking = 7,
    Stunt = 8,
    JumpCrash = 12,
    Grab = 13,
    TimeChallenge = 14,
    All = 999,  ///< in lookups: any mode
};
NAME_ENUM(GameMode, Free, Time, Destroy, Trial, JumpDistance, Racing, Megaramp, Parking, Stunt, JumpCrash, Grab,
          TimeChallenge, All)

/// The kinds of stunt and mission. The values are stored in saves.
enum class MissionType {
    DriftTime = 0,
    StoppieTime = 1,
    WheelieTime = 2,
    AirTime = 3,
    PoliceTrace = 4,
    SpeedCapture = 5,
    Racing = 6,
    Stunt = 7,
    Megaramp = 8,
    Grab = 9,
    JumpCrash = 10,
    TimeChallenge = 11,
    Unknow = 12,
};
NAME_ENUM(MissionType, DriftTime, StoppieTime, WheelieTime, AirTime, PoliceTrace, SpeedCapture, Racing, Stunt, Megaramp,
          Grab, JumpCrash, TimeChallenge, Unknow)

}  // namespace Game
