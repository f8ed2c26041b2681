/*
 * Builds two kinds of camera: one at a given pose with the brain beside it, and one for the
 * interface, moved ten units back along its object's local z axis.
 */
#include "content/scenes/MainCamera.h"

#include "engine/camera/CameraBrain.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace Content {

SceneObject& AddMainCamera(Scene& scene, Vec3 position, Quat rotation) {
    SceneObject& object = scene.Add("Main Camera", position, rotation);
    object.AddComponent<Camera>();
    object.AddComponent<CameraBrain>();
    return object;
}

Camera& AddInterfaceCamera(SceneObject& object) {
    object.transform().setLocalPosition({0.f, 0.f, -10.f});
    auto& camera = object.AddComponent<Camera>();
    camera.orthographic = true;
    // An orthographic size runs from the centre to the edge, hence half the height.
    camera.orthographicSize = Canvas::WorldHeight / 2.f;
    camera.layerMask = 0;
    return camera;
}

}  // namespace Content
