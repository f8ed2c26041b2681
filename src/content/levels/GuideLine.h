#pragma once

#include "content/Prelude.h"
#include "gameplay/racing/AIPath.h"

namespace Content {

/// Chevrons on the street ahead of the player, all along a race's path. They also put the route on the minimap.
void AddGuideLine(SceneObject& level, const AIPath& path);
/// The same chevrons for a mission across town, along whatever route the minimap shows.
void AddRouteTrail(SceneObject& level);

}  // namespace Content
