#pragma once

#include "content/city/scenery/Scenery.h"

namespace Content::City {

enum class Tree { Round, Blossom, Autumn, Poplar, Pine, Palm };

/// What stands on a pavement. Its place faces along the street, which lies to its left.
enum class Fixture { Lamp, Lantern, Signal, Bench, Bin, Hydrant, Planter, Parasol, Floodlight, Banner, Shelter };

/// Turned, sized and tinted at random. Its trunk is solid.
void AddTree(Scenery& scenery, Tree tree, Vec3 position, float scale = 1.f, Tier tier = Tier::Furniture);
/// Tries `count` random points of a plot, and plants a tree at each that `accept` passes and that has room.
void ScatterTrees(Scenery& scenery, const Plot& plot, int count, std::span<const Tree> kinds,
                  const std::function<bool(Vec3)>& accept);

/// Posts are solid; the small things are not, so that a pavement can be ridden.
void AddFixture(Scenery& scenery, Fixture fixture, const Place& place, Color tint = {});

/// A sagging string of small flags.
void AddBunting(Scenery& scenery, Vec3 from, Vec3 to);

/// A picture twice as wide as high, on legs, read from both sides along the place's forward axis.
void AddBillboard(Scenery& scenery, Surface picture, const Place& place, float width, float legs);

}  // namespace Content::City
