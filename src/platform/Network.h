#pragma once

#include "platform/Service.h"

namespace Platform {

enum class Reachability { NotReachable, Carrier, LocalArea };

/// How the device is connected, as far as it knows without sending anything.
class Network {
public:
    virtual ~Network() = default;
    virtual Reachability reachability() const = 0;

    bool IsReachable() const { return reachability() != Reachability::NotReachable; }
};

}  // namespace Platform
