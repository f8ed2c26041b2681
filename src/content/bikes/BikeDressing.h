#pragma once

#include <string_view>

#include "content/Prelude.h"

namespace Content {

struct BikeLayout;

/// Adds to a bike all that it does not need in order to move: cameras, seats, lamps, sounds, effects, its looks and
/// what it takes to crash. `bike` is still asleep, and has its controller, an empty crash component, and its physics
/// with the transforms filled in.
void DressBike(SceneObject& bike, std::string_view bikeId);

/// The templates "Characters/<id>" of riders and passengers.
void RegisterCharacters();

/// A rider held in the pose of a jump, for pictures. `parent` is where the still bike stands.
void AddStillRider(SceneObject& parent, const BikeLayout& layout, std::string_view characterId);

}  // namespace Content
