/*
 * Passes game events to the platform's analytics service, behind a gate that decides whether
 * reports may go out. `DoCheckStatus` comes first: it waits for the dependency check, and
 * `StartAnalytics` then moves `AnalyticStatus` to `Initialized`. Until then `CanReport` turns the
 * reports away with a log line. Past the gate, `LogEvent` drops absent values and cleans and cuts
 * the rest, while the level, currency and purchase reports build their own parameter lists and
 * call the service directly. The statuses are static and shared with the remote-settings half.
 */
#include "core/analytics/FirebaseManager.h"

#include "core/debug/DebugMode.h"
#include "core/util/StringExtend.h"
#include "data/DataManager.h"
#include "engine/storage/RecordJson.h"
#include "platform/Network.h"
#include "platform/marketing/Attribution.h"
#include "platform/reporting/Analytics.h"

namespace Base {
namespace {

using Game::DataManager;
using Platform::Analytics;
using StringExtend::RegexToId;

// The service's limits, in UTF-16 units.
constexpr size_t LongestEventName = 32;
constexpr size_t LongestText = 40;

Analytics& Service() {
    return Platform::Get<Analytics>();
}

// Numbers keep a numeric type, so that the service can do sums with them. A text is cut first and
// cleaned afterwards: of 50 units, `RegexToId` sees the first 40. The order of the tests is free,
// as a variant holds one alternative at a time.
Analytics::Parameter ParameterOf(std::string_view key, const EventValue& given) {
    std::string name = RegexToId(key);
    if (const auto* number = std::get_if<int64_t>(&given.value)) return {name, *number};
    // Widening a float to double is exact, so the value does not change.
    if (const auto* number = std::get_if<float>(&given.value)) return {name, double(*number)};
    if (const auto* number = std::get_if<double>(&given.value)) return {name, *number};
    if (const auto* text = std::get_if<std::string>(&given.value))
        return {name, RegexToId(Utf16Prefix(*text, LongestText))};
    // What is left, such as a flag or an enumerator, goes out in its printed form, neither cut nor
    // cleaned.
    return {name, given.ToString()};
}

}  // namespace

void FirebaseManager::Awake() {
    // A second object removes itself and returns before it touches `instance`, so the first one
    // keeps its place.
    if (instance) return Destroy(object());
    instance = this;
    Scenes::KeepAcrossLoads(object());
}

// The `Faulted` answer also ends the wait in `DoCheckStatus` if `instance` becomes null during the
// check, because that wait asks only whether the status is still `Checking`.
FirebaseStatus FirebaseManager::Status() {
    return instance ? dependencyStatus.load() : FirebaseStatus::Faulted;
}

bool FirebaseManager::IsConnected() {
    return Platform::Get<Platform::Network>().IsReachable();
}

Routine FirebaseManager::DoCheckStatus(RemoteDefaults remoteDefaultConfig, float timeOut) {
    if (!instance) co_return Log::Error("{}NULL", TAG);
    dependencyStatus = FirebaseStatus::Checking;
    Log::Info("{}CheckDependencies: Checking", TAG);
    // The callback captures nothing and writes only static state, so it may run after this
    // coroutine has ended. An answer other than `Available` is logged and leaves the status at
    // `Checking`; the wait below then runs to its time limit.
    Service().CheckDependencies([](Platform::DependencyStatus answer) {
        const bool isAvailable = answer == Platform::DependencyStatus::Available;
        if (isAvailable) dependencyStatus = FirebaseStatus::Available;
        Log::Write(isAvailable ? Log::Level::Info : Log::Level::Error,
                   fmt::format("{}CheckDependencies: {}", TAG, answer));
    });
    co_await Until([] { return Status() != FirebaseStatus::Checking; }, timeOut);
    // Covers the time-out as well as a lost object. An `Available` that arrives after this point
    // changes `Status()` but starts nothing, as the coroutine is over.
    if (Status() != FirebaseStatus::Available) co_return;

    StartAnalytics();
    // The defaults were taken by value, so they live in the coroutine's frame across the wait
    // above and can be moved from here. Analytics is already on, and events can go out while the
    // defaults are being installed.
    co_await InstallDefaults(std::move(remoteDefaultConfig), timeOut);
}

// `Initialized` is set only after the service has accepted the switch. If it throws, the status
// ends at `UnkownError` and `CanReport` keeps refusing, yet `DoCheckStatus` goes on to the remote
// defaults either way.
void FirebaseManager::StartAnalytics() {
    AnalyticStatus = FirebaseStatus::Initialing;
    Log::Info("{}Analytics Initialing", TAG);
    try {
        Service().SetCollectionEnabled(true);
        AnalyticStatus = FirebaseStatus::Initialized;
        Log::Info("{}Analytics Initialized", TAG);
    } catch (const std::exception& error) {
        Log::Error("{}Analytics Initialized {}", TAG, error.what());
        AnalyticStatus = FirebaseStatus::UnkownError;
    }
}

void FirebaseManager::LogStatus() {
    Log::Info("------------------\nFirebase Status: {}\nAnalytic Status: {}\nRemote Status: {}\nMessage Status: {}\n{}",
              Status(), AnalyticStatus, RemoteStatus, MessageStatus,
              DataManager::GameConfig ? RecordToJson(*DataManager::GameConfig) : "");
}

bool FirebaseManager::CanReport(std::string_view detail) {
    if (instance && AnalyticStatus == FirebaseStatus::Initialized) return true;
    // `detail` follows the status with no separator, so callers bring their own space: "
    // shop_open" gives "Firebase AnalyticStatus: Initialing shop_open". Without an object the
    // detail is dropped.
    Log::Info(instance ? fmt::format("{}AnalyticStatus: {}{}", TAG, AnalyticStatus, detail)
                       : fmt::format("{}NULL", TAG));
    return false;
}

void FirebaseManager::LogEvent(std::string_view eventName, const EventParameters& dictionary) {
    // Stands before the developer-mode test, so a service that is not ready shows up in the log in
    // that mode too.
    if (!CanReport(" " + std::string(eventName))) return;
    if (eventName.empty()) return Log::Warning("eventName IsNullOrEmpty");
    if (DebugMode::IsOn()) return;
    try {
        std::vector<Analytics::Parameter> parameters;
        for (const auto& [key, value] : dictionary)
            if (!value.isAbsent()) parameters.push_back(ParameterOf(key, value));
        // The name is cut after cleaning, so the limit holds for what is really sent: a cleaned
        // name of 36 units loses its last 4.
        Service().LogEvent(Utf16Prefix(RegexToId(eventName), LongestEventName), parameters);
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
}

// Title and value are passed on without the cleaning and cutting that `LogEvent` does. An absent
// value is refused with a warning and does not clear the property.
void FirebaseManager::SetUser(std::string_view title, const EventValue& property) {
    if (!CanReport()) return;
    if (property.isAbsent()) return Log::Warning("{}AnalyticStatus: {}", TAG, AnalyticStatus);
    try {
        Service().SetUserProperty(std::string(title), property.ToString());
        Log::Info("{}SetUser: {} property: {}", TAG, title, property.ToString());
    } catch (const std::exception& error) {
        Log::Error("{}SetUser: {}", TAG, error.what());
    }
}

// Needs loaded user data. Each of the three reports below asks `CanReport` for itself, so a
// refused call leaves three lines in the log. In developer mode the two properties are still set,
// and only the event is held back.
void FirebaseManager::SetUserId() {
    if (!DataManager::UserData) return;
    const std::string deviceId = Service().DeviceId();
    const std::string installId = Platform::Get<Platform::Attribution>().InstallId();
    SetUser("user_id", deviceId);
    SetUser("appsflyer_id", installId);
    LogEvent("set_user_property",
             {{"user_id", deviceId}, {"appsflyer_id", installId}, {"advertising_id", ""}, {"ironSource_id", ""}});
    Log::Info("SetUserId: user_id: {} appsflyer_id: {} advertising_id:  ironSource_id: ", deviceId, installId);
}

void FirebaseManager::LogATTrackingStatus() {
    CanReport();
}

void FirebaseManager::LogLevelStart(int levelNumber, std::string_view levelNameOrId, std::string_view characterNameOrId,
                                    std::string_view gameMode, int userLevel) {
    LogLevel("level_start", levelNumber, levelNameOrId, characterNameOrId, gameMode, userLevel);
}

void FirebaseManager::LogLevelEnd(int levelNumber, std::string_view levelNameOrId, std::string_view characterNameOrId,
                                  std::string_view gameMode, int userLevel) {
    LogLevel("level_end", levelNumber, levelNameOrId, characterNameOrId, gameMode, userLevel);
}

void FirebaseManager::LogLevelUp(int levelNumber, std::string_view levelNameOrId, std::string_view characterNameOrId,
                                 std::string_view gameMode, int userLevel) {
    LogLevel("level_up", levelNumber, levelNameOrId, characterNameOrId, gameMode, userLevel);
}

// Level and level name are always sent; the rest only when given, where 0 and an empty text mean
// "not given". `LogLevelStart(7, "Hill")` thus sends two parameters, and a user level of 12 would
// add a third.
void FirebaseManager::LogLevel(std::string_view eventName, int levelNumber, std::string_view levelNameOrId,
                               std::string_view characterNameOrId, std::string_view gameMode, int userLevel) {
    if (!CanReport()) return;
    std::vector<Analytics::Parameter> parameters{{"level", levelNumber}, {"level_name", RegexToId(levelNameOrId)}};
    if (userLevel > 0) parameters.push_back({"user_level", userLevel});
    if (!characterNameOrId.empty()) parameters.push_back({"character", RegexToId(characterNameOrId)});
    if (!gameMode.empty()) parameters.push_back({"game_mode", RegexToId(gameMode)});
    Service().LogEvent(std::string(eventName), parameters);
}

void FirebaseManager::LogIAP(std::string_view productId, IAPStatus status, std::string_view localizedPrice,
                             std::string_view isoCurrencyCode) {
    const auto& user = DataManager::UserData;
    // `CanReport` is asked first, so only its refusal leaves a log line; an empty id or missing
    // user data ends the call silently.
    if (!CanReport() || productId.empty() || !user) return;
    if (!DataManager::StageDatas || !DataManager::StageDatas->currentLevel()) return;
    const std::vector<Analytics::Parameter> parameters{
        {"product_id", std::string(productId)},
        {"localized_price", std::string(localizedPrice)},
        {"iso_currency_code", std::string(isoCurrencyCode)},
        {"total_play", user->totalPlay()},
        {"total_complete", user->totalComplete},
        {"soft_currency", user->totalSoftCurrency()},
        {"hard_currency", user->totalHardCurrency()},
    };
    const std::string eventName = "iap_" + ToLower(EnumName(status));
    // The part after the last dot names a second, product-specific event: "game.shop.coins" with
    // `Success` gives "iap_success" and "iap_success_coins". The test for `npos` matters, since
    // `npos + 1` wraps to 0 and `substr` would return the whole id.
    const size_t dot = productId.rfind('.');
    Service().LogEvent(eventName, parameters);
    Service().LogEvent(fmt::format("{}_{}", eventName, dot == productId.npos ? "" : productId.substr(dot + 1)),
                       parameters);
}

// The source of earned currency travels under "item_name", the key that holds the bought item when
// currency is spent.
void FirebaseManager::LogEarnVirtualCurrency(int value, std::string_view currencyName, CurrencyType currencyType,
                                             std::string_view fromSource, int levelNumber) {
    LogVirtualCurrency("virtual_currency_earn", value, currencyName, currencyType, fromSource, levelNumber);
}

void FirebaseManager::LogSpendVirtualCurrency(int value, std::string_view currencyName, CurrencyType currencyType,
                                              std::string_view itemName, int levelNumber) {
    LogVirtualCurrency("virtual_currency_spend", value, currencyName, currencyType, itemName, levelNumber);
}

// The amount goes out with the sign it came with; the event name alone tells earning from
// spending.
void FirebaseManager::LogVirtualCurrency(std::string_view eventName, int value, std::string_view currencyName,
                                         CurrencyType currencyType, std::string_view itemName, int levelNumber) {
    if (!CanReport()) return;
    Service().LogEvent(std::string(eventName), {{"value", value},
                                                {"virtual_currency_name", RegexToId(currencyName)},
                                                {"currency_type", RegexToId(EnumName(currencyType))},
                                                {"item_name", RegexToId(itemName)},
                                                {"level", levelNumber}});
}

// Crash reports share the analytics gate, so an exception that comes before `StartAnalytics` has
// succeeded is not passed on.
void FirebaseManager::LogException(const std::exception& exception) {
    if (CanReport()) Platform::Get<Platform::CrashReports>().LogException(exception);
}

}  // namespace Base
