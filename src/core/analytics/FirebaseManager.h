#pragma once

#include <atomic>
#include <optional>
#include <variant>

#include "core/analytics/EventParameters.h"

namespace Base {

enum class CurrencyType;

/// The names are printed and form event names.
enum class FirebaseStatus {
    UnAvailable = 0,
    Checking,
    Available,
    Initialing,
    Initialized,
    Getting,
    Completed,
    Faulted,
    Canceled,
    TimeOut,
    NoInternet,
    UnkownError,
    Success,
    Fetching,
    Pending,
};
NAME_ENUM(FirebaseStatus, UnAvailable, Checking, Available, Initialing, Initialized, Getting, Completed, Faulted,
          Canceled, TimeOut, NoInternet, UnkownError, Success, Fetching, Pending)

enum class IAPStatus { Show = 0, Click = 1, Success = 2, Failed = 3 };
NAME_ENUM(IAPStatus, Show, Click, Success, Failed)

/// The value that each remote key has until a fetched one replaces it.
using RemoteDefaults = std::vector<std::pair<std::string, std::variant<int, bool, float, std::string>>>;

/// The one door to the analytics, crash-report and remote-settings services. No failure reaches a caller: each becomes
/// a log line or a status. The first one created stays for the whole run.
class FirebaseManager : public Component {
public:
    using StatusCallback = std::function<void(FirebaseStatus)>;

    static constexpr std::string_view TAG = "Firebase ";
    static inline RemoteDefaults DefaultRemoteConfig;
    /// `Initialized` once reports go out.
    static inline FirebaseStatus AnalyticStatus = FirebaseStatus::Initialing;
    static inline FirebaseStatus RemoteStatus = FirebaseStatus::Initialing;
    static inline FirebaseStatus MessageStatus = FirebaseStatus::Initialing;

    /// Of the dependency check, which ends at `Available`; `Faulted` without a live object.
    static FirebaseStatus Status();
    static bool IsConnected();
    /// Checks the dependencies, switches analytics on and installs the defaults; each wait lasts `timeOut` at most.
    static Routine DoCheckStatus(RemoteDefaults remoteDefaultConfig, float timeOut);
    static void LogStatus();

    // Analytics

    /// Names, keys and texts are cleaned and cut on the way. Silent in developer mode.
    static void LogEvent(std::string_view eventName, const EventParameters& dictionary = {});
    /// A number, a flag, an enumerator or a text.
    static void SetUser(std::string_view title, const EventValue& property);
    static void SetUserId();
    static void LogATTrackingStatus();

    // These go out as they are, in developer mode too.
    static void LogLevelStart(int levelNumber, std::string_view levelNameOrId = "",
                              std::string_view characterNameOrId = "", std::string_view gameMode = "",
                              int userLevel = 0);
    static void LogLevelEnd(int levelNumber, std::string_view levelNameOrId = "",
                            std::string_view characterNameOrId = "", std::string_view gameMode = "", int userLevel = 0);
    static void LogLevelUp(int levelNumber, std::string_view levelNameOrId = "",
                           std::string_view characterNameOrId = "", std::string_view gameMode = "", int userLevel = 0);
    static void LogIAP(std::string_view productId, IAPStatus status, std::string_view localizedPrice,
                       std::string_view isoCurrencyCode);
    static void LogEarnVirtualCurrency(int value, std::string_view currencyName, CurrencyType currencyType,
                                       std::string_view fromSource, int levelNumber);
    static void LogSpendVirtualCurrency(int value, std::string_view currencyName, CurrencyType currencyType,
                                        std::string_view itemName, int levelNumber);
    static void LogException(const std::exception& exception);

    // Remote settings

    /// Fetches and activates the remote values, once a run, and reports exactly one outcome.
    static Routine DoFetchRemoteData(StatusCallback status, int cacheExpirationHours, float timeOut);
    static void FetchAsync(StatusCallback status, int cacheExpirationHours);

    // A key that the service does not know gives the default, with a warning.
    static std::string RemoteGetValueString(std::string_view title, std::string_view defaultValue);
    static int RemoteGetValueInt(std::string_view title, int defaultValue);
    static bool RemoteGetValueBoolean(std::string_view title, bool defaultValue);
    static float RemoteGetValueFloat(std::string_view title, float defaultValue);
    static std::optional<std::vector<uint8_t>> RemoteGetValueArray(std::string_view title);

private:
    void Awake() override;

    /// Logs, with `detail` at the end, when reports cannot go out.
    static bool CanReport(std::string_view detail = "");
    static void StartAnalytics();
    static Routine InstallDefaults(RemoteDefaults defaults, float timeOut);
    static void LogLevel(std::string_view eventName, int levelNumber, std::string_view levelNameOrId,
                         std::string_view characterNameOrId, std::string_view gameMode, int userLevel);
    static void LogVirtualCurrency(std::string_view eventName, int value, std::string_view currencyName,
                                   CurrencyType currencyType, std::string_view itemName, int levelNumber);

    static inline Ref<FirebaseManager> instance;
    /// The dependency check answers on a worker thread.
    static inline std::atomic<FirebaseStatus> dependencyStatus = FirebaseStatus::UnAvailable;
};

}  // namespace Base
