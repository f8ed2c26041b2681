#pragma once

#include "core/state/GameStateManager.h"

namespace Game {

/// Whether the payload of `Ready` or `Play` says that a mission is on, not a free ride.
inline bool IsMissionRun(const Payload& data) {
    const bool* isMission = std::any_cast<bool>(&data);
    return isMission && *isMission;
}

}  // namespace Game
