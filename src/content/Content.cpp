/*
 * Fills the registries from which the game later loads its content by name. Register first adds
 * the resources, among them settings, bikes and levels, and then the scenes. What is handed over
 * is mostly a name with a function, which runs when that name is loaded.
 */
#include "content/Content.h"

#include "bike/input/GameSettings.h"
#include "content/bikes/Bikes.h"
#include "content/city/scenery/Surfaces.h"
#include "content/levels/FreeRide.h"
#include "content/levels/StreetMissions.h"
#include "content/levels/StuntLevels.h"
#include "content/levels/racing/RaceLevels.h"
#include "content/models/looks/Looks.h"
#include "content/scenes/Scenes.h"
#include "content/screens/ads/Ads.h"
#include "content/screens/garage/Garage.h"
#include "content/screens/hud/Hud.h"
#include "content/screens/start/LoadingPictures.h"
#include "content/sounds/Sounds.h"
#include "core/util/MainThreadDispatcher.h"

namespace Content {
namespace {

/// What is painted beside the loading screen is painted in this order, so its own pictures come first.
void RegisterResources() {
    RegisterLoadingPictures();
    RegisterSounds();
    City::RegisterSurfaces();
    RegisterAds();
    RegisterBikes();
    RegisterLooks();
    RegisterPrizePictures();
    RegisterGaragePictures();
    RegisterFreeRide();
    RegisterDeliveries();
    RegisterTimeChallenge();
    RegisterRaceLevels();
    RegisterMegarampLevels();
    RegisterStuntLevels();
    RegisterJumpCrashLevels();
    // The settings are registered as a factory, so no object exists until they are asked for.
    Resources::Add<GameSettings>(GameSettings::ResourceName, [] { return std::make_shared<GameSettings>(); });
    Resources::AddTemplate("MainThreadDispatcher",
                           [](SceneObject& root) { root.AddComponent<MainThreadDispatcher>(); });
}

/// The order gives the build indexes, on which the game relies.
void RegisterScenes() {
    // A new scene belongs at the end, because one inserted earlier would shift the index of those
    // behind it.
    Scenes::Register(StartSceneName, BuildStartScene);
    Scenes::Register(MainSceneName, BuildMainScene);
    Scenes::Register(GarageSceneName, BuildGarageScene);
    Scenes::Register(RideSceneName, RideSceneSteps());
}

}  // namespace

void Register() {
    RegisterResources();
    RegisterScenes();
}

}  // namespace Content
