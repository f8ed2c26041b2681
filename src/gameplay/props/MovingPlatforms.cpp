/*
 * Drives platforms between two places by tweens that trigger events start. One kind picks its goal
 * anew at each stay event. The other counts down a wait, takes the rider along as a child, and
 * returns when he leaves or his collider goes.
 */
#include "gameplay/props/MovingPlatforms.h"

#include "gameplay/props/ColliderTags.h"

namespace Game {

bool MovingPlatform::InsideCol(Collider& entering, Collider& platform) {
    const Bounds inner = entering.bounds(), outer = platform.bounds();
    // ClosestPoint hands back a point unchanged only when the box contains it, and a box that
    // contains both extreme corners contains all between them.
    return outer.ClosestPoint(inner.min) == inner.min && outer.ClosestPoint(inner.max) == inner.max;
}

void MovingPlatform::Travel(Ref<RigidBody> body, const Transform& goal) {
    // The former tween has to end first, or two would pull the body towards different goals.
    move.Kill();
    const float distance = Distance((moveTransform ? *moveTransform : transform()).position(), goal.position());
    const auto get = [body] { return body->position(); };
    const auto set = [body](Vec3 position) { body->MovePosition(position); };
    // The time grows with the distance left, so the speed is the same from any place: 3 m at a
    // scale of 2 takes 6 seconds.
    move = Tween::To<Vec3>(body, get, set, goal.position(), distance * moveTimeScale);
    move.SetEase(Ease::Linear).SetClock(Clock::Fixed).SetOwner(this);
}

void PlatformMoveRig::Awake() {
    if (!moveRig) moveRig = GetComponent<RigidBody>();
    if (!boundCollider) boundCollider = GetComponent<BoxCollider>();
}

void PlatformMoveRig::OnTriggerStay(Collider& other) {
    if (IsTagged(other, tagCollider)) Travel(moveRig, InsideCol(other, *boundCollider) ? *endPosition : *startPosition);
}

void PlatformMoveTrigger::Awake() {
    if (!boxCollider) boxCollider = GetComponent<BoxCollider>();
    staytimeLeft = stayTime;
}

void PlatformMoveTrigger::OnTriggerStay(Collider& other) {
    if (other.object().tag != tagCollider) return;
    // Hanging over the edge starts the wait afresh, so only an unbroken stay counts.
    if (isMoving || !InsideCol(other, *boxCollider)) {
        staytimeLeft = stayTime;
    } else if (staytimeLeft >= 0.f) {
        staytimeLeft -= Time::delta();
    } else {
        isMoving = true;
        currentCollider = other;
        carried = other.attachedBody();
        carried->transform().SetParent(platformRB->transform());
        carried->setVelocity({});
        Travel(platformRB, *endPosition);
    }
}

void PlatformMoveTrigger::OnTriggerExit(Collider& other) {
    if (other.object().tag == tagCollider) Return();
}

/// A bike that crashes on the platform hides its colliders, and so is never seen to leave.
void PlatformMoveTrigger::FixedUpdate() {
    if (isMoving && !(currentCollider && currentCollider->activeAndEnabled())) Return();
}

void PlatformMoveTrigger::Return() {
    // An exit before the ride has begun comes here too; there is then no rider to release.
    isMoving = false;
    staytimeLeft = stayTime;
    ReleaseRider();
    Travel(platformRB, *startPosition);
}

void PlatformMoveTrigger::ReleaseRider() {
    // Emptying `carried` first makes a second call harmless, since both Return and OnDestroy come
    // here.
    if (const Ref<RigidBody> rider = std::exchange(carried, {})) rider->transform().SetParent({});
}

}  // namespace Game
