#pragma once

#include "content/screens/Widgets.h"

namespace Testing {

/// A panel with one of every widget of the theme, 1100 x 800 canvas units, at the right of a canvas of its own.
Engine::Canvas& AddWidgetGallery(Engine::SceneObject& parent);

}  // namespace Testing
