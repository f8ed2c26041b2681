#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/base/Enum.h"
#include "platform/Service.h"

namespace Platform {

/// How a request that takes time has ended.
struct TaskResult {
    enum class State { Completed, Faulted, Canceled };
    State state = State::Completed;
    std::string error;
};

/// What the service remembers of its last fetch.
struct FetchRecord {
    enum class Status { Success, Failure, Pending };
    enum class Reason { Other, Throttled, Error };

    Status status = Status::Pending;
    Reason reason = Reason::Other;  ///< of a failure
    std::string fetchTime;          ///< both as the service prints them
    std::string throttledUntil;
};

/// The remote-settings service. Every value is a text, and every answer comes on the main thread.
class RemoteConfig {
public:
    using Values = std::map<std::string, std::string, std::less<>>;
    using Done = std::function<void(const TaskResult&)>;

    virtual ~RemoteConfig() = default;

    virtual void SetDefaults(Values defaults, Done done) = 0;
    /// Values fetched less than `cacheHours` ago are not fetched again.
    virtual void Fetch(int cacheHours, Done done) = 0;
    virtual FetchRecord lastFetch() const = 0;
    /// Lets the fetched values replace the defaults.
    virtual void Activate(Done done) = 0;
    virtual const Values& values() const = 0;
};

}  // namespace Platform
