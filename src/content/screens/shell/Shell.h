#pragma once

// The panels of the main scene, which serve the garage and the ride alike.

#include "content/screens/Widgets.h"

namespace Content {

/// The options panel's controls, for the managers that bind them.
struct OptionControls {
    Slider& sound;
    Slider& music;
    Toggle& vibration;
    Text& tier;
    Button& lowerTier;
    Button& higherTier;
    Button& automaticTier;
};

OptionControls BuildOptions(Parent parent);
/// Cash and tokens in the top right corner, with the coins that fly to them.
void BuildWallet(Parent parent, Camera& interfaceCamera);
/// Canvas units from the top edge to the shared notice: below a mission's clock while that is up.
float NoticeTop(GameState state, const Payload& run);
void BuildToast(Parent parent);
void BuildMessageBox(Parent parent);
void BuildRateUs(Parent parent);
void BuildFeedback(Parent parent);
void BuildDeveloperPanel(Parent parent);

}  // namespace Content
