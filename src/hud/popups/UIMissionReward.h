#pragma once

#include <deque>
#include "core/state/GameStateManager.h"
#include "core/ui/PopupSlowMotion.h"
#include "core/ui/UIAnim.h"
#include "data/records/GameMode.h"
#include "engine/ui/Ui.h"
#include "hud/Payout.h"

namespace Game {

/// Pays a big stunt of a free ride: the plain reward, or a multiple of it for a video. Rewards that arrive meanwhile
/// wait their turn, and one that cannot be shown is paid plain.
class UIMissionReward : public Component {
public:
    static inline Ref<UIMissionReward> instance;
    /// From a reward's arrival until the popup hides with none waiting.
    static inline bool isShow = false;

    Ref<UIAnim> anim;
    std::string descriptionPrefix = "Congratulations on completing the mission ";
    Ref<Text> textTitle, textReward, textMultiReward, textAutoAccept;
    Ref<Button> normalRewardBtn, scaleRewardBtn;
    Ref<Image> icon;
    std::vector<std::shared_ptr<Sprite>> icons;  ///< each offer gets one at random

    /// A `targetValue` that is not above 0 is left out. `autoAcceptTime` is seconds of real time.
    static void Show(MissionType type, float questValue, float targetValue, int reward, std::string targetUnit,
                     float multiReward, int autoAcceptTime);
    static void Hide();

private:
    struct Reward {
        MissionType type;
        float questValue = 0.f;
        float targetValue = 0.f;
        int reward = 0;
        float multiReward = 1.f;
        std::string unit;
        Payout payout;

        float multiplied() const { return multiReward * float(reward); }
        /// Pays what is still missing to `total`.
        void Pay(int total);
    };

    void Awake() override;
    void OnDestroy() override;

    void OnGameStateChanged(GameState current, GameState last, Payload data);
    void StartCountdown(int seconds, float multiplier);
    void ShowReward();
    void ShowRewardIn(float seconds);
    void GetNormalReward();
    void GetMultiReward(std::string_view action);

    PopupSlowMotion slowMotion;
    std::deque<std::shared_ptr<Reward>> rewards;
    std::shared_ptr<Reward> rewardData;  ///< on screen and not yet taken
};

}  // namespace Game
