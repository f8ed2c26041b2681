/*
 * Runs the garage screen by listening: state changes pick the panel, list and title, selections
 * pick the action buttons, and a new bike brings the repair button up to date. Several clicks go
 * the other way, asking GarageStateManager for a state whose event then redraws the screen.
 * Purchases pass through Checkout and end in Deliver, which hands the item to the list controller.
 * A bike without health opens the repair popup instead of riding out or entering the looks. These
 * paths share the selected item, its tab and the bike on the stand.
 */
#include "garage/PopupGarage.h"

#include "bike/control/BikeControlConnecter.h"
#include "core/audio/SoundManager.h"
#include "data/DataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "garage/Checkout.h"
#include "garage/info/UIVehicleInfo.h"
#include "garage/info/UIVehicleStats.h"
#include "garage/lists/UIListViewController.h"
#include "hud/popups/PopupCrashedUp.h"

namespace Game {
namespace {

constexpr float RepairOfferedBelow = 0.8f;  ///< share of full health

/// Seconds. The play button takes the place of the one that buys, and a double tap on that must not ride out.
constexpr float PauseAfterPurchase = 0.35f;

/// The list that a state shows, if it is one of looks.
std::optional<TabType> LookListOf(GarageState state) {
    switch (state) {
        case GarageState::CustomBodyColor: return TabType::BodyColor;
        case GarageState::CustomBodyDecal: return TabType::BodyDecal;
        case GarageState::CustomTireTexture: return TabType::TireTexture;
        case GarageState::CustomLazangColor: return TabType::LazangColor;
        case GarageState::CustomSmokeColor: return TabType::SmokeColor;
        case GarageState::CustomUnderglowColor: return TabType::UnderglowColor;
        case GarageState::CustomCharacter: return TabType::Character;
        case GarageState::CustomFriendCharacter: return TabType::CharacterFriend;
        default: return std::nullopt;
    }
}

bool IsRiderList(TabType list) {
    return list == TabType::Character || list == TabType::CharacterFriend;
}

}  // namespace

void PopupGarage::Awake() {
    instance = this;
    GarageStateManager::OnStateChanged.Subscribe(this, &PopupGarage::GarageManager_OnStateChanged);
    GarageStateManager::OnVehicleChanged.Subscribe(this, &PopupGarage::GarageManager_OnVehicleChanged);
    GarageStateManager::OnEnableVehicleCustom.Subscribe(this, &PopupGarage::GarageManager_OnEnableVehicleCustom);
    listController->currentItemChanged.Subscribe(this, &PopupGarage::OnItemChanged);
    VehicleDatas::OnChanged.Subscribe(this, &PopupGarage::VehicleDatas_OnChanged);
    WireButtons();
    vehicleStats->Init();
}

void PopupGarage::WireButtons() {
    SetClick(repairButton, this, [this] { ShowCrashUp({}); });
    SetClick(buttonCustom, this, [this] { CheckHPToCustomBiker(GarageState::CustomVehicle); });
    SetClick(buttonCharacter, this, [this] { CheckHPToCustomBiker(GarageState::CustomBiker); });
    SetClick(backButton, this, [this] { Init(); });
    SetClick(upgradeButton, this, [] { GarageStateManager::SetState(GarageState::Upgrade); });
    SetClick(actions.buttonPlay, this, [this] { Play(); });
    SetClick(actions.buttonLock, this, [this] { listController->ScrollToCurrrent(); });
    SetClick(actions.buttonBuySoft, this, [this] { BuySoft(); });
    SetClick(actions.buttonBuyAds, this, [this] { BuyAds(); });
}

void PopupGarage::Start() {
    UpdateButtons();
}

void PopupGarage::OnDisable() {
    if (listController) listController->Dispose();
}

void PopupGarage::GarageManager_OnStateChanged(GarageState current, GarageState) {
    listController->Init();
    SetShown(backButton, current != GarageState::Free);
    SoundManager::Play(soundStageChange);

    // A look state leaves the panels alone, because CustomVehicle or CustomBiker has already
    // opened the shared one on the way in. Moving between looks therefore changes only the list
    // and the title.
    if (const auto list = LookListOf(current)) {
        listController->ActiveList(*list);
        SetText(title, IsRiderList(*list) ? "RACER" : "CUSTOMIZE");
    } else if (current == GarageState::Free) {
        ShowPanel(mainContents);
        listController->ActiveList(TabType::Vehicle);
        SetText(title, "GARAGE");
    } else if (current == GarageState::Upgrade) {
        ShowPanel(upgradeContents);
        SetText(title, "UPGRADE");
        // Hidden by hand, since this branch does not go through UpdateButtons.
        SetShown(upgradeButton, false);
    } else if (current == GarageState::CustomVehicle) {
        ShowPanel(customContents);
        listController->SetCustomVehicle(tabShowable);
        // This raises the state event again from inside its own handler, and the nested call shows
        // the colour list and sets the title. It has to stay last, after the panel and the tabs
        // are ready.
        GarageStateManager::SetState(GarageState::CustomBodyColor);
    } else if (current == GarageState::CustomBiker) {
        ShowPanel(customContents);
        listController->SetCustomBiker(tabShowable);
        GarageStateManager::SetState(GarageState::CustomCharacter);
    }
}

void PopupGarage::ShowPanel(Ref<UIAnim> panel) {
    for (const Ref<UIAnim>& each : {mainContents, customContents, upgradeContents}) SetRevealed(*each, each == panel);
    // The bike's figures give way to the looks and come back with either of the other panels.
    for (const Ref<UIGarageElement>& figures : {Ref<UIGarageElement>(vehicleInfo), {vehicleStats}}) {
        panel == customContents ? figures->Hide() : figures->Show();
    }
}

void PopupGarage::GarageManager_OnVehicleChanged(Ref<ICharacterController> controller) {
    currentController = controller;
    controller->OnRepaired.Subscribe(this, [this](auto&&...) { UpdateRepairButton(); });
    UpdateRepairButton();
}

void PopupGarage::GarageManager_OnEnableVehicleCustom(GarageState customType, bool isEnable) {
    const auto list = LookListOf(customType);
    // The rider lists do not depend on the bike, so reports about them are dropped. The flags
    // gathered here are handed to the list controller when a group of tabs opens.
    if (list && !IsRiderList(*list)) tabShowable[*list] = isEnable;
}

void PopupGarage::VehicleDatas_OnChanged(std::shared_ptr<VehicleBase> bike) {
    if (!bike) return;
    vehicleInfo->SetInfo(*bike);
    vehicleStats->SetInfo(*bike);
}

void PopupGarage::OnItemChanged(std::shared_ptr<ItemData> item, TabType tabType) {
    // The item and its tab are stored first because UpdateButtons reads the item. A null item
    // hides the action buttons and plays no sound.
    currentItem = std::move(item);
    currentTab = tabType;
    UpdateButtons();
    if (currentItem) SoundManager::Play(soundselectItem);
}

void PopupGarage::UpdateButtons() {
    actions.ShowFor(currentItem.get());
    SetShown(upgradeButton, currentItem && currentItem->isOwner && GarageStateManager::State() != GarageState::Upgrade);
}

// Health and repair

float PopupGarage::GetCurrentCarHPPercent(bool& isBreakAnyWheel) {
    isBreakAnyWheel = false;
    // Without a screen, or with a controller of another kind, the bike counts as fully healthy and
    // no repair is offered.
    const auto bike = instance ? instance->currentController.As<BikeControlConnecter>() : nullptr;
    return bike ? bike->vehicleStats->hpPercent() : 1.f;
}

bool PopupGarage::HasHealth() const {
    // Reads the controller unchecked, so callers must first make sure there is a bike.
    return currentController->vehicleStats->hp() > 0.f;
}

void PopupGarage::UpdateRepairButton() {
    bool isBreakAnyWheel = false;
    // A bike at 0.75 of its health gets the button, and one at exactly 0.8 does not.
    SetShown(repairButton, GetCurrentCarHPPercent(isBreakAnyWheel) < RepairOfferedBelow || isBreakAnyWheel);
}

void PopupGarage::ShowRepair(Action OnRepaired) {
    if (instance) instance->ShowCrashUp(std::move(OnRepaired));
}

void PopupGarage::ShowCrashUp(Action OnRepaired) {
    if (!currentController) return;
    if (OnRepaired) currentController->OnRepaired.Subscribe(this, [OnRepaired](auto&&...) { OnRepaired(); });
    // The callback keeps its own handle to the bike, so the repair goes to the one the popup was
    // opened for even if another is on the stand by then. The handle is tested because that bike
    // may be gone.
    PopupCrashedUp::Show(currentController, "gara-repair-bike",
                         [bike = currentController](PopupCrashedUp::RepairResult result) {
                             if (bike && result == PopupCrashedUp::RepairResult::Success) bike->Repair();
                         });
}

void PopupGarage::CheckHPToCustomBiker(GarageState state) {
    if (!currentController) return;
    // Only a bike with no health left is held back. One at half health shows the repair button but
    // still gets in.
    HasHealth() ? GarageStateManager::SetState(state) : ShowCrashUp({});
}

// The action buttons

void PopupGarage::Play() {
    // After a purchase at 10.0 s, taps are ignored until 10.35 s on the real clock.
    if (Time::realNow() < playableFrom) return;
    SoundManager::Play(soundPlayClick);
    if (!currentController) return;
    if (!HasHealth()) return ShowCrashUp({});
    // The ride starts only once the scroll reports back, and by then an earlier tap may have
    // started it. A change of the game's state sets the garage to None, which is how the second
    // callback knows to stop.
    listController->ScrollToCurrrent([] {
        // A tap on the fading screen must not set up a second ride.
        if (GarageStateManager::State() != GarageState::None) GameStateManager::Init();
    });
}

void PopupGarage::BuySoft() {
    if (!currentItem) return;
    // Ownership is tested before the payment, so a second tap on a bought item takes no more cash.
    // The buttons are refreshed even when the payment fails.
    if (!currentItem->isOwner && Checkout::PayCash(currentItem->price)) Deliver(currentItem, currentTab);
    UpdateButtons();
}

void PopupGarage::BuyAds() {
    if (!currentItem) return;
    if (currentItem->isOwner) return UpdateButtons();
    // The player may have selected something else by the time the video reports.
    Checkout::RequestVideo(*this, *currentItem, [this, item = currentItem, kind = currentTab] {
        // A video that does not complete the price still counts, and the refresh moves the caption
        // on, for example from "WATCH 1/3" to "WATCH 2/3".
        if (Checkout::CountVideo(*item)) Deliver(item, kind);
        UpdateButtons();
    });
}

void PopupGarage::Deliver(const std::shared_ptr<ItemData>& item, TabType kind) {
    listController->SetOwner(item, kind);
    SoundManager::Play(soundPurchase);
    playableFrom = Time::realNow() + PauseAfterPurchase;
}

}  // namespace Game
