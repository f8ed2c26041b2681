#pragma once

#include "platform/Network.h"
#include "platform/standin/StandIn.h"

namespace Platform {

/// Reports the scripted connection. Without one, every other stand-in is offline too.
class NetworkStandIn : public Network, StandIn {
public:
    NetworkStandIn()
        : StandIn({.name = "network",
                   .values = {{"connection", "wifi"}},
                   .choices = {{"connection", {"wifi", "carrier", "none"}}}}) {}

    Reachability reachability() const override {
        const auto connection = Value<std::string>("connection");
        if (connection == "none" || mode().failed()) return Reachability::NotReachable;
        return connection == "carrier" ? Reachability::Carrier : Reachability::LocalArea;
    }
};

}  // namespace Platform
