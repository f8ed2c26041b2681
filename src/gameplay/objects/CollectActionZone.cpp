#include "gameplay/objects/CollectActionZone.h"

#include "bike/control/GameplayUtilities.h"
#include "core/state/GameStateManager.h"
#include "hud/dashboard/UIProcessBar.h"

namespace Game {

void CollectActionZone::DoContact(ICharacterController& bike) {
    if (countdownRoutine.IsRunning()) return;
    controller = bike;
    countdownRoutine = StartRoutine(Countdown());
}

Routine CollectActionZone::Countdown() {
    for (float left = timeAccept; left > 0.f && controller;) {
        left = std::max(left - Time::delta(), 0.f);
        if (showLoading) {
            UIProcessBar::Show(prefixLoadingText + " " + FormatNumber(left, "F1"));
            UIProcessBar::Update(1.f - left / timeAccept);
        }
        co_await NextFrame();
    }
    UIProcessBar::Hide();
    if (controller) DoAction(*controller);
}

void CollectActionZone::OnTriggerExit(Collider& other) {
    Ref<ICharacterController> leaving;
    if (!countdownRoutine.IsRunning() || !GameplayUtilities::IsController(other, leaving) || leaving != controller)
        return;
    OnExit(*controller);
    countdownRoutine.Stop();
    UIProcessBar::Hide();
}

void CollectActionZone::OnDisable() {
    countdownRoutine.Stop();
    UIProcessBar::Hide();
}

void GaragePoint::DoAction(ICharacterController&) {
    GameStateManager::Main();
}

}  // namespace Game
