#include "content/scenes/Scenes.h"

namespace Content {

void BuildGarageScene(Scene&) {}

}  // namespace Content
