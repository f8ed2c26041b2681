#pragma once

#include "content/Prelude.h"

namespace Content {

/// The camera that draws a scene, with the brain through which its virtual cameras move it.
SceneObject& AddMainCamera(Scene& scene, Vec3 position, Quat rotation);

}  // namespace Content
