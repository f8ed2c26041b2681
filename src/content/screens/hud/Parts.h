#pragma once

#include "content/screens/Widgets.h"

namespace Content {

// The parts of the HUD. Unless said otherwise, `parent` is the screen less the banner.

/// The buttons that the dashboard shows and hides, and the input controller wires.
struct SituationButtons {
    Button& repair;
    Button& skip;
};

inline constexpr float MinimapSize = 264.f;
inline constexpr float DialSize = 290.f;

void AddMinimap(Parent parent);
SituationButtons AddDashboard(Parent parent);
/// The click buttons, and what the device needs to ride: on-screen controls, or a nitro button and a list of the keys.
void AddRideControls(Parent parent, const SituationButtons& situation, UIAnim& settings);
/// Stunt notices, the mission's clock, the collect toast, the countdown and the zone bar.
void AddNotifications(Parent parent);
void AddMissionRequest(Parent parent);
void AddMissionReward(Parent parent);
/// `parent` is the whole screen.
void AddEndOfRun(Parent parent);

// Ornaments

/// Spokes of light that turn slowly.
RectTransform& AddRays(Parent parent, const Place& place, Color color);
/// Scraps that fall across the whole of `parent`.
RectTransform& AddConfettiRain(Parent parent);
/// Makes a widget swell and shrink for as long as it is shown.
void Pulse(Parent widget, float amount = 0.05f);

}  // namespace Content
