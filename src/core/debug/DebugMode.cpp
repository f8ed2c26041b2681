/*
 * Keeps a stored developer switch and the panel of controls that goes with it. Taps on the version
 * label raise a counter in the live panel, and the counter writes the switch through SetIsOn. Each
 * write is saved and then announced through OnChanged, which the listener components turn into
 * action lists. The switch itself is static and can be read without a panel, while the counter and
 * the toggles need one.
 */
#include "core/debug/DebugMode.h"

#include "core/ui/UIToast.h"
#include "data/DataManager.h"
#include "engine/host/App.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Ui.h"
#include "gameplay/run/GameplayController.h"
#include "gameplay/run/Player.h"

namespace Base {
namespace {

using Game::DataManager;
using Game::GameplayController;

constexpr char SwitchKey[] = "DebugModeIsOn";
constexpr int TapsToSwitchOn = 10;

}  // namespace

bool DebugMode::IsOn() {
    if (isOn == -1) isOn = Preferences::GetInt(SwitchKey);
    return isOn == 1;
}

void DebugMode::SetIsOn(bool value) {
    // Clearing the taps here lets the next ten switch the mode on again.
    if (!value && instance) instance->count = 0;
    isOn = value;
    Preferences::SetInt(SwitchKey, isOn);
    Preferences::Save();
    Log::Info("Debug mode is {}", value ? "ON" : "OFF");
    OnChanged.Raise(value);
}

int DebugMode::Count() {
    return instance ? instance->count : 0;
}

void DebugMode::SetCount(int value) {
    if (!instance) return;
    instance->count = value;
    if (value < TapsToSwitchOn) return;
    // Taps 1 to 9 have returned above. The tenth writes on and leaves the count at 10; the
    // eleventh passes 11, which writes off and resets the count to 0 through SetIsOn.
    SetIsOn(value == TapsToSwitchOn);
    if (IsOn()) UIToast::ShowNotice("Debug mode is ON");
}

bool DebugMode::IsAutoPlay() {
    return instance && instance->autoPlayToggle && instance->autoPlayToggle->isOn();
}

bool DebugMode::IsSlowMotion() {
    return instance && instance->slowMotionToggle && instance->slowMotionToggle->isOn();
}

void DebugMode::ShowHideButtons(std::string_view buttonName, bool active) {
    // The panel needs at least one child, and only that child's direct children are switched.
    const Transform& content = transform().child(0);
    if (const auto backdrop = content.object().GetComponent<Image>()) backdrop->color.a = active ? 0.1f : 0.f;
    for (const Transform* control : content.children())
        if (control->object().name != buttonName) control->object().SetActive(active);
}

void DebugMode::Awake() {
    instance = this;
}

void DebugMode::Start() {
    // Listeners subscribe in Awake, so those awake by now learn the stored state from this
    // announcement.
    OnChanged.Raise(IsOn());
    if (slowMotionToggle)
        slowMotionToggle->onValueChanged.Subscribe(this, [this](bool on) { Time::setScale(on ? slowMotion : 1.f); });
    if (showHideToggle)
        showHideToggle->onValueChanged.Subscribe(this,
                                                 [this](bool on) { ShowHideButtons(showHideToggle->name(), on); });
    if (Nitro99) {
        Nitro99->onClick.Subscribe(this, [] {
            int& stock = DataManager::UserData->nitro;
            stock = SaturatingSum(stock, 99);
        });
    }
    // At once and for nothing: the rider's bike, where a ride is on; elsewhere there is no bike to repair.
    if (RepairCar) {
        RepairCar->onClick.Subscribe(this, [] {
            const Ref<GameplayController> ride = GameplayController::instance;
            if (!ride || !ride->player) return;
            ride->player->RepairBike();
            Log::Info("Repair Bike");
        });
    }
}

void DebugModeListenner::Awake() {
    DebugMode::OnChanged.Subscribe(this, [this](bool on) { (on ? debugIsOn : debugIsOff).Raise(); });
}

void VersionInfo::setText(std::string value) {
    if (!version) version = GetComponent<Text>();
    if (version) version->setText(value);
}

void VersionInfo::Awake() {
    // The text contains the bundle version from the data, so it is written in Start and again
    // after loading. Subscribing before the return below keeps this working for a label without a
    // button.
    DataManager::OnLoaded.Subscribe(this, &VersionInfo::UpdateVersionInfo);
    if (!button) button = GetComponent<Button>();
    if (!button) return;
    button->onClick.Subscribe(this, [] {
        DebugMode::SetCount(DebugMode::Count() + 1);
        // The count is read again, so the eleventh tap logs 0.
        Log::Info("VersionInfo {} click", DebugMode::Count());
    });
}

void VersionInfo::Start() {
    UpdateVersionInfo();
}

void VersionInfo::UpdateVersionInfo() {
    if (version) setText(fmt::format("VERSION {} [{}]", App::version, DataManager::BundleVersion()));
}

}  // namespace Base
