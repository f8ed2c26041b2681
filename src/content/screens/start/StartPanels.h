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
/// It takes the left half of the screen, and leaves the right to the medium rectangle.
void BuildAgeGate(AdsSplash& splash);

}  // namespace Content
