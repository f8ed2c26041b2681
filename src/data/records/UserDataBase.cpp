/*
 * Stores the player's values and reports them to analytics, then raises the events of those that
 * have one, so listeners find the new value in place. Counters go through `Count`, which builds on
 * `Change`, and the two currencies through `Book`, which also keeps lifetime totals. Reports end
 * in `SendProperty`, where a standard exception is logged and goes no further.
 */
#include "data/records/UserDataBase.h"

#include "core/analytics/FirebaseManager.h"

namespace Game {
namespace {

/// Stores and reports a value that differs. True when it did.
template <class T>
bool Change(T& stored, T value, std::string_view title) {
    // An equal value ends here, so setting the same thing twice sends no second report and raises
    // no event in the callers.
    if (stored == value) return false;
    stored = value;
    UserDataBase::SetUserProperty(title, value);
    return true;
}

template <class T>
bool Count(T& stored, T value, std::string_view title) {
    // The sign is tested first, so 0 or less is neither stored nor reported. A smaller positive
    // value is still accepted.
    return value > 0 && Change(stored, value, title);
}

}  // namespace

void UserDataBase::setIsNew(bool value) {
    Change(_isNew, value, "is_new");
}

void UserDataBase::setIsRemovedAds(bool value) {
    if (Change(_isRemovedAds, value, "is_removed_ads")) OnRemovedAdsChanged.Raise(value);
}

void UserDataBase::setIsVIP(bool value) {
    if (Change(_isVip, value, "is_VIP")) OnVIPChanged.Raise(value);
}

void UserDataBase::setIsNonOrganic(bool value) {
    // There is no comparison here: the property is sent on each call, even when the flag already
    // has this value.
    _isNonOrganic = value;
    SetUserProperty("is_Non_Organic", value);
}

void UserDataBase::setTotalSoftCurrency(int value) {
    Book(soft, value, "soft_currency", OnSoftCurrencyChanged);
}

void UserDataBase::setTotalHardCurrency(int value) {
    Book(hard, value, "hard_currency", OnHardCurrencyChanged);
}

void UserDataBase::setVersionInstall(int value) {
    Change(_versionInstall, value, "version_install");
}

void UserDataBase::setVersionCurrent(int value) {
    Change(_versionCurrent, value, "version_current");
}

void UserDataBase::setSession(int value) {
    Count(_session, value, "session");
}

void UserDataBase::setTotalPlay(int64_t value) {
    Count(_totalPlay, value, "total_play");
}

void UserDataBase::setTotalTimePlay(int64_t value) {
    Count(_totalTimePlay, value, "total_timePlay");
}

void UserDataBase::setAdInterstitial(int64_t value) {
    // The total is computed after the store, so it includes the new count. Banners are not part of
    // it.
    if (Count(_adInterstitial, value, "ad_interstitial")) SetUserProperty("ad_total", adTotal());
}

void UserDataBase::setAdRewarded(int64_t value) {
    if (Count(_adRewarded, value, "ad_rewarded")) SetUserProperty("ad_total", adTotal());
}

void UserDataBase::setAdBanner(int64_t value) {
    Count(_adBanner, value, "ad_banner");
}

const std::string& UserDataBase::abTesting() {
    if (_abTesting.empty()) setAbTesting(std::string_view("ABC").substr(static_cast<size_t>(Random.Range(0, 3)), 1));
    return _abTesting;
}

void UserDataBase::setAbTesting(std::string_view value) {
    // The first non-empty group stays, so one set before the first read also prevents the draw.
    if (value.empty() || !_abTesting.empty()) return;
    _abTesting = value;
    SendProperty("ab_testing", _abTesting);
}

void UserDataBase::SendProperty(std::string_view title, const std::string& text) {
    try {
        // Titles go out in lower case: "is_VIP" is sent as "is_vip".
        FirebaseManager::SetUser(ToLower(title), text);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

// A soft balance going from 100 to 30 gives an amount of 70, adds 70 to `spent`, reports that
// total as "soft_currency_spend" and raises the event with 70 and 30.
void UserDataBase::Book(Account& account, int value, std::string_view title, DataChangedDelegate& changed) {
    if (value == account.balance) return;
    const bool isGain = value > account.balance;
    // The lower value is widened before its sign is flipped, since the lowest int has no positive
    // counterpart.
    const int amount = SaturatingSum(std::max(value, account.balance), -int64_t{std::min(value, account.balance)});
    int& total = isGain ? account.earned : account.spent;
    total = SaturatingSum(total, amount);
    SetUserProperty(fmt::format("{}_{}", title, isGain ? "earn" : "spend"), total);
    // The balance changes only now, as the direction and amount above are worked out from the old
    // one.
    Change(account.balance, value, title);
    changed.Raise(amount, value);
}

void UserDataBase::Describe(Nrbf::Fields& fields) {
    PlayerDataBase::Describe(fields);
    fields("_isNew", _isNew);
    fields("_isRemovedAds", _isRemovedAds);
    fields("_isVip", _isVip);
    fields("_isNonOrganic", _isNonOrganic);
    fields("_totalSoftCurrency", soft.balance);
    fields("_totalSoftEarn", soft.earned);
    fields("_totalSoftSpend", soft.spent);
    fields("_totalHardCurrency", hard.balance);
    fields("_totalHardEarn", hard.earned);
    fields("_totalHardSpend", hard.spent);
    fields("_versionInstall", _versionInstall);
    fields("_versionCurrent", _versionCurrent);
    fields("_session", _session);
    fields("_totalPlay", _totalPlay);
    fields("_totalTimePlay", _totalTimePlay);
    fields("_adInterstitial", _adInterstitial);
    fields("_adRewarded", _adRewarded);
    fields("_adBanner", _adBanner);
    fields("_abTesting", _abTesting);
    fields("user_id", user_id);
    fields("advertising_id", advertising_id);
    fields("appsflyer_id", appsflyer_id);
    fields("ironSource_id", ironSource_id);
}

}  // namespace Game
