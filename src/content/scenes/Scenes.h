#pragma once

#include "content/Prelude.h"

namespace Content {

inline constexpr char StartSceneName[] = "Start";
inline constexpr char MainSceneName[] = "Main";
inline constexpr char GarageSceneName[] = "Garage";
inline constexpr char RideSceneName[] = "Ride";

/// The loading screen, and the managers that start-up needs.
void BuildStartScene(Scene& scene);
/// The managers and shared screens that stay beside the garage and the ride.
void BuildMainScene(Scene& scene);
void BuildGarageScene(Scene& scene);
/// One step a frame: the city alone would hold a frame up for long.
std::vector<Scenes::Builder> RideSceneSteps();

}  // namespace Content
