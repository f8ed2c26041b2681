/*
 * Keeps a flag for each of three lamp groups and switches a group only when its flag changes. The
 * controller's trigger toggles front and back, and a change of the front is announced back through
 * the controller. Init has to come first, as it brings flags and lamps into line and makes that
 * link.
 */
#include "bike/effects/BikeLights.h"

#include "bike/control/BikeControlConnecter.h"

namespace Game {
namespace {

void Switch(const std::vector<Ref<SceneObject>>& lamps, bool on) {
    for (const Ref<SceneObject>& lamp : lamps) lamp->SetActive(on);
}

}  // namespace

void BikeLights::Init(BikeControlConnecter& owner) {
    connecter = owner;
    _frontState = _backState = _brakeState = false;
    // Switched directly, because the setters would skip lamps that are lit while their flag is
    // already false.
    Switch(FrontLights, false);
    Switch(BackLights, false);
    Switch(brakeLight, false);
    owner.headLightInputTrigger.Subscribe(owner, [this](bool withBrakeLight) { LightTrigger(withBrakeLight); });
    owner.headLightStateChanged.Raise(false);
}

void BikeLights::LightTrigger(bool containBrakeLightValue) {
    setFrontState(!_frontState);
    setBackState(!_backState);
    // The front flag has flipped by now, so if the head light was off, the brake light goes on.
    if (containBrakeLightValue) setBrakeState(_frontState);
}

void BikeLights::setFrontState(bool on) {
    if (std::exchange(_frontState, on) == on) return;
    Switch(FrontLights, on);
    if (connecter) connecter->headLightStateChanged.Raise(on);
}

void BikeLights::setBackState(bool on) {
    if (std::exchange(_backState, on) != on) Switch(BackLights, on);
}

void BikeLights::setBrakeState(bool on) {
    if (std::exchange(_brakeState, on) != on) Switch(brakeLight, on);
}

}  // namespace Game
