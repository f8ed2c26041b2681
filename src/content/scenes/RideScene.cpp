#include "bike/input/GameSettings.h"
#include "bike/input/PlayerInputController.h"
#include "content/city/City.h"
#include "content/city/CityLayout.h"
#include "content/city/CityScenery.h"
#include "content/city/CityTraffic.h"
#include "content/city/scenery/Surfaces.h"
#include "content/effects/Effects.h"
#include "content/effects/Weather.h"
#include "content/levels/FreeRide.h"
#include "content/scenes/MainCamera.h"
#include "content/scenes/Scenes.h"
#include "content/screens/hud/Hud.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

namespace Content {
namespace {

void BuildControls(Scene& scene) {
    SceneObject& controls = scene.Add("Controls");
    controls.AddComponent<GameBoot>();
    controls.AddComponent<PlayerInputController>();
}

/// The city as the camera will first see it, drawn while it sleeps, so that its first picture is not held up.
void RehearseFirstPicture(Scene& scene) {
    const std::vector<Ref<SceneObject>> roots = scene.roots();
    for (const Ref<SceneObject>& root : roots)
        if (const Ref<Camera> camera = root->GetComponent<Camera>()) {
            Graphics::Rehearse(camera, roots);
            return;
        }
}

}  // namespace

/// Roots wake in this order. The control settings must be loaded before the run writes to them.
std::vector<Scenes::Builder> RideSceneSteps() {
    // The scenery is laid out in halves. The city's surfaces and its map, and the batches of the city, reach the
    // device in frames of their own before the first picture, and in the frame after the one that asks for them.
    return {
        [](Scene& scene) {
            BuildControls(scene);
            AddMainCamera(scene, City::PlayerSpot.ToWorld({0.f, 2.f, -5.f}), City::PlayerSpot.rotation());
            City::BuildSceneryAhead(0.5f);
            Graphics::Prepare(City::CityMaterial()->GetTexture(Property::MainTexture));
        },
        BuildSharedEffects,
        // Its map is painted beside the next steps.
        [](Scene&) {
            City::CityScenery();
            CityMinimap();
        },
        [](Scene& scene) {
            BuildCity(scene);
            Graphics::Prepare(CityMinimap().texture);
        },
        BuildWeather,
        [](Scene& scene) {
            BuildTraffic(scene);
            RehearseFirstPicture(scene);
        },
        BuildGameplay,
        BuildHud,
    };
}

}  // namespace Content
