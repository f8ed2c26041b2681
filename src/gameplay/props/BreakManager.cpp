/*
 * Swaps a whole object for its pieces and throws them apart. `Break` starts a routine that hides
 * the whole, launches the pieces one after another and, with `autoHide` set, puts them back
 * hidden. The pieces' `isBreaking` flags keep a second break from starting until a reset has
 * cleared them, which also happens on enabling.
 */
#include "gameplay/props/BreakManager.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace Game {

bool BreakObj::FindBody() {
    if (!rigid) rigid = GetComponent<RigidBody>();
    return bool(rigid);
}

void BreakObj::Reset(bool active) {
    if (!FindBody()) return;
    isBreaking = false;
    rigid->useGravity = false;
    rigid->setKinematic(true);
    rigid->setCenterOfMass({});
    transform().SetLocalPose(defaultLocalPosition, Euler(defaultLocalRotation));
    object().SetActive(active);
}

Routine BreakObj::AddExplosionForce(Vec3 positionForce, BreakSettings settings) {
    if (!FindBody() || isBreaking) co_return;
    rigid->setKinematic(false);
    rigid->useGravity = settings.useGravity;
    rigid->mass = settings.rigidbodyMass;
    rigid->interpolate = true;
    // A zero vector stands for the piece's own position.
    const Vec3 center = positionForce == Vec3{} ? transform().position() : positionForce;
    rigid->AddExplosionForce(settings.explosionForce, center, settings.explosionRadius);
    isBreaking = true;
    co_await EndOfFrame();
}

void BreakManager::Awake() {
    if (breakObjs.empty()) breakObjs = GetComponentsInChildren<BreakObj>();
}

void BreakManager::OnEnable() {
    // A break still running would go on to throw or hide pieces after the reset.
    StopAllRoutines();
    Reset(false);
}

void BreakManager::Break() {
    // Hands over a copy of the settings, so a later change to them does not reach a break under
    // way.
    StartRoutine(DOBreak(*this));
}

void BreakManager::Break(BreakSettings settings) {
    static_cast<BreakSettings&>(*this) = settings;
    Break();
}

Routine BreakManager::DOBreak(BreakSettings settings) {
    const auto isThrown = [](const Ref<BreakObj>& piece) { return piece->isBreaking; };
    if (breakObjs.empty() || std::ranges::any_of(breakObjs, isThrown)) co_return;
    if (hideVitural) hideVitural->SetActive(false);

    for (const Ref<BreakObj>& piece : breakObjs) {
        piece->object().SetActive(true);
        // Drawn anew for each piece: an offset of 2 metres becomes 2 to 2.2, so the centres differ
        // a little.
        const Vec3 offset = transform().TransformDirection(extraPosForce) * Random.Range(1.f, 1.1f);
        co_await piece->AddExplosionForce(transform().position() + offset, settings);
    }
    // Without a hiding time the pieces stay out, still flagged, so no new break starts before a
    // reset.
    if (settings.autoHide <= 0.f) co_return;

    co_await Seconds(settings.autoHide);
    for (const Ref<BreakObj>& piece : breakObjs) {
        // The whole stays hidden here; the manager's own `Reset(false)` shows it.
        piece->Reset(false);
        co_await NextFrame();
    }
}

void BreakManager::Reset(bool active) {
    if (hideVitural) hideVitural->SetActive(!active);
    for (const Ref<BreakObj>& piece : breakObjs) piece->Reset(active);
}

void BreakManager::AddComponentToChildren() {
    // Emptied first, so running this again does not list a piece twice. The children's present
    // pose becomes the one that `Reset` restores.
    breakObjs.clear();
    for (const Transform* child : transform().children()) {
        SceneObject& part = child->object();
        part.SetActive(false);
        BreakObj& piece = part.GetOrAddComponent<BreakObj>();
        piece.rigid = part.GetOrAddComponent<RigidBody>();
        piece.defaultLocalPosition = child->localPosition();
        piece.defaultLocalRotation = child->localEulerAngles();
        // A mesh has to be convex to collide on a body that physics moves.
        if (const auto shape = part.GetComponent<MeshCollider>()) shape->convex = true;
        breakObjs.push_back(piece);
    }
}

}  // namespace Game
