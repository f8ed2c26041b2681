/*
 * Builds the managers and screens that the garage and the ride share, in four steps: game flow,
 * interface, sound, device. The interface step returns the option controls, and the last two steps
 * hand them to the sound, music, haptic and quality managers. Popups, dialogs, balances and
 * notices each get a canvas under the one screen canvas, and the sorting orders decide which
 * covers which.
 */
#include "content/scenes/MainCamera.h"
#include "content/scenes/Scenes.h"
#include "content/screens/garage/Garage.h"
#include "content/screens/shell/Shell.h"
#include "core/audio/MusicManager.h"
#include "core/audio/SoundManager.h"
#include "core/device/HapticFeedback.h"
#include "core/device/QualityManager.h"
#include "core/flow/GameManager.h"
#include "core/flow/SceneHelper.h"
#include "core/ui/UIAnimManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

namespace Content {
namespace {

void BuildFlow(Scene& scene) {
    scene.Add("GameStateManager").AddComponent<GameStateManager>();
    scene.Add("SceneHelper").AddComponent<SceneHelper>();
    auto& game = scene.Add("GameManager").AddComponent<GameManager>();
    game.idleScene = GarageSceneName;
    // With a second one, accepting a mission would swap the scene and lose the mission.
    game.playScenes = {RideSceneName};
}

// Makes a named child of the screen canvas into a canvas with its own sorting order, so that a
// whole group of popups is stacked by one number.
Canvas& AddLayer(Parent root, std::string name, int order) {
    return MakeCanvas(AddRect(root, std::move(name)).object(), order);
}

OptionControls BuildInterface(Scene& scene) {
    Camera& camera = AddInterfaceCamera(scene.Add("UICamera"));
    Canvas& screens = AddScreenCanvas(scene.Add("Interface"), "UIManager", Theme::Order::Screens);
    screens.object().AddComponent<UIAnimManager>();
    // Kept for the shop below, which makes the garage screen fade out while it shows.
    RectTransform& garage = BuildGarageScreen(screens);

    Canvas& popups = AddLayer(screens, "Popups", Theme::Order::Popups + 1);
    BuildLevelSelect(popups);
    BuildRepairPopup(popups);
    // The shop's panel would end across the garage's bike cards, its menu and the bike's name.
    GiveWayTo(BuildShop(popups), garage);

    // These open over the other popups: the options from the ride's settings, for one.
    Canvas& dialogs = AddLayer(screens, "Dialogs", Theme::Order::Popups + 4);
    const OptionControls options = BuildOptions(dialogs);
    BuildRateUs(dialogs);
    BuildFeedback(dialogs);
    // Order 22 lies between the popups at 21 and the dialogs at 24: the balances stay readable
    // over an open popup, and a dialog covers them.
    BuildWallet(AddLayer(screens, "Balances", Theme::Order::Popups + 2), camera);

    Canvas& notices = AddLayer(screens, "Notices", Theme::Order::Notices);
    BuildDeveloperPanel(notices);
    BuildMessageBox(notices);
    BuildToast(notices);
    return options;
}

void BuildSound(Scene& scene, const OptionControls& options) {
    SceneObject& effects = scene.Add("SoundManager");
    auto& sounds = effects.AddComponent<SoundManager>();
    sounds.loadAllSoundsAtStart = true;
    sounds.audioSource = effects.AddComponent<AudioSource>();
    sounds.defaultClip = Resources::Load<AudioClip>("Sounds/sfx_click");
    sounds.soundSlider = options.sound;

    SceneObject& player = scene.Add("MusicManager");
    player.AddComponent<AudioSource>();
    auto& music = player.AddComponent<MusicManager>();
    music.defaultClip = Resources::Load<AudioClip>("Music/main_theme");
    music.volumeSlider = options.music;

    // The ears hang under the music player and not under a camera, so they stay when the garage
    // and the ride swap.
    SceneObject& ears = player.AddChild("AudioListener");
    ears.AddComponent<AudioListener>();
    ears.AddComponent<AudioListenerTarget>();
}

void BuildDevice(Scene& scene, const OptionControls& options) {
    scene.Add("HapticFeedback").AddComponent<HapticFeedback>().hapticToggle = options.vibration;
    auto& quality = scene.Add("QualityManager").AddComponent<QualityManager>();
    quality.status = options.tier;
    quality.prev = options.lowerTier;
    quality.next = options.higherTier;
    quality.reset = options.automaticTier;
}

}  // namespace

void BuildMainScene(Scene& scene) {
    // First: the frame rate follows the tier that the device's manager announces as it wakes.
    BuildFlow(scene);
    // Must come before sound and device, which store these sliders, buttons and the toggle in
    // their managers.
    const OptionControls options = BuildInterface(scene);
    BuildSound(scene, options);
    BuildDevice(scene, options);
}

}  // namespace Content
