/*
 * Wraps the ad manager's status reports into one action for the caller, run when an ad break ends
 * or a video is watched, and names the current game mode.
 */
#include "hud/HudAds.h"

#include "ads/AdsManager.h"
#include "data/DataManager.h"
#include "data/currency/CurrencyManager.h"

namespace Game {

void ShowAdBreak(std::string placement, std::string item, Ref<Transform> from, bool force, Action onDone) {
    const auto hear = [from, onDone](AdEvent status, AdType format) {
        using enum AdEvent;
        // Only a rewarded format pays, and it pays before onDone, so the follow-up comes after the
        // money.
        if (status == ShowSuccess && IsRewarded(format))
            CurrencyManager::AddSoft(AdsManager::SoftCurrencyByReward(), from);
        // A missing connection or ad also ends the break, so the caller's flow goes on without
        // one.
        const bool isOver =
            status == ShowSuccess || status == ShowNoInternet || status == ShowNotAvailable || status == Close;
        if (isOver && onDone) onDone();
    };
    AdsManager::ShowInterstitial(hear, std::move(placement), std::move(item), force);
}

void ShowVideo(std::string placement, std::string item, Action onWatched) {
    const auto hear = [onWatched](AdEvent status, AdType) {
        // Other outcomes run nothing. The action is called untested, so it must not be empty.
        if (status == AdEvent::ShowSuccess) onWatched();
    };
    AdsManager::ShowVideoReward(hear, std::move(placement), std::move(item));
}

std::string CurrentModeName() {
    const auto level = DataManager::StageDatas ? DataManager::StageDatas->currentLevel() : nullptr;
    return ToText(level ? level->mode : GameMode::Free);
}

}  // namespace Game
