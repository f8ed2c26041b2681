#pragma once

// The HUD's real screens with the save, the state machine, the wallet and the ads, but without a city.

#include "content/screens/hud/Parts.h"
#include "core/state/GameStateManager.h"
#include "core/ui/UIAnimManager.h"
#include "data/currency/CurrencyManager.h"
#include "support/Ads.h"
#include "support/SavedGame.h"
#include "support/Yard.h"

namespace Testing {

using ::testing::HasSubstr;
using ::testing::Not;

/// Also waits for the thanks that follow the video.
inline void WatchVideo() {
    WatchAdToTheEnd();
    ASSERT_TRUE(RunUntil([] { return !IsAdBreakUp(); }));
}

inline int Cash() {
    return CurrencyManager::TotalSoft();
}

/// Only the videos that a test asks for interrupt it, and the player has no cash.
inline void QuietenAds() {
    DataManager::GameConfig->timePlayToShowAd = 1e6f;
    DataManager::GameConfig->adInterOnComplete = false;
    DataManager::UserData->setTotalSoftCurrency(0);
}

class HudStage : public ::testing::Test {
protected:
    HudStage() {
        LoadSavedGame();
        Spawn<GameStateManager>();
        Spawn<CurrencyManager>();
        StartAds();
        QuietenAds();
    }

    /// Puts together a new HUD of what `build` adds, in place of the last one.
    void Show(const std::function<void(Parent)>& build) {
        DestroyNow(hud);
        hud = SceneObject::Create("HUD");
        Canvas& canvas = AddScreenCanvas(hud, "Canvas", 0);
        canvas.object().AddComponent<UIAnimManager>();
        build(canvas);
        hud->SetActive(true);
        RunFrames(2);
    }

    template <class T>
    T& Find() const {
        return *hud->GetComponentInChildren<T>(Search::IncludeInactive);
    }

    Ref<SceneObject> hud;
};

}  // namespace Testing
