#pragma once

#include "ads/AdsManager.h"
#include "bike/control/BikeControlConnecter.h"

#include "data/currency/CurrencyManager.h"
#include "garage/GarageStateManager.h"
#include "garage/offers/PopupSelectFTUE.h"
#include "garage/stand/GarageManager.h"
#include "services/UMP.h"
#include "support/MainScene.h"
#include "support/Screen.h"
#include "support/Services.h"

namespace Testing {

/// Goes to the real garage without a ride before it. Videos play to their end by themselves.
inline void EnterGarage(int cash, bool hasChosenStarter = true) {
    ScriptStandIns(R"({"ads": {"outcomes": {"rewarded.show": "watch", "interstitial.show": "watch"}}})");
    PopupSelectFTUE::SetIsShowed(hasChosenStarter);
    LoadMainScene();
    UMP::HasError = true;  // Lets ads through without the consent dialogs.
    AdsManager::CheckInstance();
    AdsManager::Init(true);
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
