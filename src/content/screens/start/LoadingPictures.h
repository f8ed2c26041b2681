#pragma once

#include "content/screens/Widgets.h"

namespace Content {

void RegisterLoadingPictures();
std::vector<std::string> LoadingPicturePaths();
/// An image that covers its parent in the proportions of a loading picture, and shows the first.
Image& AddLoadingPicture(Parent parent);

}  // namespace Content
