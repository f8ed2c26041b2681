#include "content/scenes/Scenes.h"

namespace Content {

void BuildStartScene(Scene&) {}

}  // namespace Content
