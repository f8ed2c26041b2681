#include "platform/standin/StandIn.h"

#include <fmt/ranges.h>

#include "engine/base/InputError.h"
#include "platform/Network.h"
#include "platform/standin/EventLog.h"

namespace Platform {
namespace {

using Words = std::vector<std::string>;

constexpr float SlowDelay = 4.f;       ///< seconds; longer than start-up waits for remote settings
constexpr double LongestDelay = 3600;  ///< seconds; as good as never, yet finite for the clock's sums
/// Every number that a stand-in reads, as a count or as seconds, fits a whole number of 32 bits: beyond it, reading a
/// version as an `int` is undefined and a length in seconds becomes infinite.
constexpr double LargestValue = 2147483647;

std::map<std::string, StandIn*>& Installed() {
    static auto& installed = *new std::map<std::string, StandIn*>;
    return installed;
}

template <class Map>
Words KeysOf(const Map& map) {
    const auto keys = std::views::keys(map);
    return {keys.begin(), keys.end()};
}

/// A place in a script, for errors.
struct Place {
    // Only a view, so the source's name must outlive every place made from it.
    std::string_view source;
    std::string path;

    // Builds the path key by key: from the root, "remote" and then "delay" give "/remote/delay".
    Place operator/(std::string_view key) const { return {source, fmt::format("{}/{}", path, key)}; }

    [[noreturn]] void Refuse(std::string_view expected) const {
        throw Engine::InputError(fmt::format("{}: at {}: expected {}", source, path.empty() ? "/" : path, expected));
    }

    const Json& Object(const Json& json) const {
        if (!json.is_object()) Refuse("an object");
        return json;
    }

    // Returns the text only if it is one of the words; otherwise it throws, so callers can use the
    // result as a key that is sure to exist.
    std::string OneOf(const Json& json, const Words& words) const {
        if (json.is_string() && std::ranges::count(words, json.get<std::string>()) > 0) return json;
        // An empty list means that nothing may stand here, as with a value for a service that has
        // none.
        if (words.empty()) Refuse("nothing");
        Refuse(fmt::format("one of: {}", fmt::join(words, ", ")));
    }
};

// The five common words are allowed everywhere, and a request's own words, such as "throttled" for
// "fetch", only for that request.
Outcome ReadOutcome(const Json& json, const Place& place, Words words = {}) {
    words.insert(words.begin(), {"ok", "slow", "fail", "silent", "offline"});
    return {place.OneOf(json, words)};
}

}  // namespace

/// Checks one service's part of a script against its description.
class StandIn::ScriptReader {
public:
    explicit ScriptReader(const Description& service) : description(service) {}

    Script Read(const Json& json, const Place& place) {
        // A bare word is short for an object with only a mode: "fail" means the same as {"mode":
        // "fail"}.
        if (json.is_string()) return {.mode = ReadOutcome(json, place)};
        for (const auto& [key, value] : place.Object(json).items()) {
            const Place field = place / key;
            // Refuses unknown keys, so a misspelt one is an error and is not silently passed over.
            field.OneOf(key, {"mode", "delay", "outcomes", "values"});
            if (key == "mode") script.mode = ReadOutcome(value, field);
            if (key == "delay") ReadDelay(value, field);
            if (key == "outcomes") ReadOutcomes(value, field);
            if (key == "values") ReadValues(value, field);
        }
        return script;
    }

private:
    void ReadDelay(const Json& json, const Place& place) {
        if (!json.is_number() || json < 0) place.Refuse("seconds, 0 or more");
        // Caps the delay: 5000 becomes 3600.
        script.delay = float(std::min(json.get<double>(), LongestDelay));
    }

    void ReadOutcomes(const Json& json, const Place& place) {
        for (const auto& [request, outcomes] : place.Object(json).items()) {
            const Place field = place / request;
            const Words& ownWords = description.requests.at(field.OneOf(request, KeysOf(description.requests)));
            // A single word holds for every such request, while an array is used up one entry at a
            // time.
            if (!outcomes.is_array()) {
                script.always[request] = ReadOutcome(outcomes, field, ownWords);
                continue;
            }
            // For an array the key is the position, so an error in the first entry of "fetch" is
            // placed at ".../outcomes/fetch/0".
            for (const auto& [index, outcome] : outcomes.items()) {
                script.inTurn[request].push_back(ReadOutcome(outcome, field / index, ownWords));
            }
        }
    }

