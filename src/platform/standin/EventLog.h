#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

/// What would have left the device, one line each: {"service": ..., "event": ..., "data": {...}}.
namespace Platform::EventLog {

std::filesystem::path file();
/// Makes the data folder and empties the file. When it cannot be written, events are dropped.
void Open();
void Write(std::string_view service, std::string_view event, const nlohmann::json& data);

}  // namespace Platform::EventLog
