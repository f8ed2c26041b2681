/*
 * Serves remote settings from the script in two steps: a fetch gathers them in one map, and
 * activation copies them over the map that callers read. Setting defaults fills that second map
 * directly. A fetch depends on the network like other requests, while defaults and activation are
 * finished locally through a shared helper.
 */
#include "platform/remote/RemoteConfigStandIn.h"

#include "engine/time/Time.h"

namespace Platform {
namespace {

// Gives the time without a date, so an hour after 23:30:00 reads "00:30:00".
std::string TimeOfDay(int secondsAhead) {
    namespace Clock = Engine::WallClock;
    const Clock::DateTime time = Clock::ToDateTime(Clock::ticks() + secondsAhead * Clock::TicksPerSecond);
    return fmt::format("{:02}:{:02}:{:02}", time.hour, time.minute, time.second);
}

// Every outcome that is neither ok nor "cancel" is a fault, with its word as the error text.
TaskResult ResultOf(const Outcome& outcome) {
    if (outcome.ok()) return {};
    return {outcome == "cancel" ? TaskResult::State::Canceled : TaskResult::State::Faulted, outcome.word};
}

}  // namespace

RemoteConfigStandIn::RemoteConfigStandIn()
    : StandIn({.name = "remote",
               .requests = {{"defaults", {"cancel"}}, {"fetch", {"throttled", "pending", "refused"}}, {"activate", {}}},
               .values = {{"settings", Json::object()}}}) {}

void RemoteConfigStandIn::SetDefaults(Values defaults, Done done) {
    // Inserting leaves existing keys alone, so defaults set after an activation do not undo its
    // values.
    FinishLocally("defaults", [this, defaults] { active.insert(defaults.begin(), defaults.end()); }, std::move(done));
}

void RemoteConfigStandIn::Fetch(int cacheHours, Done done) {
    Record("fetch", {{"cacheHours", cacheHours}});
    Answer("fetch", [this, done](const Outcome& outcome) {
        using enum FetchRecord::Status;
        using enum FetchRecord::Reason;
        // Replaced only when the answer comes, but before the callback, so lastFetch already
        // describes this fetch there.
        record = {.status = outcome.ok() ? Success : (outcome == "pending" ? Pending : Failure),
                  .reason = outcome == "throttled" ? Throttled : (outcome.failed() ? Error : Other),
                  .fetchTime = TimeOfDay(0),
                  .throttledUntil = TimeOfDay(3600)};
        const Json settings = outcome.ok() ? Value("settings") : Json::object();
        // Values are served as texts: a string stays as it is, 200 becomes "200" and false becomes
        // "false". Keys from earlier fetches stay unless fetched again.
        for (const auto& [key, value] : settings.items())
            fetched[key] = value.is_string() ? value.get<std::string>() : value.dump();
        done(ResultOf(outcome));
    });
}

void RemoteConfigStandIn::Activate(Done done) {
    const auto activate = [this] {
        for (const auto& [key, value] : fetched) active[key] = value;
    };
    FinishLocally("activate", activate, std::move(done));
}

void RemoteConfigStandIn::FinishLocally(const std::string& request, Engine::Action work, Done done) {
    const Outcome outcome = NextScriptedOutcome(request).value_or(Outcome{});
    // The outcome is used up, but neither the work nor the callback ever runs.
    if (outcome == "silent") return;
    ServiceClock::Later(this, 0.f, [=] {
        // The work comes first, so that the callback can already read the new values.
        if (outcome.ok()) work();
        done(ResultOf(outcome));
    });
}

}  // namespace Platform
