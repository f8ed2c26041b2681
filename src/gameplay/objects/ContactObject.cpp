/*
 * Passes a trigger contact on to an object's action once a matching bike has been found.
 * OnTriggerEnter asks ContactBike, which filters by target, and calls DoContact only when it
 * returns a bike. Subclasses change either half: most replace the action, while TeleportZone
 * widens the search to thrown riders.
 */
#include "gameplay/objects/ContactObject.h"

#include "bike/control/BikeControlConnecter.h"
#include "bike/control/GameplayUtilities.h"
#include "bike/effects/VFXManager.h"
#include "core/audio/SoundManager.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/run/GameplayController.h"

namespace Game {
namespace {

constexpr float MarkerHideTime = 2.f;  ///< seconds
constexpr int CoinsInABurst = 5;

/// Shows the object again after `seconds` of real time, if it is still there.
void HideFor(Ref<SceneObject> hidden, float seconds) {
    hidden->SetActive(false);
    // With 0 seconds no call is scheduled, and the object stays hidden.
    if (seconds > 0.f) Tween::Call(hidden, seconds, [hidden] { hidden->SetActive(true); });
}

}  // namespace

Ref<ICharacterController> ContactObject::ContactBike(const Collider& other) const {
    // Stays empty when the lookup finds no match, which the caller takes as no contact.
    Ref<ICharacterController> bike;
    switch (target) {
        case ContactTarget::Player: GameplayUtilities::IsPlayer(other, bike); break;
        case ContactTarget::Bot: GameplayUtilities::IsBot(other, bike); break;
        case ContactTarget::All: GameplayUtilities::IsController(other, bike); break;
    }
    return bike;
}

void ContactObject::OnTriggerEnter(Collider& other) {
    if (const Ref<ICharacterController> bike = ContactBike(other)) DoContact(*bike);
}

void SafePoint::OnEnable() {
    if (renderObject) renderObject->SetActive(true);
}

void SafePoint::DoContact(ICharacterController& controller) {
    controller.SetTeleportPoint(transform().position() + offset, transform().rotation());
    // Bots that the target lets in also get their return point here, but they leave the marker
    // showing for the player.
    if (renderObject && controller.vehicleStats->isPlayer) HideFor(renderObject, MarkerHideTime);
}

void CheckPoint::OnEnable() {
    // Showing a point runs this for it and hides the one after, so the chain opens one link at a
    // time.
    if (activeNextPoint) activeNextPoint->object().SetActive(false);
}

void CheckPoint::DoContact(ICharacterController& controller) {
    SafePoint::DoContact(controller);
    // A bot may move its own return point, but it must not open the next point or raise the event
    // for the player.
    if (!controller.vehicleStats->isPlayer) return;
    if (activeNextPoint) activeNextPoint->object().SetActive(true);
    OnContact.Raise();
}

Ref<ICharacterController> TeleportZone::ContactBike(const Collider& other) const {
    // A bike met directly needs no crash; the rider is looked at only when this finds nothing.
    if (Ref<ICharacterController> ridden = ContactObject::ContactBike(other)) return ridden;
    Ref<ICharacterController> crashed;
    if (!GameplayUtilities::IsThrownRider(other, crashed) || !crashed->vehicleStats->isCrash) return {};
    const bool admitted =
        target == ContactTarget::All || (target == ContactTarget::Player) == crashed->vehicleStats->isPlayer;
    return admitted ? crashed : nullptr;
}

void ItemCash::DoContact(ICharacterController&) {
    GameplayController::AddSoft(amount);
    // The burst has the same number of coins whatever the amount.
    VFXManager::CashCollect(transform().position(), CoinsInABurst);
    SoundManager::Play(sound);
    // Hidden at once: a frame may hold more physics steps.
    object().SetActive(false);
    Destroy(object());
}

void ItemNitro::DoContact(ICharacterController& controller) {
    // A controller of another type gets no push, yet the item is still used up.
    if (auto* bike = dynamic_cast<BikeControlConnecter*>(&controller)) bike->ActiveSoftBooster(duration, force);
    HideFor(object(), reActiveTime);
    if (collectFx) collectFx->Play();
}

}  // namespace Game
