#pragma once

// Scripting the stand-ins, and reading what they recorded.

#include <nlohmann/json.hpp>

#include "platform/StandIns.h"
#include "support/Fixture.h"

namespace Testing {

using Platform::ScriptStandIns;

/// The data of each line of `events.jsonl` with that service and event, oldest first.
std::vector<nlohmann::json> RecordedEvents(std::string_view service, std::string_view event);
/// The names of all events of a service, oldest first.
std::vector<std::string> RecordedEventNames(std::string_view service);

}  // namespace Testing
