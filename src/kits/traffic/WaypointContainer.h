#pragma once

#include "engine/Engine.h"

namespace Traffic {

using namespace Engine;

/// What a designer may set for one street's lanes. It hangs anywhere below the traffic system.
class WaypointContainer : public Component {
public:
    int street = -1;    ///< its index in the network
    float width = 3.f;  ///< metres of road, about the lane's middle, that a driver wants free before him
};

}  // namespace Traffic
