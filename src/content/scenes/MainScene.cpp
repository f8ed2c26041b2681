#include "content/scenes/Scenes.h"

namespace Content {

void BuildMainScene(Scene&) {}

}  // namespace Content
