#pragma once

#include "content/screens/Widgets.h"

namespace Content {

void RegisterLoadingPictures();
/// Whether the screen is wider than 16:9, for which the loading pictures leave their right-hand sky to the wordmark.
bool WideLoadingPictures();
/// The pictures in the composition for the screen's shape.
std::vector<std::string> LoadingPicturePaths();
/// The square that the bike and rider fill in each of those pictures, in shares of it from its lower left corner.
Rect LoadingPictureBike();
/// An image that covers its parent in the proportions of a loading picture, and shows the first. Whenever the screen
/// changes shape, the picture that it shows is swapped for the same one in the composition for the new shape;
/// `onShown` is told, at once and whenever the composition on show changes, whether it is the wide one, so that what
/// lies over the picture can follow.
Image& AddLoadingPicture(Parent parent, std::function<void(bool wide)> onShown = {});

}  // namespace Content
