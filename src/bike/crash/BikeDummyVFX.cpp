/*
 * Breaks up the riderless bike and shows how worn it is. The health fraction sets smoke and rust,
 * and at zero it also starts the detaching, which turns the listed parts into bodies outside the
 * bike's hierarchy. The controller remembers these parts, because once unparented they no longer
 * go away with the bike.
 */
#include "bike/crash/BikeDummyVFX.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"

namespace Game {
namespace {

constexpr float BlastRadius = 10.f;  ///< metres

}  // namespace

void DetachController::DetachAll(float force) {
    for (const Ref<Collider>& item : detachItems)
        if (item) DetachItem(*item, transform().position(), force);
}

void DetachController::DetachItem(Collider& item, Vec3 center, float force) {
    SceneObject& part = item.object();
    // A collider finds its body when it is enabled.
    part.SetActive(false);
    part.transform().SetParent({});
    Ref<RigidBody> body = part.GetComponent<RigidBody>();
    if (!body) {
        body = part.AddComponent<RigidBody>();
        body->mass = defaultItemMass;
        body->angularDrag = 0.8f;
        body->continuous = body->interpolate = true;
    }
    part.SetActive(true);
    if (force > 0.f) body->AddExplosionForce(force, center, BlastRadius);
    detached.push_back(part);
}

void DetachController::OnDestroy() {
    for (const Ref<SceneObject>& part : detached) Destroy(part);
}

void BikeDummyVFX::SetHP(float fraction) {
    EngineHealthParticles->rateOverTime = emissionByHPCurve.Evaluate(fraction) * float(maxEmission);
    ShowRust(1.f - fraction);
    // Zero force leaves out the blast, since the code that throws the dummy sets the velocity of
    // the loose parts itself.
    if (fraction <= 0.f && detachController) detachController->DetachAll(0.f);
}

}  // namespace Game
