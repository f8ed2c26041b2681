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
/// `settings` is the ride's settings popup, which the speed dial gives way to.
SituationButtons AddDashboard(Parent parent, UIAnim& settings);
/// The click buttons, and what the device needs to ride: on-screen controls, or a nitro button and a list of the keys.
/// They give way to `settings`, which opens from one of them.
void AddRideControls(Parent parent, const SituationButtons& situation, UIAnim& settings);
/// Stunt notices, the mission's clock, the collect toast, the countdown and the zone bar.
void AddNotifications(Parent parent);
/// Each returns the card's fade.
UIAnim& AddMissionRequest(Parent parent);
UIAnim& AddMissionReward(Parent parent);
/// `parent` is the whole screen.
void AddEndOfRun(Parent parent);

// Help for a newcomer

/// Keeps `goal`, and the `icon` on a badge if there is one, on the kind of mission that is on offer or about to start.
void ShowBriefing(Text& goal, Ref<Image> icon = {});
/// Points to the missions and the garage for the first seconds of a ride.
CanvasGroup& AddWelcome(Parent parent);
/// What each marker of the minimap stands for.
void AddMapLegend(Parent parent, const Place& place);
/// What each of the round buttons under the wallet does.
void AddButtonLegend(Parent parent, const Place& place);

struct KeyUse {
    const char* key;
    const char* meaning;
};

/// Key caps with their meanings, row by row. A column takes 232 canvas units.
void AddKeyTable(Parent parent, const Place& place, std::initializer_list<KeyUse> keys, int columns = 3);

// Ornaments

/// Spokes of light that turn slowly.
RectTransform& AddRays(Parent parent, const Place& place, Color color);
/// Scraps that fall across the whole of `parent`.
RectTransform& AddConfettiRain(Parent parent);
/// Makes a widget swell and shrink for as long as it is shown.
void Pulse(Parent widget, float amount = 0.05f);

}  // namespace Content
