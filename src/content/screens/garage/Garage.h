#pragma once

#include "content/screens/Widgets.h"

namespace Content {

/// Registers the colour swatches and the level pictures.
void RegisterGaragePictures();

// For the main scene.
/// Returns the part of the screen that holds its panels and buttons.
RectTransform& BuildGarageScreen(Parent screens);
void BuildLevelSelect(Parent popups);
/// Returns the shop's animator.
UIAnim& BuildShop(Parent popups);
void BuildRepairPopup(Parent popups);

// For the garage scene.
void BuildStarterChoice(Parent popups);
void BuildBikeOffer(Parent popups);

/// Shows the garage screen at its start, with the bike list.
void OpenGarageScreen();

}  // namespace Content
