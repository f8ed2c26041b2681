#pragma once

#include "content/Prelude.h"

namespace Engine {
class Camera;
}

namespace Content {

/// The camera that draws a scene, with the brain through which its virtual cameras move it.
SceneObject& AddMainCamera(Scene& scene, Vec3 position, Quat rotation);
/// Makes a root, or a child of one at the origin, a camera that draws nothing: it maps the interface's world space to
/// the screen.
Camera& AddInterfaceCamera(SceneObject& object);

}  // namespace Content
