/*
 * Shows speed lines that thicken as the bike gets faster. When the game becomes ready, the object
 * is switched on for the player's bike, with the main camera as a target, and off for others.
 */
#include "bike/effects/HyperSpeedLookAt.h"

#include "bike/control/BikeControlConnecter.h"
#include "bike/stats/VehicleStatsComponent.h"
#include "core/state/GameStateManager.h"
#include "engine/animation/Constraints.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

namespace Game {

void HyperSpeedLookAt::Awake() {
    GameStateManager::OnGameStateChanged.Subscribe(this, [this](GameState current, GameState, Payload) {
        if (current == GameState::Ready) SetActive(playerController && playerController->vehicleStats->isPlayer);
    });
}

void HyperSpeedLookAt::SetActive(bool active) {
    if (!active) return object().SetActive(false);
    if (!particle || !lookAtConstraint) return;
    object().SetActive(true);
    if (const auto camera = Camera::main()) lookAtConstraint->sources.at(1) = {camera->transform(), 0.25f};
}

void HyperSpeedLookAt::setSpeed(float value) {
    _speed = value;
    // With the defaults, 190 km/h lies halfway between 130 and 250, which gives 10 lines a second
    // and 2 a metre.
    particle->rateOverTime = GetRateBySpeed(maxRateOverLifeTime, value);
    particle->rateOverDistance = GetRateBySpeed(maxRateOverByDistance, value);
}

}  // namespace Game
