#pragma once

#include "core/Prelude.h"
#include "core/state/GameStateManager.h"
#include "engine/camera/CameraView.h"

namespace Engine {
class CameraBrain;
class CameraOffset;
class FreeLookCamera;
class VirtualCamera;
}  // namespace Engine

namespace Velkor {

class BikePhysics;

/// A bike's cameras. Picks the live one from the player's choice, the game state and the crash, and shapes its view.
/// It leaves the bike's hierarchy when it wakes, and is destroyed with the bike.
class CameraController : public Component {
public:
    /// The values are stored.
    enum class CameraMode { None = 0, TPS1 = 1, TPS2 = 2, FPS = 3, Wheel = 4, Cinematic = 5 };
    using OnModeChangedDelegate = Event<CameraMode>;

    /// One camera, on an object of its own.
    struct CameraData {
        CameraMode mode = CameraMode::None;
        Ref<VirtualCameraBase> virtualCamera;
        Vec3 winLoseOffset;  ///< metres the view shifts while a run is ending

        void Init(Ref<Transform> center);
        void UpdateOrbitCenter(bool centering, float fullAngle);

        Ref<VirtualCamera> normalCamera;
        Ref<FreeLookCamera> freeLookCamera;
        Ref<CameraOffset> cameraOffset;
        Vec3 startOffset;
        Ref<Transform> initialFollow, initialLookAt;
        Vec3 followStartPosition, aimStartPosition, orbitCenter;  ///< in the targets' parent's space
        bool isUpdateOrbitCenter = false;
        bool isMaxAngle = false;    ///< this drag has gone as far as `angleToCenter`
        float lagBeforeDrop = 0.f;  ///< seconds: its rig's vertical lag, put back once a reset's drop is over
    };

    OnModeChangedDelegate OnCameraChanged;

    std::vector<CameraData> cameraDatas;  ///< needs a `TPS1` row and an `FPS` row
    Ref<BikePhysics> bikeController;
    Ref<CameraBrain> brain;  ///< the main camera's when left empty
    Ref<Transform> CinematicFollow;
    Ref<Transform> orbitTarget;  ///< what a dragged orbit turns round

    // Third person
    float minFOV = 60.f;                  ///< degrees at rest
    float maxFOV = 80.f;                  ///< degrees at top speed
    float FOV_smoother = 5.f;             ///< 1/s
    float nitroBonusPOV = 10.f;           ///< degrees
    float wheelieBonusPOV = 3.f;          ///< degrees more in a wheelie, and fewer in a stoppie
    float angleToCenter = 60.f;           ///< degrees of orbit at which the view is fully on `orbitTarget`
    float orbitCenterStayTime = 2.f;      ///< seconds it stays there after a drag
    float maxSpeedAngle = 25.f;           ///< degrees of fall that give the whole lift
    float maxOrbitOffset = 0.25f;         ///< that lift, as a share of the vertical orbit
    float offsetOrbitYChangeSpeed = 2.f;  ///< 1/s; twice this on the way back
    float resetDropTime = 1.5f;           ///< seconds; a reset's drop onto the wheels takes less

    // First person
    Curve FPSLeanCurve;                    ///< how far the view leads the lean, by smoothed steering
    Vec3 FPSFollowLeanOffset;              ///< metres at full lean
    float FPSFollowerAngleOffset = 0.f;    ///< degrees the view rolls at full lean
    Vec3 FPSAimOffset;                     ///< metres at full lean
    Vec3 wheelieFollowOffset;              ///< metres in a full wheelie
    Vec3 wheelieAimOffset;                 ///< metres in a full wheelie
    float leanSpeed = 3.f;                 ///< 1/s
    float centerFOV = 52.f;                ///< degrees upright
    float leanMaxFOV = 70.f;               ///< degrees at full lean
    float centerNearClipPlane = 0.3f;      ///< metres upright
    float leanMaxFOVNearClipPlane = 0.1f;  ///< metres at full lean
    float maxWheelieAngle = 60.f;          ///< degrees of a full wheelie

    /// An unresolved mode becomes the stored one, and is switched to.
    CameraMode mode();
    /// Switches, and stores the choice unless it is `Wheel` or `Cinematic`, or is made during a crash.
    void setMode(CameraMode value);
    void SetChangeCamera(CameraMode newMode);
    /// On to the next row.
    void SwitchCamera();
    /// x is degrees round the bike, y a share of the vertical orbit.
    void OnOrbitUpdate(Vec2 delta);

    void SetCameratarget(Ref<Transform> follow, Ref<Transform> lookAt, bool skipCinematic);
    void resetCameratarget();
    void SetCinematicTarget(Ref<Transform> parent) { cinematicParent = parent; }
    /// Out of the bike's hierarchy, only its name tells whose it is.
    void NameAfter(const BikePhysics& bike);

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Notes where everything was authored, once, before the first switch moves any of it.
    void Prepare();

    // Choosing the camera
    void Impose(CameraMode value);
    CameraData* FindRow(CameraMode rowMode);
    CameraData& LiveRow() { return cameraDatas.at(currentCameraIndex); }
    void ActivateRow(CameraData& chosen);
    void ChooseBlend(CameraMode newMode);
    void AttachCinematicFollow(CameraMode newMode);
    void FollowCrash();
    void OnGameStateChanged(GameState current);

    // Following the bike's resets
    void FollowResets();
    void DropWithTheBike();
    void WatchTheDrop(float progress);
    void EndTheDrop();

    // Shaping its view
    void UpdateBindings();
    void UpdateFieldOfView();
    void UpdateFirstPerson();
    void UpdateCinematicFollow();
    void UpdateOrbit();
    void LiftOrbitByFall();
    void setOrbitLift(float lift);

    CameraMode _mode = CameraMode::None;
    CameraMode _last = CameraMode::None;
    CameraMode modeBeforeCrash = CameraMode::None;
    size_t currentCameraIndex = 0;
    BlendStyle defaultBlendStyle = BlendStyle::EaseInOut;
    bool isPrepared = false;
    bool isInit = false;

    std::vector<Ref<FreeLookCamera>> freeLooks;
    float smoothFOV = 60.f;
    float lastOrbit = 0.f;      ///< game time of the last drag
    float currentOffset = 0.f;  ///< the orbit's present lift
    Vec3 cameraOffset;

    /// A reset's drop: the bike is lifted, and falls back onto its wheels.
    enum class ResetDrop { None, Starting, Aloft };
    ResetDrop resetDrop = ResetDrop::None;
    Tween resetDropTimer;

    Ref<VirtualCamera> firstPersonCamera;
    Ref<Transform> FPSFollow;
    float FPSLeanTime = 0.f;  ///< the steering, smoothed
    Vec3 fpsStartFollowOffset, fpsStartAimOffset;
    Vec3 audioOffset;  ///< from the first-person camera to the chase camera

    Ref<Transform> cinematicParent;
    Vec3 cinematicFollowStartPosition;
};

NAME_ENUM(CameraController::CameraMode, None, TPS1, TPS2, FPS, Wheel, Cinematic)

}  // namespace Velkor
