#pragma once

#include "content/screens/Widgets.h"

namespace Content {

/// Registers the colour swatches and the level pictures.
void RegisterGaragePictures();

// For the main scene.
void BuildGarageScreen(Parent screens);
void BuildLevelSelect(Parent popups);
void BuildShop(Parent popups);
void BuildRepairPopup(Parent popups);

// For the garage scene.
void BuildStarterChoice(Parent popups);
void BuildBikeOffer(Parent popups);

/// Shows the garage screen at its start, with the bike list.
void OpenGarageScreen();

}  // namespace Content
