#include "bike/input/GameSettings.h"
#include "bike/input/PlayerInputController.h"
#include "content/city/City.h"
#include "content/city/CityLayout.h"
#include "content/city/CityTraffic.h"
#include "content/effects/Effects.h"
#include "content/effects/Weather.h"
#include "content/levels/FreeRide.h"
#include "content/scenes/MainCamera.h"
#include "content/scenes/Scenes.h"
#include "content/screens/hud/Hud.h"

namespace Content {
namespace {

void BuildControls(Scene& scene) {
    SceneObject& controls = scene.Add("Controls");
    controls.AddComponent<GameBoot>();
    controls.AddComponent<PlayerInputController>();
}

}  // namespace

/// Roots wake in this order. The control settings must be loaded before the run writes to them.
void BuildRideScene(Scene& scene) {
    BuildControls(scene);
    AddMainCamera(scene, City::PlayerSpot.ToWorld({0.f, 2.f, -5.f}), City::PlayerSpot.rotation());
    BuildSharedEffects(scene);
    BuildCity(scene);
    BuildWeather(scene);
    BuildTraffic(scene);
    BuildGameplay(scene);
    BuildHud(scene);
}

}  // namespace Content
