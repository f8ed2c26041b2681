#pragma once

#include "core/records/CurrencyType.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Game {

/// A button that pays for a rewarded ad, a limited number of times, and then hides itself.
class ButtonWatchAdToGetCurrency : public Component {
public:
    Ref<Button> button;  ///< the one on this object unless set
    CurrencyType currency = CurrencyType::Soft;
    int reward = 200;  ///< worked out anew whenever the button is enabled
    int maxInSession = 5;
    int totalInSession = 0;
    std::string placement = "default";
    Ref<Text> rewardLabel;
    Ref<Transform> currencyFrom;  ///< where the coins start; the first child unless set
    Action OnGetSuccess;

    void GetByAd();
    void UpdateRewardLabel();
    void CheckTotalInSession() { object().SetActive(totalInSession < maxInSession); }

private:
    void Awake() override;
    void OnEnable() override { UpdateRewardLabel(); }
};

}  // namespace Game
