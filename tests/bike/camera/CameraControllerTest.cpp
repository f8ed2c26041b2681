#include "bike/camera/UIDragInput.h"
#include "bike/input/PlayerInputController.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/Framing.h"
#include "engine/host/App.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Builder.h"
#include "support/DressedBike.h"

namespace Testing {
namespace {

using Mode = CameraController::CameraMode;

Mode Stored() {
    return Mode(Preferences::GetInt("settingCameraMode"));
}

CameraBrain& Brain() {
    return *Camera::main()->GetComponent<CameraBrain>();
}

/// Where the main camera is, in the bike's axes.
Vec3 CameraPlace(const DressedBike& bike) {
    return bike.physics.bikeReferences.Rotator->InverseTransformPoint(Camera::main()->transform().position());
}

TEST(RideCamera, TheKeyCyclesThroughEveryRowAndTheCinematicOneIsNeverStored) {
    DressedBike bike;
    const std::pair<std::string, Mode> cycle[] = {
        {"TPS2", Mode::TPS2}, {"FPS", Mode::FPS}, {"Cinematic", Mode::FPS}, {"TPS1", Mode::TPS1}};
    for (const auto& [live, stored] : cycle) {
        PlayerInputController::OnChangeCamera.Raise();
        RunFrames(2);
        EXPECT_EQ(Brain().liveCamera()->name(), live);
        EXPECT_EQ(Stored(), stored);
    }
}

TEST(RideCamera, ACrashInFirstPersonKeepsTheChoiceAndBlendsReturnAfterIt) {
    DressedBike bike;
    bike.camera.setMode(Mode::FPS);
    bike.controller.DoCrash(1.f);
    RunFrames(2);
    EXPECT_EQ(bike.camera.mode(), Mode::TPS1);
    EXPECT_FALSE(Brain().IsBlending());
    EXPECT_EQ(Stored(), Mode::FPS);

    bike.crash.ReEnableBike();
    RunFrames(2);
    EXPECT_EQ(bike.camera.mode(), Mode::FPS);
    bike.camera.setMode(Mode::TPS2);
    RunFrames(2);
    EXPECT_TRUE(Brain().IsBlending());
}

TEST(RideCamera, TheKeyDuringACrashChangesNeitherTheViewNorTheStoredChoice) {
    Preferences::SetInt("settingCameraMode", int(Mode::TPS1));
    DressedBike bike;
    bike.controller.DoCrash(1.f);
    PlayerInputController::OnChangeCamera.Raise();
    RunFrames(2);
    bike.crash.ReEnableBike();
    RunFrames(2);
    EXPECT_EQ(bike.camera.mode(), Mode::TPS1);
    EXPECT_EQ(Stored(), Mode::TPS1);
}

TEST(RideCamera, ACrashDuringTheCountdownDoesNotLeaveTheRunInTheCinematicCamera) {
    Spawn<GameStateManager>();
    Preferences::SetInt("settingCameraMode", int(Mode::TPS2));
    DressedBike bike;
    GameStateManager::Ready();
    RunFrames(2);
    EXPECT_EQ(bike.camera.mode(), Mode::Cinematic);

    bike.controller.DoCrash(1.f);
    GameStateManager::Play();
    RunFrames(2);
    bike.crash.ReEnableBike();
    RunFrames(2);
    EXPECT_EQ(bike.camera.mode(), Mode::TPS2);
}

TEST(RideCamera, ChasesSteadilyAtAnyFrameRateAndWidensWithSpeed) {
    for (const float fps : {30.f, 144.f}) {
        DressedBike bike("comet");
        RunFor(1.f);
        const float fovAtRest = Camera::main()->fieldOfView;
        Launch(bike.physics, 250.f);
        bike.input.Acceleration = 1.f;
        RunFor(3.f, fps);
        for (int frame = 0; frame < 30; ++frame) {
            const Vec3 before = CameraPlace(bike);
            RunFrames(1, fps);
            EXPECT_LT(Distance(before, CameraPlace(bike)), 0.01f) << fps;
        }
        EXPECT_NEAR(CameraPlace(bike).z, -5.15f, 0.6f) << fps;
        EXPECT_GT(Camera::main()->fieldOfView, fovAtRest + 8.f);
        DestroyNow(bike.physics.object());
        RunFrames();
    }
}

TEST(RideCamera, ADragOrbitsItAndItSwingsBack) {
    DressedBike bike;
    UIDragInput::OnOrbitUpdate.Raise({90.f, 0.f});
    RunFrames(2);
    EXPECT_LT(CameraPlace(bike).x, -2.5f);
    RunFor(4.f);
    EXPECT_NEAR(CameraPlace(bike).x, 0.f, 0.05f);
}

/// Pixels up from the bottom of the screen to where the rear tyre meets the ground.
float RearTyreOnScreen(const DressedBike& bike) {
    const Vec3 contact =
        bike.physics.bikeReferences.RearWheel->position() - Axis::Up * bike.physics.bikeGeometry.RearWheelRadius;
    return Camera::main()->WorldToScreenPoint(contact).y;
}

/// A reset lifts the bike and drops it back onto its wheels, by the key or by itself once a thrown rider lies still.
TEST(RideCamera, AResetDropsTheBikeIntoThePictureThatTheChaseCameraShowsAtRest) {
    for (const bool afterACrash : {false, true}) {
        DressedBike bike;
        bike.controller.setState(CharacterState::Running);
        RunFor(3.f);
        const float atRest = RearTyreOnScreen(bike);
        if (afterACrash) {
            Launch(bike.physics, 20.f);
            bike.controller.DoCrash(1.f);
            ASSERT_TRUE(RunUntil([&] { return !bike.physics.InCrash(); }, 11.f));
        } else {
            bike.controller.ResetBike.Raise();
        }
        float lowest = Infinity;
        for (int frame = 0; frame < 120; ++frame, RunFrames()) lowest = std::min(lowest, RearTyreOnScreen(bike));
        // At rest the tyre stands a few per cent of the screen above the banner, and must not sink under it.
        EXPECT_GT(lowest, atRest - 0.02f * App::screenSize.y) << (afterACrash ? "after a crash" : "by the key");
        DestroyNow(bike.physics.object());
        RunFrames();
    }
}

/// The result screen's panel on the right and the medium rectangle on the left, as a screen of 1920 x 1080 units.
void CoverAsAtTheEndOfARun() {
    SceneObject& ui = SceneObject::Create("Ui");
    Canvas& canvas = MakeCanvas(ui.AddChild("Canvas"), 0);
    AddRect(canvas, "Panel", At(Align::Right, {-36.f, 0.f}, {640.f, 820.f})).object().AddComponent<ScreenCover>();
    AddRect(canvas, "Advert", At(Align::Left, {100.f, 0.f}, {640.f, 530.f})).object().AddComponent<ScreenCover>().kind =
        ScreenCover::Advert;
    ui.SetActive(true);
}

TEST(RideCamera, TheEndOfARunShowsTheWholeBikeBetweenTheResultPanelAndTheAdvertAtEveryShape) {
    Spawn<GameStateManager>();
    DressedBike bike;
    CoverAsAtTheEndOfARun();
    GameStateManager::WaitComplete();
    for (const Vec2& screen : {Vec2{1024.f, 768.f}, Vec2{2400.f, 1080.f}, Vec2{1280.f, 720.f}}) {
        App::screenSize = screen;
        RunFor(2.f);
        const std::vector<Rect> covers = ScreenCover::Shown(ScreenCover::Every);
        ASSERT_EQ(covers.size(), 2u);
        const Bounds box = ShownMeshBounds(bike.physics.object());
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                             corner & 4 ? box.max.z : box.min.z};
            const Vec2 pixel{Camera::main()->WorldToScreenPoint(point)};
            EXPECT_TRUE(Rect({}, screen).Contains(pixel)) << screen.x;
            for (const Rect& cover : covers) EXPECT_FALSE(cover.Contains(pixel)) << screen.x << ": " << pixel.x;
        }
    }
}

TEST(RideCamera, AHiddenCameraGoesWithItsBike) {
    DressedBike bike;
    bike.camera.setMode(Mode::Cinematic);
    const Ref<CameraController> camera = bike.camera;
    const Ref<Transform> point = camera->CinematicFollow;
    bike.controller.ActiveCamera(false);
    bike.controller.DoDestroy();
    RunFrames(3);
    EXPECT_FALSE(camera);
    EXPECT_FALSE(point);
}

}  // namespace
}  // namespace Testing
