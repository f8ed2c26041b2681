#pragma once

#include "content/city/CityLayout.h"
#include "engine/navigation/Navigation.h"
#include "kits/minimap/Minimap.h"

namespace Content {

/// The agent type of the surface that the guide route switches on and off.
inline constexpr int GuideAgentType = 0;
/// The agent type of the surface that is always on, so that a bike can be put back on the street.
inline constexpr int RescueAgentType = 2;

/// Adds the root "City": light and sky, ground, buildings, street furniture and ramps, with their
/// colliders and both navigation surfaces.
SceneObject& BuildCity(Scene& scene);

/// The surface of `GuideAgentType` in a scene whose city is built.
Ref<NavSurface> CityGuideSurface(Scene& scene);

/// Streets, pavements and open ground, without what stands on them. Baked at the first call and then kept.
const std::shared_ptr<NavMesh>& CityNavMesh();

/// The picture is painted when it is first drawn.
const MinimapProfile& CityMinimap();

}  // namespace Content
