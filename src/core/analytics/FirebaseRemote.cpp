// The remote-settings half of FirebaseManager.

#include "core/analytics/FirebaseManager.h"
#include "core/debug/DebugMode.h"
#include "platform/remote/RemoteConfig.h"

namespace Base {
namespace {

using Platform::FetchRecord;
using Platform::RemoteConfig;
using Platform::TaskResult;

constexpr std::string_view FetchTag = "Firebase DoFetchRemoteData";

RemoteConfig& Service() {
    return Platform::Get<RemoteConfig>();
}

// Whatever is neither faulted nor cancelled counts as `Completed`. `InstallDefaults` stores the
// result in `RemoteStatus`, and `DoFetchRemoteData` starts from `Completed` alone, so a cancelled
// installation blocks the fetch.
FirebaseStatus LogTaskCompletion(const TaskResult& task, std::string_view operation) {
    if (task.state == TaskResult::State::Faulted) {
        Log::Info("{} Encounted an error", operation);
        Log::Error(task.error);
        return FirebaseStatus::Faulted;
    }
    const auto status =
        task.state == TaskResult::State::Canceled ? FirebaseStatus::Canceled : FirebaseStatus::Completed;
    Log::Info("{} {}", operation, status);
    return status;
}

// Each stage is an event name of its own, such as "DoFetchRemoteData_Success". The prefix has 18
// characters and the longest status 11, so the 29 fit into the 32 that `LogEvent` allows.
void LogFetchEvent(FirebaseStatus status) {
    FirebaseManager::LogEvent("DoFetchRemoteData_" + EnumName(status));
}

/// Ends the fetch. An outcome that comes after the time-out is only logged, as the time-out once more.
void EndFetch(const FirebaseManager::StatusCallback& callback, FirebaseStatus outcome) {
    // `RemoteStatus` is the latch that lets one outcome through. It is changed before the callback
    // runs, so the callback sees the new status and a nested call cannot report twice. No outcome
    // passed here is `Completed`, which keeps `DoFetchRemoteData` from starting again.
    if (FirebaseManager::RemoteStatus == FirebaseStatus::Fetching) {
        FirebaseManager::RemoteStatus = outcome;
        if (callback) callback(outcome);
    }
    LogFetchEvent(FirebaseManager::RemoteStatus);
}

// Expects a record whose status is not `Success`. A throttled fetch is reported as `TimeOut`, so a
// caller cannot tell it from a wait that ran out; the log can.
FirebaseStatus LogFailedFetch(const FetchRecord& fetch) {
    if (fetch.status == FetchRecord::Status::Pending) {
        Log::Error("{} Latest Fetch call still pending.", FetchTag);
        return FirebaseStatus::Pending;
    }
    if (fetch.reason == FetchRecord::Reason::Throttled) {
        Log::Error("{} The last fetch failed: throttled until {}", FetchTag, fetch.throttledUntil);
        return FirebaseStatus::TimeOut;
    }
    const bool isError = fetch.reason == FetchRecord::Reason::Error;
    Log::Error("{} The last fetch failed: {}", FetchTag, isError ? "an error" : "another reason");
    return isError ? FirebaseStatus::UnkownError : FirebaseStatus::UnAvailable;
}

void Activate(FirebaseManager::StatusCallback status) {
    Service().Activate([status](const TaskResult& task) {
        if (task.state != TaskResult::State::Completed) {
            Log::Error("{} The fetched values could not be activated: {}", FetchTag, task.error);
            return status(FirebaseStatus::UnkownError);
        }
        Log::Info("{} Remote data loaded and ready (last fetch time {}).", FetchTag, Service().lastFetch().fetchTime);
        std::string listing(FetchTag);
        for (const auto& [key, value] : Service().values()) listing += fmt::format("\n{}: {}", key, value);
        Log::Info(listing);
        status(FirebaseStatus::Success);
    });
}

/// `parse` gives nothing for a text that is no value of its type.
template <class T>
T Read(std::string_view title, T defaultValue, auto parse) {
    // A missing key and an unreadable text both give the default, but the first is a warning and
    // the second an error.
    const auto found = Service().values().find(title);
    if (found == Service().values().end()) {
        Log::Warning("-------> {}Remote: {} NOT FOUND", FirebaseManager::TAG, title);
        return defaultValue;
    }
    // Tests whether there is a value, not the value itself: "off" parses to a present `false`,
    // which is returned even when the default is `true`.
    if (const auto value = parse(found->second)) return T(*value);
    Log::Error("-------> {}Remote: {} Exception: \"{}\" cannot be converted", FirebaseManager::TAG, title,
               found->second);
    return defaultValue;
}

// Case and outer blanks do not matter, so " Yes " is true. A blank text is false, while "2" is no
// flag at all and makes `Read` fall back to the default.
std::optional<bool> ParseFlag(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word == "true" || word == "1" || word == "yes" || word == "on") return true;
    if (word == "false" || word == "0" || word == "no" || word == "off" || word.empty()) return false;
    return std::nullopt;
}

}  // namespace

