#pragma once

#include <deque>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "platform/standin/ServiceClock.h"

namespace Platform {

using Json = nlohmann::json;

/// How one request ends: "ok", "slow", "fail", "silent", "offline", or a word of the request's own.
struct Outcome {
    std::string word = "ok";

    bool ok() const { return word == "ok" || word == "slow"; }
    bool failed() const { return word == "fail" || word == "offline"; }
    bool operator==(std::string_view other) const { return word == other; }
};

/// The base of every local stand-in: it follows its part of the script (see `ScriptStandIns`), answers on later
/// frames, and records what would have left the device.
class StandIn : public Engine::Object {
public:
    /// What a script may say about one service.
    struct Description {
        std::string name;
        /// Each request, with the outcomes that it has beyond the common ones.
        std::map<std::string, std::vector<std::string>> requests = {};
        /// Each value with its default, whose type a scripted one must have.
        std::map<std::string, Json> values = {};
        /// For the text values that are one of a few words.
        std::map<std::string, std::vector<std::string>> choices = {};
    };

    ~StandIn() override;

    /// Throws `Engine::InputError`, and changes nothing then.
    static void ScriptAll(const Json& script, std::string_view source);

protected:
    using Reply = std::function<void(const Outcome&)>;

    explicit StandIn(Description description);

    /// Replies on a later frame with the request's next outcome; never, when that is "silent".
    void Answer(const std::string& request, Reply reply);
    /// For a request that the real service always answers: "silent" becomes a late "fail".
    void AlwaysAnswer(const std::string& request, Reply reply);

    /// Uses up the request's next scripted outcome; without one, gives the mode, or "offline" without a network.
    Outcome NextOutcome(const std::string& request);
    /// For what happens on the device: neither the mode nor the network has a say.
    std::optional<Outcome> NextScriptedOutcome(const std::string& request);
    Outcome mode() const { return script.mode; }

    template <class T = Json>
    T Value(const std::string& key) const {
        const auto scripted = script.values.find(key);
        return (scripted != script.values.end() ? scripted->second : description.values.at(key)).get<T>();
    }

    /// Adds a line to `events.jsonl`.
    void Record(std::string_view event, const Json& data = Json::object()) const;

private:
    struct Script {
        Outcome mode;
        std::optional<float> delay;  ///< seconds
        std::map<std::string, std::deque<Outcome>> inTurn;
        std::map<std::string, Outcome> always;
        std::map<std::string, Json> values;
    };
    class ScriptReader;

    void ReplyLater(const Outcome& outcome, bool late, Reply reply);

    Description description;
    Script script;
};

}  // namespace Platform
