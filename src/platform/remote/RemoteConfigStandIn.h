#pragma once

#include "platform/remote/RemoteConfig.h"
#include "platform/standin/StandIn.h"

namespace Platform {

/// Serves the scripted object "settings", which is empty by default:
///     "remote": {"values": {"settings": {"rewardLevel": 200, "adInterOnStart": false}}}
class RemoteConfigStandIn : public RemoteConfig, StandIn {
public:
    RemoteConfigStandIn();

    void SetDefaults(Values defaults, Done done) override;
    void Fetch(int cacheHours, Done done) override;
    FetchRecord lastFetch() const override { return record; }
    void Activate(Done done) override;
    const Values& values() const override { return active; }

private:
    /// For what happens on the device, and so succeeds unless the script says otherwise.
    void FinishLocally(const std::string& request, Engine::Action work, Done done);

    Values active;
    Values fetched;
    FetchRecord record;
};

}  // namespace Platform
