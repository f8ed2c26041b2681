#include "content/scenes/Scenes.h"

namespace Content {

void BuildRideScene(Scene&) {}

}  // namespace Content
