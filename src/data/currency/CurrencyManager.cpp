/*
 * Changes the cash and token balances and keeps the wallet labels in step with them. A purse
 * bundles what differs between the currencies, so one path serves both. The balance changes at
 * once, while the label either counts up immediately or waits for the coins to land. A flag
 * silences the ordinary refresh while an add is changing the balance.
 */
#include "data/currency/CurrencyManager.h"

#include "core/util/ParticleLockAt.h"
#include "core/util/TextExtension.h"
#include "data/DataManager.h"
#include "engine/ui/Text.h"

namespace Game {

/// What belongs to one of the two currencies.
struct CurrencyManager::Purse {
    Ref<Text> label;
    Ref<ParticleLockAt> coins;
    Ref<Transform> coinTarget;
    // Refers to the static counter, so a purse can be built anew for each call and still write to
    // the same amount.
    int& pending;
    int (*balance)();
    void (UserData::*setBalance)(int);

    // The end value is the balance at the time of the call, so the balance must be changed before
    // this runs.
    void CountFrom(int start) const {
        if (label) TextExtension::DONumber(label, static_cast<float>(start), static_cast<float>(balance()));
    }
};

CurrencyManager::Purse CurrencyManager::PurseOf(CurrencyType currency) const {
    if (currency == CurrencyType::Hard) {
        return {hardLabel, hardParticle, hardFXPos, HardChanged, TotalHard, &UserData::setTotalHardCurrency};
    }
    return {softLabel, softParticle, softFXPos, SoftChanged, TotalSoft, &UserData::setTotalSoftCurrency};
}

void CurrencyManager::Awake() {
    instance = this;
    // Changes made elsewhere, not through `Add`, reach the labels this way.
    const auto refresh = [this](int, int) {
        if (!Adding) RefreshLabels();
    };
    UserDataBase::OnSoftCurrencyChanged.Subscribe(this, refresh);
    UserDataBase::OnHardCurrencyChanged.Subscribe(this, refresh);
    DataManager::OnLoaded.Subscribe(this, &CurrencyManager::RefreshLabels);
    GameStateManager::OnGameStateChanged.Subscribe(this, &CurrencyManager::OnGameStateChanged);
}

void CurrencyManager::Start() {
    for (const CurrencyType currency : {CurrencyType::Soft, CurrencyType::Hard}) {
        if (const auto coins = PurseOf(currency).coins) {
            // The currency is captured by value because the loop variable and the temporary purse
            // are gone when the coins land.
            coins->OnTarget.Subscribe(this, [this, currency](int) { OnCoinsArrived(currency); });
        }
    }
    RefreshLabels();
}

void CurrencyManager::AddSoft(int value, Ref<Transform> from, Ref<Transform> end, bool isSave, bool showFx) {
    Add(value, CurrencyType::Soft, from, end, isSave, showFx);
}

void CurrencyManager::AddHard(int value, Ref<Transform> from, Ref<Transform> end) {
    Add(value, CurrencyType::Hard, from, end);
}

void CurrencyManager::Add(int value) {
    AddSoft(value);
    AddHard(value);
}

void CurrencyManager::Add(int value, CurrencyType currency, Ref<Transform> start, Ref<Transform> end, bool isSave,
                          bool showFx) {
    if (!instance) return;
    const Purse purse = instance->PurseOf(currency);
    purse.pending = value;

    const int before = purse.balance();
    // A charge larger than the balance empties it rather than making it negative: 100 with -150
    // gives 0. Callers must check the price beforehand, since nothing reports the shortfall.
    const int after = std::max(SaturatingSum(before, value), 0);
    // An unchanged balance is neither set nor saved, so adding 0 or charging an empty wallet
    // writes nothing.
    if (DataManager::UserData && after != before) {
        // The label is counted below, or when the coins arrive, from the old balance; the refresh that the change
        // raises would count it from 0 and show the player a wallet that empties and fills again.
        Adding = true;
        (*DataManager::UserData.*purse.setBalance)(after);
        Adding = false;
        if (isSave || currency == CurrencyType::Hard) DataManager::Save();
    }

    // A plain charge sends no coins; one with a target does, so that they can fly to what is
    // bought. Coins also need a live emitter, and otherwise the label counts from the old balance
    // right away.
    if ((value > 0 || end) && showFx && !IsWalletCovered() && purse.coins && purse.coins->activeAndEnabled()) {
        purse.coins->Emit(start ? start : Ref(instance->transform()), end ? end : purse.coinTarget);
    } else {
        purse.CountFrom(before);
    }
}

void CurrencyManager::LandCoins() {
    if (!instance) return;
    for (const CurrencyType currency : {CurrencyType::Soft, CurrencyType::Hard}) {
        if (const auto coins = instance->PurseOf(currency).coins) coins->Land();
    }
}

bool CurrencyManager::IsWalletCovered() {
    return walletCover && walletCover->activeInHierarchy();
}

// Reads as 0 until the user data exists, so labels and price checks can ask at any time.
int CurrencyManager::TotalSoft() {
    return DataManager::UserData ? DataManager::UserData->totalSoftCurrency() : 0;
}

int CurrencyManager::TotalHard() {
    return DataManager::UserData ? DataManager::UserData->totalHardCurrency() : 0;
}

void CurrencyManager::OnGameStateChanged(GameState current, GameState, Payload) {
    using enum GameState;
    // These states start the run's counters afresh; others, such as a pause, must leave them
    // alone.
    if (current == Main || current == Init || current == Restart || current == Next) SoftEarned = HardEarned = 0;
}

void CurrencyManager::RefreshLabels() {
    PurseOf(CurrencyType::Soft).CountFrom(0);
    PurseOf(CurrencyType::Hard).CountFrom(0);
}

void CurrencyManager::OnCoinsArrived(CurrencyType currency) {
    const Purse purse = PurseOf(currency);
    // The money was added when the coins set off, so the old figure is worked backwards: a balance
    // of 500 with 200 pending counts from 300 to 500. Clearing the amount afterwards keeps a
    // repeated arrival from counting it again.
    if (purse.pending > 0) purse.CountFrom(purse.balance() - purse.pending);
    purse.pending = 0;
}

}  // namespace Game
