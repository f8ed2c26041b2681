#pragma once

#include "content/city/scenery/Scenery.h"

namespace Content::City {

// What stands inside a block. Those that can be ridden across add themselves to the navigation mesh.
void BuildStreetFronts(Scenery& scenery, const Streets::Block& block, District district);
void BuildPark(Scenery& scenery, const Streets::Block& block);
void BuildPlaza(Scenery& scenery, const Streets::Block& block);
void BuildMarket(Scenery& scenery, const Streets::Block& block);
void BuildShowground(Scenery& scenery, const Streets::Block& block);
void BuildStuntYard(Scenery& scenery, const Streets::Block& block);

/// The land between the ring and the boundary, with the airstrip, and the hills beyond it.
void BuildOutskirts(Scenery& scenery, const Streets::Block& outside);
/// The quay, the beach and the sea.
void BuildWaterfront(Scenery& scenery);
void BuildRamps(Scenery& scenery);
/// The garage, and a paved circle under each meeting point. Comes first, so that the blocks build round them.
void BuildMeetingPoints(Scenery& scenery);

/// Covers all of a block inside its pavement, as ground that can be ridden on.
void LayOpenGround(Scenery& scenery, const Streets::Block& block, Surface surface, Color color);
/// A stack of shipping containers, 12 m long along the place's forward axis.
void AddContainers(Scenery& scenery, const Place& place, int count);

/// Its place is the middle of its front row, and faces toward its back.
void AddGrandstand(Scenery& scenery, const Place& front, float length);

// The plots that the minimap shows too.
inline constexpr Plot Quay{{205.f, 0.f, -478.f}, {450.f, 84.f}};
inline constexpr Plot Promenade{{-220.f, 0.f, -448.f}, {400.f, 24.f}};
inline constexpr Plot Beach{{-320.f, 0.f, -490.f}, {600.f, 60.f}};
inline constexpr Plot Runway{Airstrip.centre, {50.f, Airstrip.size.y}};
inline constexpr Plot Pond{{-250.f, 0.f, 222.f}, {80.f, 46.f}};

}  // namespace Content::City
