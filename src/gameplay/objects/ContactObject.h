#pragma once

// Triggers that act on a bike which rides through them.

#include "bike/control/ICharacterController.h"

namespace Engine {
class ParticleSystem;
}

namespace Game {

enum class ContactTarget { Player = 0, Bot = 1, All = 2 };

class ContactObject : public Component {
public:
    ContactTarget target = ContactTarget::Player;

    virtual void DoContact(ICharacterController&) {}

protected:
    /// The bike behind the collider, when `target` lets it in.
    virtual Ref<ICharacterController> ContactBike(const Collider& other) const;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// Becomes the place, and the heading, that the bike returns to.
class SafePoint : public ContactObject {
public:
    Vec3 offset;                    ///< metres, in world axes
    Ref<SceneObject> renderObject;  ///< optional; hides for two seconds behind the player

    void DoContact(ICharacterController& controller) override;

protected:
    void OnEnable() override;
};

/// A safe point in a chain, each of which reveals the next to the player.
class CheckPoint : public SafePoint {
public:
    Ref<CheckPoint> activeNextPoint;
    ActionList OnContact;

    void DoContact(ICharacterController& controller) override;

private:
    void OnEnable() override;
};

class ItemCash : public ContactObject {
public:
    int amount = 10;
    std::string sound;  ///< optional

    void DoContact(ICharacterController& controller) override;
};

/// A short push.
class ItemNitro : public ContactObject {
public:
    float duration = 0.5f;          ///< seconds
    float force = 10.f;             ///< m/s²
    Ref<ParticleSystem> collectFx;  ///< optional; outside this object, which hides
    float reActiveTime = 0.f;       ///< seconds of real time until it is back; 0 for never

    void DoContact(ICharacterController& controller) override;
};

/// Sends the bike back to its safe point. A crashed bike goes back when its thrown rider falls in: the rider is what
/// the player watches, and the bike's hidden body has no collider that a zone could meet.
class TeleportZone : public ContactObject {
public:
    void DoContact(ICharacterController& controller) override { controller.DoTeleport(); }

protected:
    Ref<ICharacterController> ContactBike(const Collider& other) const override;
};

}  // namespace Game
