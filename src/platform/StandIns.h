#pragma once

#include <filesystem>
#include <string_view>

namespace Platform {

/// Installs the local stand-in of every service and starts `events.jsonl` anew in the data folder, which it makes.
/// `servicesFile`, unless empty, holds their script. Throws `Engine::InputError` when it is unreadable or malformed,
/// before it has made or changed anything in the data folder.
void InstallStandIns(const std::filesystem::path& servicesFile);

/// Replaces the script of all stand-ins; `source` names it in errors. A service that it leaves out succeeds.
///
///     {
///       "network": {"values": {"connection": "carrier"}},     "wifi", "carrier" or "none"
///       "remote": "slow",                                     short for {"mode": "slow"}
///       "ads": {
///         "mode": "ok",                                       "ok", "slow", "fail", "silent" or "offline"
///         "delay": 0.5,                                       seconds to an answer, an hour at most; 4 if slow, else 0
///         "outcomes": {"rewarded.load": ["fail", "slow"],     taken in turn, and then the mode holds again
///                      "banner.load": "silent"},              for every such request
///         "values": {"rewardedSeconds": 2}
///       }
///     }
///
/// Each stand-in lists its requests and values where it is defined.
void ScriptStandIns(std::string_view json, std::string_view source = "services");

}  // namespace Platform
