#pragma once

#include <map>

#include "content/city/CityLayout.h"
#include "content/city/scenery/Surfaces.h"
#include "engine/render/StaticBatch.h"

namespace Content::City {

/// How far away a piece of scenery is drawn, and whether it casts a shadow.
enum class Tier {
    Ground,     ///< always; no shadow
    Road,       ///< likewise; as it fills half of the screen, the lowest quality saves its texture
    Patch,      ///< as the ground, and lying on the ground: paths, ponds, aprons
    Marking,    ///< paint on the ground or on a patch; from close by
    Mass,       ///< always: buildings and landmarks
    Woods,      ///< from half-way across the city: trees in the open
    Furniture,  ///< from a few blocks away: trees and lamps
    Detail,     ///< from close by: awnings, benches, what stands on roofs
};

/// A box that stands on its place.
struct Solid {
    Place place;
    Vec3 size;

    /// Clockwise as seen from above.
    Points Footprint() const;
};

/// Gathers all of the city that never moves: what is seen, what is hit, and where one can ride.
class Scenery {
public:
    std::vector<Solid> solids;
    std::vector<Solid> reserved;  ///< open ground that nothing may be built on
    MeshBuilder slopes;           ///< pavements and ramps, to collide with
    MeshBuilder rideable;         ///< what the navigation mesh is baked from
    RandomStream random{2024};
    int lastShop = 0;  ///< the kind of the shop built last

    /// The builder, in world space, for shapes of a tier around a point.
    MeshBuilder& Near(Vec3 point, Tier tier);
    /// A copy of a shared mesh.
    void Put(Tier tier, const std::shared_ptr<Mesh>& mesh, const Place& place, float scale = 1.f, Color tint = {});

    /// A polygon that faces up, with a ground surface laid by the compass.
    void Cover(Tier tier, const Points& outline, Surface surface, Color color);
    /// A band along a line.
    void Band(Tier tier, const Points& line, float width, Surface surface, Color color);

    /// Something to collide with, and to steer round.
    void AddSolid(const Place& place, Vec3 size);
    /// Keeps the navigation mesh off a box.
    void KeepOff(const Solid& area);
    /// Whether a round thing of at most 6 m radius may stand here: clear of the solids, the reserved ground and the
    /// named places.
    bool HasRoom(Vec3 point, float radius) const;

    /// Ends the building.
    void Finish();
    void AddRenderers(SceneObject& parent) const;

private:
    std::map<std::tuple<Tier, int, int>, MeshBuilder> builders;
    StaticBatch batch;
    /// Indices of the solids, filed under each square of the ground that they come near.
    std::map<std::pair<int, int>, std::vector<size_t>> solidsBySquare;
};

/// A plot's corners, or a circle's, clockwise as seen from above.
Points CornersOf(const Plot& plot);
Points Oval(Vec3 centre, Vec2 radii, int sides = 20);

}  // namespace Content::City