    void ReadValues(const Json& json, const Place& place) {
        for (const auto& [key, value] : place.Object(json).items()) {
            const Place field = place / key;
            // The default value in the description sets the type. All numbers share one type name,
            // so where the default is 33, 30 and 30.5 both pass but "30" does not.
            const std::string_view type =
                description.values.at(field.OneOf(key, KeysOf(description.values))).type_name();
            if (type != value.type_name()) field.Refuse(fmt::format("a value of type {}", type));
            // Written as a negation so that a NaN, for which every comparison is false, is refused
            // too.
            if (value.is_number() && !(std::abs(value.get<double>()) <= LargestValue))
                field.Refuse(fmt::format("a number from -{0} to {0}", LargestValue));
            if (description.choices.contains(key)) field.OneOf(value, description.choices.at(key));
            script.values[key] = value;
        }
    }

    const Description& description;
    Script script;
};

StandIn::StandIn(Description described) : description(std::move(described)) {
    Installed()[description.name] = this;
}

StandIn::~StandIn() {
    std::erase_if(Installed(), [this](const auto& entry) { return entry.second == this; });
}

void StandIn::ScriptAll(const Json& json, std::string_view source) {
    const Place root{source, ""};
    std::map<std::string, Script> scripts;
    for (const auto& [name, part] : root.Object(json).items()) {
        const Place place = root / name;
        const StandIn& standIn = *Installed().at(place.OneOf(name, KeysOf(Installed())));
        scripts[name] = ScriptReader(standIn.description).Read(part, place);
    }
    // A service that the script does not name gets an empty one here, so nothing of an earlier
    // script remains.
    for (const auto& [name, standIn] : Installed()) standIn->script = scripts[name];
}

void StandIn::Answer(const std::string& request, Reply reply) {
    const Outcome outcome = NextOutcome(request);
    // A silent outcome is used up, yet its reply is dropped without a call.
    if (outcome != "silent") ReplyLater(outcome, outcome == "slow", std::move(reply));
}

void StandIn::AlwaysAnswer(const std::string& request, Reply reply) {
    const Outcome outcome = NextOutcome(request);
    const bool silent = outcome == "silent";
    // For callers that must hear back: silence turns into a failure that comes as late as a slow
    // answer.
    ReplyLater(silent ? Outcome{"fail"} : outcome, silent || outcome == "slow", std::move(reply));
}

void StandIn::ReplyLater(const Outcome& outcome, bool late, Reply reply) {
    // A scripted delay replaces both defaults: with a delay of 1, slow and ordinary answers alike
    // take one second.
    ServiceClock::Later(this, script.delay.value_or(late ? SlowDelay : 0.f),
                        [outcome, reply = std::move(reply)] { reply(outcome); });
}

Outcome StandIn::NextOutcome(const std::string& request) {
    // An outcome scripted for the request comes before the network check, so a scripted "ok"
    // succeeds even offline. Without one, being offline outweighs the mode.
    if (const auto scripted = NextScriptedOutcome(request)) return *scripted;
    return Get<Network>().IsReachable() ? script.mode : Outcome{"offline"};
}

std::optional<Outcome> StandIn::NextScriptedOutcome(const std::string& request) {
    // A request must be listed in the description even if it has no words of its own.
    if (!description.requests.contains(request)) {
        throw std::logic_error(fmt::format("The stand-in {} has no request {}", description.name, request));
    }
    if (script.always.contains(request)) return script.always[request];
    std::deque<Outcome>& queue = script.inTurn[request];
    // Once the queue is used up the caller's fallback applies: after "fail", "ok" the third
    // request has no scripted outcome.
    if (queue.empty()) return std::nullopt;
    const Outcome next = queue.front();
    queue.pop_front();
    return next;
}

void StandIn::Record(std::string_view event, const Json& data) const {
    EventLog::Write(description.name, event, data);
}

}  // namespace Platform
