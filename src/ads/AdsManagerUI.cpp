/*
 * Forwards toggle changes and button clicks to `AdsManager::TriggerEvent`, and sets the toggle
 * from the current state on each enable.
 */
#include "ads/AdsManagerUI.h"

#include "ads/AdsManager.h"
#include "engine/ui/Toggle.h"

namespace Base::Ads {

void AdsManagerUI::Awake() {
    if (!toggle) toggle = GetComponent<Toggle>();
    if (!button) button = GetComponent<Button>();
    if (toggle) toggle->onValueChanged.Subscribe(this, [this](bool on) { AdsManager::TriggerEvent(eventName, on); });
    if (button) button->onClick.Subscribe(this, [this] { AdsManager::TriggerEvent(eventName, true); });
}

void AdsManagerUI::OnEnable() {
    if (!toggle) return;
    // Names without a state leave the toggle as it is.
    if (const auto state = AdsManager::SwitchState(eventName)) toggle->setOn(*state);
}

}  // namespace Base::Ads
