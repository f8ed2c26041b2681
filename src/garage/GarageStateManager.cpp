/*
 * Keeps the garage's current and previous state in one shared instance and announces each change
 * through a static event, which screens follow and toggles trigger.
 */
#include "garage/GarageStateManager.h"

#include "core/state/GameStateManager.h"
#include "engine/ui/Toggle.h"

namespace Game {

void GarageStateManager::Awake() {
    instance = this;
    GameStateManager::OnGameStateChanged.Subscribe(this, [](auto&&...) { SetState(GarageState::None); });
}

void GarageStateManager::SetState(GarageState state) {
    // Asking for the state already held raises nothing, so listeners see real changes only.
    if (!instance || instance->current == state) return;
    // Both fields are updated before the event, so a listener can read the new state or request
    // another.
    instance->last = std::exchange(instance->current, state);
    OnStateChanged.Raise(state, instance->last);
}

bool GarageStateManager::IsCustomising() {
    return State() != GarageState::None && State() != GarageState::Free && State() != GarageState::Upgrade;
}

void GarageManagerSetStateByToggle::Awake() {
    GetComponent<Toggle>()->onValueChanged.Subscribe(this, [this](bool isOn) {
        if (isOn) GarageStateManager::SetState(state);
    });
}

bool TabButton::isOn() const {
    if (checkMask) checkMask->SetActive(on);
    return on;
}

void TabButton::setIsOn(bool value) {
    if (std::exchange(on, value) != value && checkMask) checkMask->SetActive(on);
}

}  // namespace Game