Routine FirebaseManager::InstallDefaults(RemoteDefaults defaults, float timeOut) {
    // Leaves `RemoteStatus` as it was, so without defaults it does not reach `Completed` and
    // `DoFetchRemoteData` refuses to start.
    if (defaults.empty()) co_return;
    RemoteConfig::Values texts;
    // The service takes texts, and `Read` parses them back: `true` becomes "true", which
    // `ParseFlag` accepts. This must happen before `defaults` is moved away below.
    for (const auto& [key, value] : defaults)
        texts[key] = std::visit([](const auto& typed) { return fmt::format("{}", typed); }, value);
    DefaultRemoteConfig = std::move(defaults);

    // Has to come before `SetDefaults`. Set afterwards, it could overwrite an answer that had
    // already come, and the wait below would run to its limit.
    RemoteStatus = FirebaseStatus::Initialing;
    Log::Info("{}RemoteConfig Initialing", TAG);
    try {
        Service().SetDefaults(std::move(texts), [](const TaskResult& task) {
            RemoteStatus = LogTaskCompletion(task, fmt::format("{}RemoteConfig SetDefaults", TAG));
        });
    } catch (const std::exception& error) {
        // Also ends the wait below at once.
        RemoteStatus = FirebaseStatus::Faulted;
        Log::Error("{}RemoteConfig Initialized {}", TAG, error.what());
    }
    // After a time-out the status stays `Initialing`, and a late answer can still turn it to
    // `Completed` and open the way for a fetch.
    co_await Until([] { return RemoteStatus != FirebaseStatus::Initialing; }, timeOut);
}

Routine FirebaseManager::DoFetchRemoteData(StatusCallback status, int cacheExpirationHours, float timeOut) {
    Log::Info(FetchTag);
    if (!instance || RemoteStatus != FirebaseStatus::Completed) {
        Log::Error("{}NULL", TAG);
        // Calls back directly, as `EndFetch` delivers only while the status is `Fetching`. A
        // second call during a fetch ends here too and leaves the first one undisturbed.
        if (status) status(FirebaseStatus::Faulted);
        co_return;
    }
    LogFetchEvent(FirebaseStatus::Checking);
    // Must precede the connection test, or `EndFetch` would not pass `NoInternet` to the callback.
    RemoteStatus = FirebaseStatus::Fetching;
    if (!IsConnected()) {
        Log::Error("{} NoInternet", FetchTag);
        co_return EndFetch(status, FirebaseStatus::NoInternet);
    }

    LogFetchEvent(FirebaseStatus::Fetching);
    // The lambda holds its own copy of the callback, because the answer may come after this
    // coroutine has ended.
    FetchAsync([status](FirebaseStatus outcome) { EndFetch(status, outcome); }, cacheExpirationHours);
    const double asked = Time::preciseNow();
    co_await Until([] { return RemoteStatus != FirebaseStatus::Fetching; }, timeOut);
    // Any other status means that `EndFetch` has already delivered the outcome.
    if (RemoteStatus != FirebaseStatus::Fetching) co_return;
    Log::Error("{} TimeOut {}", FetchTag, FormatNumber(float(Time::preciseNow() - asked), "0.0"));
    EndFetch(status, FirebaseStatus::TimeOut);
}

// `status` must hold a function, as it is called untested. Developer mode asks for an expiry of
// zero hours, so cached values do not hold back fresh ones.
void FirebaseManager::FetchAsync(StatusCallback status, int cacheExpirationHours) {
    Service().Fetch(DebugMode::IsOn() ? 0 : cacheExpirationHours, [status](const TaskResult&) {
        Log::Info("{} Fetch completed successfully!", FetchTag);
        try {
            const FetchRecord fetch = Service().lastFetch();
            if (fetch.status != FetchRecord::Status::Success) return status(LogFailedFetch(fetch));
            // After a time-out the late values are not activated, so settings do not change under
            // a game that went on without them; `status` is then not called.
            if (RemoteStatus == FirebaseStatus::Fetching) Activate(status);
        } catch (const std::exception& error) {
            Log::Error("{} Exception: {}", FetchTag, error.what());
            status(FirebaseStatus::UnkownError);
        }
    });
}

std::string FirebaseManager::RemoteGetValueString(std::string_view title, std::string_view defaultValue) {
    return Read(title, std::string(defaultValue), [](const std::string& text) { return std::optional(text); });
}

int FirebaseManager::RemoteGetValueInt(std::string_view title, int defaultValue) {
    return Read(title, defaultValue, ParseInteger);
}

bool FirebaseManager::RemoteGetValueBoolean(std::string_view title, bool defaultValue) {
    return Read(title, defaultValue, ParseFlag);
}

float FirebaseManager::RemoteGetValueFloat(std::string_view title, float defaultValue) {
    return Read(title, defaultValue, ParseNumber);
}

// Gives the characters of the text as bytes, with no decoding: "AB" becomes 65, 66. A missing key
// and an empty text both give nothing.
std::optional<std::vector<uint8_t>> FirebaseManager::RemoteGetValueArray(std::string_view title) {
    const std::string text = RemoteGetValueString(title, "");
    if (text.empty()) return std::nullopt;
    return std::vector<uint8_t>(text.begin(), text.end());
}

}  // namespace Base
