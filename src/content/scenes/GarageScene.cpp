#include "content/models/workshop/Workshop.h"
#include "content/scenes/MainCamera.h"
#include "content/scenes/Scenes.h"
#include "content/screens/garage/Garage.h"
#include "core/state/GameStateListener.h"
#include "engine/camera/Framing.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/camera/StateDrivenCamera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "garage/offers/PopupSelectNewUnlock.h"
#include "garage/stand/GarageCameraController.h"
#include "garage/stand/GarageManager.h"

namespace Content {
namespace {

/// A view of the bike, which faces +z. Each aims low, since the lists cover the foot of the screen. The neon sign parts
/// round the rider seen from the front quarter. Every view looks from between that quarter and the right side, wheels
/// and glow too: a view from behind would swing the lettering in from the left, past the heading and the tabs. None
/// looks down from higher than the rider's shoulder, the glow's neither: from there the lettering would stand behind
/// the buttons and the wallet at the top, or above the screen, to be carried across its top edge by every swing to
/// another view.
struct CloseUp {
    const char* state;
    Vec3 eye;
    Vec3 target;
};

constexpr CloseUp CloseUps[] = {
    {"BodyColor", {4.5f, 1.05f, 3.f}, {0.f, 0.48f, 0.f}},
    {"BodyDecal", {4.5f, 1.2f, 2.7f}, {0.f, 0.5f, -0.1f}},
    {"TireTexture", {2.6f, 0.35f, 1.4f}, {0.f, 0.25f, -0.2f}},
    {"LazangColor", {2.5f, 0.6f, 2.1f}, {0.f, 0.23f, 0.3f}},
    {"SmokeColor", {5.2f, 1.2f, 1.9f}, {0.f, 0.48f, -0.7f}},
    {"UnderglowColor", {5.f, 1.05f, 2.6f}, {0.f, 0.38f, 0.f}},
};

constexpr Lens GarageLens{.fieldOfView = 32.f, .nearClip = 0.2f};

/// One particle: a glow that swells round the bike and fades.
ParticleSystem& AddFlash(SceneObject& stand, std::string name, Color color) {
    auto& flash = stand.AddChild(std::move(name), {0.f, 0.7f, 0.f}).AddComponent<ParticleSystem>();
    flash.material = Material::Additive({}, Texture::SoftDot());
    flash.emissionEnabled = false;
    flash.startLifetime = 0.45f;
    flash.startSpeed = 0.f;
    flash.startSize = 4.f;
    flash.sizeOverLifetime = Curve::Linear({{0.f, 0.5f}, {1.f, 1.3f}});
    flash.colorOverLifetime = {{{0.f, color}, {1.f, color.WithAlpha(0.f)}}};
    return flash;
}

/// Returns where the bike stands.
Transform& BuildStand(Scene& scene) {
    SceneObject& stand = scene.Add("Stand");
    auto& manager = stand.AddComponent<GarageManager>();
    manager._vehicleSpot = stand.AddChild("VehicleSpot").transform();
    manager.fxOnChanged = AddFlash(stand, "ChangeFlash", Color::Hex(0x9FC4FF, 0.5f));
    manager.fxOnUpgrade = AddFlash(stand, "UpgradeFlash", Theme::Accent);
    return *manager._vehicleSpot;
}

/// Every view keeps the whole bike and its rider clear of the panels, whatever the shape of the screen.
template <class View>
View& AddView(StateDrivenCamera& rig, const char* state, Vec3 target, const Transform& spot) {
    SceneObject& object = rig.object().AddChild(state);
    auto& view = object.AddComponent<View>();
    view.lens = GarageLens;
    view.follow = view.lookAt = rig.object().scene().Add(fmt::format("{}Target", state), target).transform();
    object.AddComponent<LensFitter>();
    object.AddComponent<Framing>().subject = [spot = Ref<const Transform>(spot)] {
        return spot ? ShownMeshBounds(spot->object()) : Bounds{};
    };
    rig.states[state] = view;
    return view;
}

void AddFreeLook(StateDrivenCamera& rig, const Transform& spot) {
    auto& orbit = AddView<FreeLookCamera>(rig, "FreeLook", {0.f, 0.46f, 0.f}, spot);
    orbit.binding = BindingMode::WorldSpace;
    orbit.bottom = {0.f, 5.6f};
    orbit.middle = {0.8f, 5.6f};
    orbit.top = {2.6f, 5.f};
    orbit.xAxis = {.value = -122.f, .speed = 60.f};
    orbit.yAxis.speed = 0.5f;
}

void BuildCameras(Scene& scene, const Transform& spot) {
    AddMainCamera(scene, {4.4f, 1.4f, 2.8f}, Euler(8.f, -122.f, 0.f));
    SceneObject& object = scene.Add("CameraRig");
    auto& rig = object.AddComponent<StateDrivenCamera>();
    rig.blend.time = 0.7f;
    AddFreeLook(rig, spot);
    for (const auto& [state, eye, target] : CloseUps) {
        AddView<VirtualCamera>(rig, state, target, spot).body = {eye - target, BindingMode::WorldSpace};
    }
    object.AddComponent<GarageCameraController>().drivenCamera = rig;
}

void BuildInterface(Scene& scene) {
    SceneObject& root = scene.Add("GarageInterface");
    Image& dragArea =
        AddImage(AddScreenCanvas(root, "Backdrop", Theme::Order::Hud), "Orbit", Stretched(), Colors::Clear);
    dragArea.takesPointers = true;
    dragArea.object().AddComponent<UIGarageOrbitInput>().maxDelta = {100.f, -100.f};

    // Below the shop, which opens over the offer.
    Canvas& offers = AddScreenCanvas(root, "Offers", Theme::Order::Popups - 1);
    BuildStarterChoice(offers);
    BuildBikeOffer(offers);
}

/// The scene loads after the game has entered `Main`, so each row also runs when it wakes.
void OnArrival(Scene& scene, std::string name, float delay, Action action) {
    auto& listener = scene.Add(std::move(name)).AddComponent<GameStateListeners>();
    listener.actionOnEnable = true;
    listener.AddRow(GameState::Main, delay, std::move(action));
}

}  // namespace

void BuildGarageScene(Scene& scene) {
    // Turned, so that its sign hangs behind the bike as the camera first sees it.
    BuildWorkshop(scene.Add("Workshop", {}, Euler(0.f, -29.f, 0.f)));
    BuildCameras(scene, BuildStand(scene));
    BuildInterface(scene);
    OnArrival(scene, "OpenScreen", 0.1f, OpenGarageScreen);
    OnArrival(scene, "OfferBike", 1.5f, [] {
        if (GarageStateManager::State() == GarageState::Free) PopupSelectNewUnlock::instance->CheckToShow();
    });
}

}  // namespace Content
