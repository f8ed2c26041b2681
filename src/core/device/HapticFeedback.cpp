/*
 * Gates vibrations behind a stored setting and keeps a toggle in step with it. The setting is read
 * on first use and cached in a static shared by all callers.
 */
#include "core/device/HapticFeedback.h"

#include "core/device/HapticControllers.h"
#include "data/DataManager.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Toggle.h"

namespace Base {
namespace {

constexpr char SettingKey[] = "HapticFeedback";

}  // namespace

void HapticFeedback::PlayImpact(ImpactStyle style) {
    if (IsOn() > 0) AndroidHapticController::PlayImpact(style);
}

int HapticFeedback::IsOn() {
    const auto& config = Game::DataManager::GameConfig;
    // Without a settings record the default is 1, and the value read stays cached even if a record
    // arrives later.
    if (isOn == -1) isOn = Preferences::GetInt(SettingKey, config ? config->settingHapticFeedback : 1);
    return isOn;
}

void HapticFeedback::SetIsOn(int value) {
    if (value == isOn) return;
    isOn = value;
    Preferences::SetInt(SettingKey, value);
    Preferences::Save();
}

void HapticFeedback::CheckIsOn() {
    if (!instance || !instance->hapticToggle) return;
    instance->ShowSetting();
    Event<bool>& switched = instance->hapticToggle->onValueChanged;
    // Removing the old handler first keeps repeated calls from binding it twice.
    switched.Unsubscribe(instance);
    switched.Subscribe(instance, [](bool on) {
        // Stored before the impact, so switching on is felt and switching off is silent.
        SetIsOn(on);
        PlayImpact(ImpactStyle::Light);
    });
}

void HapticFeedback::Awake() {
    instance = this;
    CheckIsOn();
}

void HapticFeedback::OnEnable() {
    ShowSetting();
}

void HapticFeedback::ShowSetting() {
    if (hapticToggle) hapticToggle->SetWithoutNotify(IsOn() > 0);
}

}  // namespace Base
