/*
 * Writes the table of which physics layers meet. Every pair, including a layer with itself, is
 * first switched off, so that only the listed pairs remain on whatever was set before.
 */
#include "core/Layers.h"

#include <utility>

namespace Game::Layers {

void Install() {
    // Each pair is listed once, in the row of its earlier layer.
    constexpr std::pair<Layer, Engine::LayerMask> meetings[] = {
        {Scenery, Mask(Scenery, Bike, BikeShell, Wreck, Ragdoll, Dummy, Traffic, Prop, Debris)},
        {Bike, Mask(Bike, BikeShell, Traffic, Prop, Trigger, ParkingZone)},
        {BikeShell, Mask(BikeShell, Traffic, Prop)},
        {BikeSensor, Mask(PlatformZone)},
        {NearMiss, Mask(Traffic)},
        {Ragdoll, Mask(Traffic, Prop, Trigger)},
        {Dummy, Mask(Dummy, Traffic, Prop)},
        {Traffic, Mask(Traffic, Prop)},
        {Prop, Mask(Prop)},
        {Trigger, Mask(Trigger)},
    };

    for (int first = 0; first < Count; ++first)
        for (int second = first; second < Count; ++second) Engine::Physics::SetLayersMeet(first, second, false);
    // The inner loop starts at the row's own layer, so a partner with a lower number is ignored:
    // Bike in the row of Traffic would do nothing. Such a pair belongs in the row of Bike.
    for (const auto& [first, others] : meetings)
        for (int second = first; second < Count; ++second)
            if (others & Mask(second)) Engine::Physics::SetLayersMeet(first, second, true);
}

}  // namespace Game::Layers
