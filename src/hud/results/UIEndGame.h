#pragma once

#include "core/state/GameStateManager.h"
#include "core/ui/UIAnim.h"
#include "engine/audio/AudioClip.h"
#include "gameplay/missions/MissionResult.h"

namespace Game {

class UIResult;
class UIRevice;
class UIReward;

/// Runs the end of a mission: the reward bar after a win, then the result with its ads.
class UIEndGame : public Component {
public:
    static inline Ref<UIEndGame> instance;

    Ref<UIAnim> anim;        ///< the one on this object unless set
    Ref<UIRevice> uiRevice;  ///< optional
    Ref<UIResult> uiResult;
    Ref<UIReward> uiReward;
    std::shared_ptr<AudioClip> soundFirework;  ///< optional

    static void Hide();
    void OnGameStateChanged(GameState current, GameState last, Payload data);

    /// After `delay` seconds of real time. `onDone` runs when the ad is over, or there was none to show.
    void ShowInterstitial(std::string itemId, float delay, bool force, Action onDone);
    /// At the left, clear of the banner; only while the run's end is still on screen.
    static void ShowMRec();
    static void HideMRec();

private:
    void Awake() override;
    void OnDisable() override;

    void Celebrate(const MissionResult& result);
    void ShowRewardThenResult(const MissionResult& result, int games);
    void ShowResult(const MissionResult& result, Action onShown);
    void ScheduleAds(const MissionResult& result, float delay);
    Routine Fireworks();
};

}  // namespace Game
