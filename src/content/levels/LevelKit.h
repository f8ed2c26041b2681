#pragma once

// The pieces that every level is put together from. Places are world coordinates on the riding surface, as a level's
// root stands at the origin; a rotation is the way that the rider heads. Sizes are metres.

#include "content/Prelude.h"
#include "gameplay/objects/ContactObject.h"
#include "gameplay/points/MissionDataComponent.h"
#include "gameplay/points/MissionPoints.h"

namespace Game {
class CollectActionZone;
}

namespace Content {

/// Makes `root` a level that starts the player there.
MissionDataComponent& MakeLevel(SceneObject& root, GameMode mode, Vec3 start, Quat heading);

/// A child with a trigger box that stands on its origin.
SceneObject& AddTrigger(SceneObject& parent, std::string name, Vec3 position, Quat rotation, Vec3 size);
/// A child with a trigger ball about its origin.
SceneObject& AddRoundTrigger(SceneObject& parent, std::string name, Vec3 position, float radius);

/// An arch and nothing more.
SceneObject& AddStartGate(SceneObject& parent, Vec3 position, Quat heading, float width);
/// An arch that chimes for the player, and is a dot on the minimap until then. Chain them with `activeNextPoint`.
CheckPoint& AddCheckPoint(SceneObject& parent, Vec3 position, Quat heading, float width);
/// A chequered arch that wins the run.
MissionSummeryPoint& AddFinish(SceneObject& parent, Vec3 position, Quat heading, float width);
/// Unseen; for rivals too.
SafePoint& AddSafePoint(SceneObject& parent, Vec3 position, Quat heading, float width);
/// A thick slab below `top`, which sends any bike that falls into it back to its safe point.
TeleportZone& AddFallZone(SceneObject& parent, Vec3 top, Vec2 size);

ItemCash& AddCash(SceneObject& parent, Vec3 position, int amount = 10);
/// A bottle that gives a short push, and comes back.
ItemNitro& AddNitro(SceneObject& parent, Vec3 position);
SceneObject& AddExplosiveBarrel(SceneObject& parent, Vec3 position);

/// Dresses a zone so that it is seen over the roofs and on the minimap. `icon` is a name in the icon font. Gives the
/// badge that hovers over it.
Transform& AddBeacon(SceneObject& zone, Color color, float radius, const std::string& icon, bool staysOnMinimap);
/// Folds the badge of a stay-in zone, whose ring has that radius, away before the player's bike is in the ring.
void FoldBadgeOnArrival(CollectActionZone& zone, Transform& badge, float ringRadius);

}  // namespace Content
