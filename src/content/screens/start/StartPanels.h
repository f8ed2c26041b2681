#pragma once

// The questions of start-up. Each adds its own canvas, above the loading screen, under the component that it serves.

#include "content/Prelude.h"

namespace Game {
class AdsSplash;
class InAppUpdate;
class UMP;
}  // namespace Game

namespace Content {

void BuildTrackingPanel(UMP& consent);
void BuildUpdatePanel(InAppUpdate& update);
/// Where the medium rectangle stands beside the age gate: density units from the middle of the screen, y up.
inline constexpr Vec2 AgeGateAdOffset{220.f, 34.f};
/// It takes the left half of the screen, level with the medium rectangle on the right.
void BuildAgeGate(AdsSplash& splash);

}  // namespace Content
