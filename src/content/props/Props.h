#pragma once

// Things to ride into. Each stands on the given position, in its parent's space.

#include "content/models/props/PropModels.h"
#include "gameplay/props/BreakManager.h"

namespace Content {

/// As solid as a wall.
SceneObject& AddFixedProp(SceneObject& parent, Prop prop, Vec3 position, Quat rotation);
/// A rigid body from the start, for a stack that must tumble as a whole. `mass` is kg.
SceneObject& AddLooseProp(SceneObject& parent, Prop prop, Vec3 position, Quat rotation, float scale, float mass);
/// Becomes a rigid body when the player comes near.
SceneObject& AddSleepingProp(SceneObject& parent, Prop prop, Vec3 position, Quat rotation);
/// Props that one zone wakes together; `places` are from `position`.
SceneObject& AddPropGroup(SceneObject& parent, Prop prop, Vec3 position, Quat rotation,
                          const std::vector<Vec3>& places);

/// Stops nothing, and flies to pieces when it is told to.
BreakManager& AddBreakable(SceneObject& parent, Prop prop, Vec3 position, Quat rotation, float scale = 1.f);
/// Lets the player's bike break it, once. That place also becomes the bike's safe point.
void BreakOnContact(BreakManager& breakable);

/// The playthings of the stunt yard, the quay and the market.
void BuildPlayground(SceneObject& root);

}  // namespace Content
