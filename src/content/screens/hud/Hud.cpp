/*
 * Assembles the HUD on three canvases: the ride's instruments, the offers above them and the
 * popups. Parts that depend on each other are built in order, with the settings and the situation
 * buttons made before the ride controls that take them. The end of the run lives on the offers'
 * canvas, so it stays visible while the instruments fade out.
 */
#include "content/screens/hud/Hud.h"
#include "ads/AdsManagerMrecHelper.h"
#include "bike/camera/UIDragInput.h"
#include "content/city/City.h"
#include "content/screens/RideSettings.h"
#include "content/screens/hud/Parts.h"
#include "hud/guide/RealtimePathFinding.h"
#include "hud/stats/GameStats.h"

namespace Content {
namespace {

/// The instruments make way for the result. They only fade, as some of them must stay active to do their work.
RectTransform& AddInstrumentLayer(Parent canvas) {
    RectTransform& layer = AddBannerSafeArea(canvas);
    auto& group = layer.object().AddComponent<CanvasGroup>();
    GameStateManager::OnGameStateChanged.Subscribe(group, [&group](GameState current, GameState, Payload) {
        const bool isOver = current == GameState::Complete || current == GameState::GameOver;
        // A fade still running is stopped first, or two tweens would pull the alpha different ways
        // when states change quickly.
        Tween::KillByTarget(group);
        UiTween::Fade(group, isOver ? 0.f : 1.f, 0.2f).SetClock(Clock::Real);
    });
    return layer;
}

void AddCameraDragArea(Parent canvas) {
    Image& area = AddImage(canvas, "CameraDrag", Stretched(), Colors::Clear);
    area.takesPointers = true;
    area.object().AddComponent<RideCameraOrbitInput>();
}

}  // namespace

void BuildHud(Scene& scene) {
    SceneObject& root = scene.Add("HUD");
    root.AddComponent<GameStats>();
    root.AddComponent<AdsManagerMrecHelper>();
    root.AddComponent<RealtimePathFinding>().navMesh = CityGuideSurface(scene);

    Canvas& ride = AddScreenCanvas(root, "Ride", Theme::Order::Hud);
    Canvas& offers = AddScreenCanvas(root, "Offers", Theme::Order::Screens);
    Canvas& popups = AddScreenCanvas(root, "Popups", Theme::Order::Popups);

    // Added before the instruments, so that it lies beneath them and gets only the drags that
    // their controls leave.
    AddCameraDragArea(ride);
    RectTransform& instruments = AddInstrumentLayer(ride);
    // Built ahead of the dashboard, which makes its cluster give way to this panel.
    UIAnim& settings = AddRideSettings(popups);
    AddMinimap(instruments);
    const SituationButtons situation = AddDashboard(instruments, settings);
    CanvasGroup& welcome = AddWelcome(instruments);
    AddNotifications(instruments);
    AddRideControls(instruments, situation, settings);

    RectTransform& offerArea = AddBannerSafeArea(offers);
    // An offer takes the welcome's place at the top of the screen.
    for (UIAnim* offer : {&AddMissionRequest(offerArea), &AddMissionReward(offerArea)})
        offer->onShowStart.Subscribe(welcome, [&welcome] { Destroy(welcome.object()); });
    AddEndOfRun(offers);
}

}  // namespace Content
