#pragma once

#include "ads/AdsManager.h"
#include "services/AdsSplash.h"
#include "support/SavedGame.h"

namespace Testing {

/// The save and the main scene, as start-up leaves them, without a content scene and without ads.
inline void LoadMainScene() {
    if (!DataManager::IsLoaded) LoadSavedGame();
    DataManager::UserData->setIsRemovedAds(true);
    AdsManager::IsInit = true;
    AdsSplash::IsShowing = false;
    Scenes::LoadNow(1, LoadMode::Single);
    RunFrames(2);
}

}  // namespace Testing
