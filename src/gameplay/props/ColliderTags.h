#pragma once

#include "core/Prelude.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace Game {

/// A bike's colliders hang below its body, and only the body says whose bike it is.
inline bool IsTagged(const Collider& collider, std::string_view tag) {
    if (collider.object().tag == tag) return true;
    const Ref<RigidBody> body = collider.attachedBody();
    return body && body->object().tag == tag;
}

}  // namespace Game
