/*
 * Offers a rewarded ad, pays its reward through `CurrencyManager` and hides the button once the
 * session's limit is reached. The amount is refreshed on enabling and fixed for an ad at the
 * press.
 */
#include "data/currency/ButtonWatchAdToGetCurrency.h"

#include "ads/AdsManager.h"
#include "data/currency/CurrencyManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Game {

void ButtonWatchAdToGetCurrency::Awake() {
    if (!button) button = GetComponent<Button>();
    button->onClick.Subscribe(this, &ButtonWatchAdToGetCurrency::GetByAd);
    if (!currencyFrom && transform().childCount() > 0) currencyFrom = transform().child(0);
}

void ButtonWatchAdToGetCurrency::UpdateRewardLabel() {
    // A button that can be used only once pays double: a base of 200 shows and pays 400, while
    // with a limit of 5 it stays 200.
    reward = AdsManager::SoftCurrencyByReward() * (maxInSession <= 1 ? 2 : 1);
    if (rewardLabel) rewardLabel->setText(fmt::format("+{}", reward));
}

void ButtonWatchAdToGetCurrency::GetByAd() {
    // The player has earned the reward even if the button is gone by the end of the ad.
    const auto onResult = [self = Ref(this), amount = reward, kind = currency, from = currencyFrom](AdEvent status,
                                                                                                    AdType) {
        if (status != AdEvent::ShowSuccess) return;
        CurrencyManager::Add(amount, kind, from);
        // Payment is done by now; what follows touches the button and needs it alive. With a limit
        // of 5, the fifth success makes the count 5 and hides the button before `OnGetSuccess`
        // runs.
        if (!self) return;
        ++self->totalInSession;
        self->CheckTotalInSession();
        if (self->OnGetSuccess) self->OnGetSuccess();
    };
    AdsManager::ShowVideoReward(onResult, placement, name());
}

}  // namespace Game
