#pragma once

#include "bike/control/BikeControlConnecter.h"

#include "data/currency/CurrencyManager.h"
#include "garage/GarageStateManager.h"
#include "garage/offers/PopupSelectFTUE.h"
#include "garage/stand/GarageManager.h"
#include "support/Ads.h"
#include "support/MainScene.h"
#include "support/Screen.h"
#include "support/Services.h"

namespace Testing {

/// Goes to the real garage without a ride before it. Videos play to their end by themselves.
inline void EnterGarage(int cash, bool hasChosenStarter = true) {
    ScriptStandIns(R"({"ads": {"outcomes": {"rewarded.show": "watch", "interstitial.show": "watch"}}})");
    PopupSelectFTUE::SetIsShowed(hasChosenStarter);
    StartAds();
    LoadMainScene();

    CurrencyManager::AddSoft(cash);
    GameStateManager::Main();
    RunFor(4.f);
}

/// Taps, and waits for whatever moves to come to rest.
inline void Press(std::string_view labelOrName) {
    Tap(labelOrName);
    RunFor(1.2f);
}

inline VehicleDatas& Bikes() {
    return *DataManager::VehicleDatas;
}

inline GarageManager& Stand() {
    return *Scenes::FindComponent<GarageManager>();
}

}  // namespace Testing
