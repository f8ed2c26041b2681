#pragma once

#include "engine/physics/Physics.h"

/// The physics layers of scene objects. Which of them meet is one table, in Layers.cpp.
namespace Game::Layers {

enum Layer : int {
    Scenery,       ///< the default: ground, walls, ramps, platforms, pistons; all that wheels ride on
    Bike,          ///< a bike's main collider: the only one of its colliders that meets `Trigger`
    BikeShell,     ///< a bike's other solid colliders
    BikeSensor,    ///< a bike's "TriggerContact" trigger; meets `PlatformZone` only
    NearMiss,      ///< a bike's near-miss trigger; meets `Traffic` only
    Wreck,         ///< keeps the hidden body of a crashed bike out of the scenery
    Ragdoll,       ///< thrown riders; they pass through each other, bikes and dummies
    Dummy,         ///< the riderless crash bike and its loose parts
    Traffic,       ///< cars, driving or parked
    Prop,          ///< barrels, cones, crates: whatever can be knocked over
    Debris,        ///< pieces of broken props; they only land on the scenery
    Trigger,       ///< pick-ups, zones, checkpoints, wake-up zones of props
    PlatformZone,  ///< the trigger of a platform that carries a bike
    ParkingZone,   ///< the trigger round a parked car; meets `Bike` only
    Count
};

template <class... Each>
constexpr Engine::LayerMask Mask(Each... layers) {
    return ((1u << layers) | ...);
}

inline constexpr Engine::LayerMask drivable = Mask(Scenery);
/// What a rider or a driver steers round or brakes for. A ray does not hit the collider it starts in.
inline constexpr Engine::LayerMask obstacles = Mask(Bike, Traffic, Prop, Dummy);
/// What an explosion pushes and hurts, each bike once.
inline constexpr Engine::LayerMask blastable = Mask(Bike, Ragdoll, Dummy, Traffic, Prop);

/// Hands the table to the physics world. Call it before any scene is built.
void Install();

}  // namespace Game::Layers
