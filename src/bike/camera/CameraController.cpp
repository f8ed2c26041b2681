#include "bike/camera/CameraController.h"

#include "bike/camera/UIDragInput.h"
#include "bike/control/BikeControlConnecter.h"
#include "bike/input/PlayerInputController.h"
#include "bike/physics/BikePhysics.h"
#include "bike/physics/BikeSwitcher.h"
#include "core/audio/MusicManager.h"
#include "data/DataManager.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/render/Camera.h"
#include "engine/storage/Preferences.h"

namespace Velkor {
namespace {

using Game::DataManager;
using Game::GameMode;
using Game::PlayerInputController;
using enum CameraController::CameraMode;

constexpr std::string_view ModeKey = "settingCameraMode";

CameraController::CameraMode StoredMode() {
    const int fallback = DataManager::GameConfig ? DataManager::GameConfig->settingCameraMode : int(TPS1);
    const auto stored = CameraController::CameraMode(Preferences::GetInt(ModeKey, fallback));
    return stored == TPS1 || stored == FPS ? stored : TPS2;
}

void StoreMode(CameraController::CameraMode mode) {
    Preferences::SetInt(ModeKey, int(mode));
    Preferences::Save();
}

bool IsStuntLevel() {
    const auto level = DataManager::StageDatas ? DataManager::StageDatas->currentLevel() : nullptr;
    return level && (level->mode == GameMode::Stunt || level->mode == GameMode::Megaramp);
}

}  // namespace

void CameraController::Awake() {
    transform().SetParent({});
    if (!bikeController) return Destroy(object());

    NameAfter(*bikeController);
    if (const auto camera = Camera::main(); camera && !brain) brain = camera->GetComponent<CameraBrain>();
    Prepare();
    FollowResets();
}

void CameraController::NameAfter(const BikePhysics& bike) {
    object().name = "CameraController_" + BikeSwitcher::RemovePrefix(bike.name(), "VLK");
}

void CameraController::Prepare() {
    if (std::exchange(isPrepared, true)) return;
    for (CameraData& row : cameraDatas) {
        row.Init(orbitTarget);
        if (row.mode == TPS1 || row.mode == TPS2) freeLooks.push_back(row.freeLookCamera);
    }
    const CameraData* chase = FindRow(TPS1);
    const CameraData* firstPerson = FindRow(FPS);
    if (!chase || !firstPerson) throw std::logic_error("A bike's cameras need a TPS1 row and an FPS row");

    firstPersonCamera = firstPerson->normalCamera;
    FPSFollow = firstPersonCamera->follow;
    fpsStartFollowOffset = firstPersonCamera->body.followOffset;
    fpsStartAimOffset = firstPersonCamera->aim.trackedObjectOffset;
    audioOffset = chase->virtualCamera->transform().position() - firstPersonCamera->transform().position();
    if (CinematicFollow) cinematicFollowStartPosition = CinematicFollow->localPosition();
    cinematicParent = bikeController->bikeReferences.Rotator;
}

void CameraController::Start() {
    if (!bikeController || std::exchange(isInit, true)) return;
    Prepare();
    const CameraMode first = mode();
    modeBeforeCrash = first == Cinematic ? StoredMode() : first;
    _last = None;
    SetChangeCamera(first);
}

void CameraController::OnEnable() {
    GameStateManager::OnGameStateChanged.Subscribe(
        this, [this](GameState current, GameState, Payload) { OnGameStateChanged(current); });
    Game::UIDragInput::OnOrbitUpdate.Subscribe(this, &CameraController::OnOrbitUpdate);
    PlayerInputController::OnChangeCamera.Subscribe(this, &CameraController::SwitchCamera);
}

void CameraController::OnDisable() {
    GameStateManager::OnGameStateChanged.Unsubscribe(this);
    Game::UIDragInput::OnOrbitUpdate.Unsubscribe(this);
    PlayerInputController::OnChangeCamera.Unsubscribe(this);
}

void CameraController::OnDestroy() {
    if (CinematicFollow) Destroy(CinematicFollow->object());
}

void CameraController::Update() {
    if (!bikeController) return Destroy(object());

    FPSLeanTime = Lerp(FPSLeanTime, bikeController->CurrentSteerInput, 2.f * Time::delta());
    if (mode() != Cinematic) FollowCrash();

    if (_mode == TPS1 || _mode == TPS2) {
        UpdateBindings();
        UpdateFieldOfView();
    } else if (_mode == FPS) {
        UpdateFirstPerson();
    }
    // In every mode, since a blend out of the cinematic camera still shows it.
    UpdateCinematicFollow();
    UpdateOrbit();
}

CameraController::CameraMode CameraController::mode() {
    if (_mode == None) Impose(StoredMode());
    return _mode;
}

void CameraController::setMode(CameraMode value) {
    if (value == _mode) return;
    if (value != Wheel && value != Cinematic) {
        _last = _mode;
        // A crash takes the switch back at once, so it was never the player's view.
        if (!(bikeController && bikeController->InCrash())) StoreMode(value);
    }
    Impose(value);
}

/// Switches without touching the player's stored choice.
void CameraController::Impose(CameraMode value) {
    _mode = value;
    SetChangeCamera(value);
}

void CameraController::SwitchCamera() {
    currentCameraIndex = (currentCameraIndex + 1) % cameraDatas.size();
    setMode(LiveRow().mode);
}

void CameraController::SetChangeCamera(CameraMode newMode) {
    if (!bikeController) return;
    if (CameraData* row = FindRow(newMode)) {
        ActivateRow(*row);
        OnCameraChanged.Raise(newMode);
    }
    ChooseBlend(newMode);
    if (!bikeController->InCrash() && newMode != Cinematic && newMode != None) modeBeforeCrash = newMode;
    AudioListenerTarget::SetOffsetDistace(newMode == FPS ? audioOffset : Vec3{});
    AttachCinematicFollow(newMode);
}

CameraController::CameraData* CameraController::FindRow(CameraMode rowMode) {
    const auto found = std::ranges::find(cameraDatas, rowMode, &CameraData::mode);
    return found == cameraDatas.end() ? nullptr : &*found;
}

void CameraController::ActivateRow(CameraData& chosen) {
    for (size_t i = 0; i < cameraDatas.size(); ++i) {
        if (cameraDatas[i].mode == chosen.mode) {
            currentCameraIndex = i;
        } else {
            cameraDatas[i].virtualCamera->object().SetActive(false);
        }
    }
    if (const auto camera = Camera::main())
        chosen.virtualCamera->transform().SetPose(camera->transform().position(), camera->transform().rotation());
    chosen.virtualCamera->object().SetActive(true);
}

/// A blend into the rider's head, or after a body that is already flying, would show the wrong things.
void CameraController::ChooseBlend(CameraMode newMode) {
    if (!brain) return;
    BlendStyle& style = brain->defaultBlend.style;
    if (newMode == FPS || bikeController->InCrash()) {
        if (style != BlendStyle::Cut) defaultBlendStyle = style;
        style = BlendStyle::Cut;
    } else {
        style = defaultBlendStyle;
    }
}

void CameraController::AttachCinematicFollow(CameraMode newMode) {
    if (!CinematicFollow) return;
    if (_last == Cinematic && newMode != Cinematic) CinematicFollow->SetParent(bikeController->bikeReferences.Rotator);
    if (_last != Cinematic && newMode == Cinematic) CinematicFollow->SetParent({});
}

void CameraController::FollowCrash() {
    if (!bikeController->InCrash()) {
        setMode(modeBeforeCrash);
    } else if (_mode != TPS1) {
        Impose(TPS1);
    }
}

void CameraController::OnGameStateChanged(GameState current) {
    const bool isEnding = current >= GameState::WaitGameOver && current <= GameState::Complete;
    cameraOffset = isEnding ? LiveRow().winLoseOffset : Vec3{};
    switch (current) {
        case GameState::Init:
        case GameState::Ready:
        case GameState::WaitGameOver:
        case GameState::WaitComplete: return Impose(Cinematic);
        case GameState::Play: return Impose(IsStuntLevel() ? TPS1 : None);
        default: return;
    }
}

/// By the key, the button, or by itself once a thrown rider lies still.
void CameraController::FollowResets() {
    const auto bike = bikeController->GetComponent<Game::BikeControlConnecter>();
    if (!bike) return;
    bike->ResetBike.Subscribe(this, [this] { DropWithTheBike(); });
    bike->OnAutoReset.Subscribe(this, [this](Ref<Game::ICharacterController>) { DropWithTheBike(); });
}

/// A reset lifts the bike and drops it onto its wheels. Trailing that drop as it trails a fall off a ramp, and rising
/// to show the landing, the chase camera would look down from above on a bike low in the picture, its rear wheel under
/// the banner. Until the bike is back on its wheels, the camera drops with it instead.
void CameraController::DropWithTheBike() {
    if (!bikeController) return;
    // A reset during a drop starts it again; the lag to put back is still the one from before the first.
    if (resetDrop == ResetDrop::None)
        for (CameraData& row : cameraDatas)
            if (row.freeLookCamera) row.lagBeforeDrop = std::exchange(row.freeLookCamera->damping.position.y, 0.f);
    resetDrop = ResetDrop::Starting;
    resetDropTimer.Kill();
    resetDropTimer = Tween::Progress(*this, resetDropTime, [this](float t) { WatchTheDrop(t); }).SetEase(Ease::Linear);
}

/// Aloft, then on its wheels again. A reset turned down for coming too soon after the last never lifts the bike, so
/// the drop also ends once its time is up.
void CameraController::WatchTheDrop(float progress) {
    if (resetDrop == ResetDrop::None || !bikeController) return;
    if (!bikeController->bikeIsGrounded) resetDrop = ResetDrop::Aloft;
    if (progress < 1.f && (resetDrop != ResetDrop::Aloft || !bikeController->bikeIsGrounded)) return;
    EndTheDrop();
}

void CameraController::EndTheDrop() {
    resetDrop = ResetDrop::None;
    for (const CameraData& row : cameraDatas)
        if (row.freeLookCamera) row.freeLookCamera->damping.position.y = row.lagBeforeDrop;
}

void CameraController::SetCameratarget(Ref<Transform> follow, Ref<Transform> lookAt, bool skipCinematic) {
    Start();
    for (const CameraData& row : cameraDatas) {
        if (skipCinematic && row.mode == Cinematic) continue;
        row.virtualCamera->follow = follow;
        row.virtualCamera->lookAt = lookAt;
    }
}

void CameraController::resetCameratarget() {
    if (!isPrepared) return;
    for (const CameraData& row : cameraDatas) {
        row.virtualCamera->follow = row.initialFollow;
        row.virtualCamera->lookAt = row.initialLookAt;
    }
}

}  // namespace Velkor
