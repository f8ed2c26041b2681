#include "content/scenes/MainCamera.h"

#include "engine/camera/CameraBrain.h"
#include "engine/render/Camera.h"

namespace Content {

SceneObject& AddMainCamera(Scene& scene, Vec3 position, Quat rotation) {
    SceneObject& object = scene.Add("Main Camera", position, rotation);
    object.AddComponent<Camera>();
    object.AddComponent<CameraBrain>();
    return object;
}

}  // namespace Content
