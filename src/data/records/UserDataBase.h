#pragma once

#include "core/records/ProgressRecords.h"

namespace Game {

/// The player's balances, flags and counters. Every real change is mirrored to analytics as a user property.
class UserDataBase : public PlayerDataBase {
public:
    using VIPChangedDelegate = Event<bool>;
    using RemovedAdsChangedDelegate = Event<bool>;
    /// The size of the change, never negative, and the new balance.
    using DataChangedDelegate = Event<int, int>;

    static inline VIPChangedDelegate OnVIPChanged;
    static inline RemovedAdsChangedDelegate OnRemovedAdsChanged;
    static inline DataChangedDelegate OnSoftCurrencyChanged;
    static inline DataChangedDelegate OnHardCurrencyChanged;

    std::string user_id;
    std::string advertising_id;
    std::string appsflyer_id;
    std::string ironSource_id;

    /// True from the install until the first update.
    bool isNew() const { return _isNew; }
    void setIsNew(bool value);
    bool isRemovedAds() const { return _isRemovedAds; }
    void setIsRemovedAds(bool value);
    bool isVIP() const { return _isVip; }
    void setIsVIP(bool value);
    bool isNonOrganic() const { return _isNonOrganic; }
    void setIsNonOrganic(bool value);

    /// The game pays and charges through `CurrencyManager`, which also keeps a balance from going below 0.
    int totalSoftCurrency() const { return soft.balance; }
    void setTotalSoftCurrency(int value);
    int totalHardCurrency() const { return hard.balance; }
    void setTotalHardCurrency(int value);

    int versionInstall() const { return _versionInstall; }
    void setVersionInstall(int value);
    int versionCurrent() const { return _versionCurrent; }
    void setVersionCurrent(int value);

    /// Counters ignore values of 0 and below.
    int session() const { return _session; }
    void setSession(int value);
    int64_t totalPlay() const { return _totalPlay; }
    void setTotalPlay(int64_t value);
    int64_t totalTimePlay() const { return _totalTimePlay; }
    void setTotalTimePlay(int64_t value);
    int64_t adInterstitial() const { return _adInterstitial; }
    void setAdInterstitial(int64_t value);
    int64_t adRewarded() const { return _adRewarded; }
    void setAdRewarded(int64_t value);
    int64_t adBanner() const { return _adBanner; }
    void setAdBanner(int64_t value);
    int64_t adTotal() const { return SaturatingSum<int64_t>(_adInterstitial, _adRewarded); }

    /// The test group, "A", "B" or "C": drawn at the first read unless it was set before, and then fixed.
    const std::string& abTesting();
    void setAbTesting(std::string_view value);

    static void SetUserProperty(std::string_view title, const auto& value) { SendProperty(title, ToText(value)); }

    void Describe(Nrbf::Fields& fields);

private:
    struct Account {
        int balance = 0;
        int earned = 0;
        int spent = 0;
    };

    static void SendProperty(std::string_view title, const std::string& text);
    static void Book(Account& account, int value, std::string_view title, DataChangedDelegate& changed);

    bool _isNew = false;
    bool _isRemovedAds = false;
    bool _isVip = false;
    bool _isNonOrganic = false;
    Account soft;
    Account hard;
    int _versionInstall = 0;
    int _versionCurrent = 0;
    int _session = 0;
    int64_t _totalPlay = 0;
    int64_t _totalTimePlay = 0;
    int64_t _adInterstitial = 0;
    int64_t _adRewarded = 0;
    int64_t _adBanner = 0;
    std::string _abTesting;
};

}  // namespace Game
