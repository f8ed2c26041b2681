#pragma once

#include "content/city/scenery/Scenery.h"

namespace Content::City {

/// Where one building stands.
struct Lot {
    Place front;            ///< the middle of its street side, facing into the lot
    float width = 0.f;      ///< metres
    float depth = 0.f;      ///< metres
    bool isCorner = false;  ///< its right side is on a street too

    Solid Box(float height) const {
        return {{front.ToWorld({0.f, 0.f, depth * 0.5f}), front.yaw}, {width, height, depth}};
    }
};

/// A ground plan, clockwise as seen from above, optionally with its corners cut off.
Outline Rectangle(Vec2 centre, Vec2 size, float chamfer = 0.f);
/// Walls round a plan, each with a whole number of quarters of a tile that is about `tile` metres.
void AddWalls(MeshBuilder& m, const Outline& plan, float bottom, float top, Surface surface, Vec2 tile);
/// A flat roof with a cornice of the current tint, which begins at `height`.
void AddFlatRoof(MeshBuilder& m, const Outline& plan, float height);

// Each builds one solid building that fills its lot.
void BuildShophouse(Scenery& scenery, const Lot& lot);
void BuildFlats(Scenery& scenery, const Lot& lot);
void BuildTower(Scenery& scenery, const Lot& lot);
void BuildWarehouse(Scenery& scenery, const Lot& lot);
void BuildCottage(Scenery& scenery, const Lot& lot);
void BuildGarage(Scenery& scenery, const Lot& lot);

}  // namespace Content::City
