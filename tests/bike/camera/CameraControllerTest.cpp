#include "bike/camera/UIDragInput.h"
#include "bike/crash/BikeDummyVFX.h"
#include "bike/input/PlayerInputController.h"
#include "content/props/Props.h"
#include "content/screens/garage/Garage.h"
#include "content/screens/hud/Parts.h"
#include "core/ui/UIAnimManager.h"
#include "engine/animation/Animator.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/Framing.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/host/App.h"
#include "engine/physics/RigidBody.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Builder.h"
#include "gameplay/props/CrashTarget.h"
#include "hud/popups/PopupCrashedUp.h"
#include "support/Ads.h"
#include "support/DressedBike.h"
#include "support/Ride.h"
#include "support/Screens.h"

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
        // At rest the tyre stands a few per cent of the screen above the banner, and must not sink under it. Lifted as
        // in a fall off a ramp, the camera would look down on the drop and leave the tyre up to one per cent lower.
        EXPECT_GT(lowest, atRest - 0.015f * App::screenSize.y) << (afterACrash ? "after a crash" : "by the key");
        DestroyNow(bike.physics.object());
        RunFrames();
    }
}

TEST(RideCamera, AResetsDropGivesEachChaseCameraBackTheLagItHad) {
    DressedBike bike;
    bike.controller.setState(CharacterState::Running);
    RunFor(3.f);
    std::vector<Ref<FreeLookCamera>> rigs;
    for (const CameraController::CameraData& row : bike.camera.cameraDatas)
        if (const auto rig = row.virtualCamera.As<FreeLookCamera>()) rigs.push_back(rig);
    ASSERT_EQ(rigs.size(), 2u);
    const float authored[] = {0.2f, 0.05f};
    for (size_t i = 0; i < rigs.size(); ++i) rigs[i]->damping.position.y = authored[i];

    // The second press comes too soon to lift the bike again, but starts the drop anew.
    for (int press = 0; press < 2; ++press) {
        bike.controller.ResetBike.Raise();
        RunFor(0.1f);
    }
    for (const Ref<FreeLookCamera>& rig : rigs) EXPECT_EQ(rig->damping.position.y, 0.f);
    RunFor(2.f);
    for (size_t i = 0; i < rigs.size(); ++i) EXPECT_EQ(rigs[i]->damping.position.y, authored[i]) << i;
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

/// Where the points are seen, in pixels.
std::vector<Vec2> Pixels(std::span<const Vec3> points) {
    std::vector<Vec2> pixels;
    for (const Vec3& point : points) pixels.emplace_back(Camera::main()->WorldToScreenPoint(point));
    return pixels;
}

/// Whether every point is on the screen and under none of the rectangles.
bool ShownClearOf(std::span<const Vec3> points, const std::vector<Rect>& covers) {
    const Rect screen{{}, App::screenSize};
    return std::ranges::all_of(Pixels(points), [&](Vec2 pixel) {
        return screen.Contains(pixel) && std::ranges::none_of(covers, [&](const Rect& c) { return c.Contains(pixel); });
    });
}
bool ShownClearOf(const Bounds& box, const std::vector<Rect>& covers) {
    return ShownClearOf(box.Corners(), covers);
}

/// The rectangle of the screen, in pixels, that the points are seen in.
Rect SeenRect(std::span<const Vec3> points) {
    Vec2 least{Infinity}, most{-Infinity};
    for (const Vec2& pixel : Pixels(points))
        std::tie(least, most) = std::pair(glm::min(least, pixel), glm::max(most, pixel));
    return {least, most - least};
}
Rect SeenRect(const Bounds& box) {
    return SeenRect(box.Corners());
}

bool Contains(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner, ScreenCover::SameEdge);
}

/// At every shape of screen, each box that `shown` gives once the view has settled lies on the screen and clear of the
/// covers of the end of a run.
void ExpectClearOfTheEndAtEveryShape(const std::function<std::vector<Bounds>()>& shown) {
    for (const Vec2& screen : {Vec2{1024.f, 768.f}, Vec2{2400.f, 1080.f}, Vec2{1280.f, 720.f}}) {
        App::screenSize = screen;
        RunFor(2.f);
        const std::vector<Rect> covers = ScreenCover::Shown(ScreenCover::Every);
        ASSERT_EQ(covers.size(), 2u);
        for (const Bounds& box : shown()) EXPECT_TRUE(ShownClearOf(box, covers)) << screen.x;
    }
}

TEST(RideCamera, TheEndOfARunShowsTheWholeBikeBetweenTheResultPanelAndTheAdvertAtEveryShape) {
    Spawn<GameStateManager>();
    DressedBike bike;
    CoverAsAtTheEndOfARun();
    GameStateManager::WaitComplete();
    ExpectClearOfTheEndAtEveryShape([&bike] { return std::vector{ShownMeshBounds(bike.physics.object())}; });
}

/// Throws the rider off the bike at `speed` km/h, and gives him time to come to rest; his ragdoll.
const SceneObject& ThrownRider(DressedBike& bike, float speed = 40.f) {
    Launch(bike.physics, speed);
    bike.controller.DoCrash(1.f);
    RunFor(4.f);
    return *bike.crash.characterRagdollInstance();
}

TEST(RideCamera, TheEndOfAThrowShowsTheRiderWithWhatHeKnockedOverBesideThePanel) {
    Spawn<GameStateManager>();
    DressedBike bike;
    const SceneObject& rider = ThrownRider(bike);
    const Vec3 lies = ShownMeshBounds(rider).center();
    SceneObject& level = SceneObject::Create("Level");
    const auto addCarton = [&level](Vec3 place) -> SceneObject& {
        SceneObject& carton = AddLooseProp(level, Prop::Carton, Flat(place) + Axis::Up * 0.05f, {}, 1.4f, 0.15f);
        carton.AddComponent<CrashTarget>();
        return carton;
    };
    SceneObject& knocked = addCarton(lies + Axis::Right * 2.f);
    const SceneObject& standing = addCarton(lies - Axis::Right * 2.5f);  // still standing, and left out
    SceneObject& farAway = addCarton(lies + Axis::Forward * 30.f);
    level.SetActive(true);
    RunFrames(2);
    for (SceneObject* thrown : {&knocked, &farAway}) {
        thrown->GetComponent<RigidBody>()->setRotation(Euler(0.f, 0.f, 90.f));
        thrown->GetComponent<RigidBody>()->setPosition(thrown->transform().position() + Axis::Forward);
    }

    CoverAsAtTheEndOfARun();
    GameStateManager::WaitComplete();
    // He spans at least two thirds of the free part he lies in, near enough, whatever else the shot takes in round him.
    // His limbs, since lying aslant he fills little of the box round them.
    ExpectClearOfTheEndAtEveryShape([&rider] {
        const std::vector<Vec3> limbs = ShownMeshCorners(rider);
        const Rect seen = SeenRect(limbs);
        EXPECT_TRUE(ShownClearOf(limbs, ScreenCover::Shown(ScreenCover::Every))) << App::screenSize.x;
        const std::vector<Rect>& free = ScreenCover::FreeRects(ScreenCover::Every);
        const auto holds = std::ranges::find_if(free, [&seen](const Rect& part) { return Contains(part, seen); });
        EXPECT_NE(holds, free.end()) << "in a free part";
        if (holds != free.end()) EXPECT_GE(std::max(seen.size.x / holds->size.x, seen.size.y / holds->size.y), 0.64f);
        return std::vector<Bounds>{};
    });

    // The shot takes in the carton that he knocked over beside him, and neither the one still standing as near nor
    // the one knocked over far away; it looks down on him at a replay's angle.
    const Framing& framing = *Brain().liveCamera()->GetComponent<Framing>();
    const Bounds shot = framing.centring->surroundings(framing.subject());
    const auto takesIn = [&shot](const SceneObject& carton) {
        const Vec3 middle = ShownMeshBounds(carton).center();
        return shot.ClosestPoint(middle) == middle;
    };
    EXPECT_TRUE(takesIn(knocked));
    EXPECT_FALSE(takesIn(standing));
    EXPECT_FALSE(takesIn(farAway));
    const float pitch = -std::asin(Camera::main()->transform().forward().y) * RadToDeg;
    EXPECT_NEAR(pitch, 18.f, 1.f);
}

TEST(RideCamera, TheEndOfAThrowShowsTheRiderAsLargeAt4x3AsAt16x9) {
    Spawn<GameStateManager>();
    DressedBike bike;
    const SceneObject& rider = ThrownRider(bike);
    CoverAsAtTheEndOfARun();
    GameStateManager::WaitComplete();
    // Of the screen's height, since the lens's field of view is a vertical one.
    const auto shownSize = [&rider](Vec2 screen) {
        App::screenSize = screen;
        RunFor(2.f);
        const std::vector<Vec3> limbs = ShownMeshCorners(rider);
        const Rect seen = SeenRect(limbs);
        EXPECT_TRUE(ShownClearOf(limbs, ScreenCover::Shown(ScreenCover::Every))) << screen.x;
        return Length(seen.size) / screen.y;
    };
    const float wide = shownSize(Screen16x9.size);
    const float square = shownSize(Screen4x3.size);
    // Between the advert and the panel a 4:3 screen leaves a column too narrow for a rider lying across it.
    EXPECT_GT(square, wide * 0.9f);
}

TEST(RideCamera, TheEndOfAThrowSeesARiderLyingStretchedOutFromHisSide) {
    Spawn<GameStateManager>();
    DressedBike bike;
    // Thrown at this speed, he comes to rest stretched out.
    const SceneObject& rider = ThrownRider(bike, 20.f);
    const Animator& body = *rider.GetComponent<Animator>();
    const Vec3 feet =
        (body.GetBone(HumanBone::LeftFoot)->position() + body.GetBone(HumanBone::RightFoot)->position()) * 0.5f;
    const Vec3 along = Flat(body.GetBone(HumanBone::Head)->position() - feet);
    ASSERT_GT(Length(along), 1.f) << "stretched out";
    CoverAsAtTheEndOfARun();
    GameStateManager::WaitComplete();
    for (const Vec2& screen : {Screen16x9.size, Screen4x3.size}) {
        App::screenSize = screen;
        RunFor(2.f);
        EXPECT_NEAR(Angle(Flat(Camera::main()->transform().forward()), along), 90.f, 20.f) << screen.x;
    }
}

TEST(RideCamera, AWreckBesideTheRepairPopupIsKeptClearOfTheDialAndTheRepairButtonAtEveryShape) {
    DressedBike bike;
    bike.camera.setMode(Mode::TPS1);
    SceneObject& hud = SceneObject::Create("HUD");
    Canvas& canvas = AddScreenCanvas(hud, "Canvas", 0);
    canvas.object().AddComponent<UIAnimManager>();
    AddDashboard(canvas, AddFade(AddRect(canvas, "Settings")));
    BuildRepairPopup(canvas);
    hud.SetActive(true);
    RunFrames(2);
    // As for a bike with little health left.
    hud.transform().FindDeep("RepairPlace")->object().SetActive(true);
    PopupCrashedUp::Show("SERIOUSLY DAMAGED!", "", [] {}, "", {}, {});

    // Lying low on the right of the view, where the dial stands, and thrown up high on its left, where the REPAIR
    // button stands below the minimap.
    const Transform& view = Camera::main()->transform();
    const auto inView = [&view](Vec3 offset) { return view.position() + view.rotation() * offset; };
    const std::pair<Vec3, std::string> cases[] = {{inView({5.f, -1.6f, 8.f}), "Cluster"},
                                                  {inView({-6.f, 2.6f, 8.f}), "RepairPlace"}};
    for (const auto& [wreck, control] : cases) {
        Framing& framing = *Brain().liveCamera()->GetComponent<Framing>();
        framing.subject = [wreck] { return Bounds{wreck - Vec3{0.9f, 0.5f, 0.9f}, wreck + Vec3{0.9f, 0.5f, 0.9f}}; };
        const RectTransform& rect = *hud.transform().FindDeep(control)->object().GetComponent<RectTransform>();
        for (const Vec2& screen : {Vec2{1280.f, 720.f}, Vec2{2400.f, 1080.f}, Vec2{1024.f, 768.f}}) {
            App::screenSize = screen;
            RunFor(1.f);
            ASSERT_TRUE(PopupCrashedUp::IsShowing());
            const std::vector<Rect> covers{ScreenCover::Shown(ScreenCover::Dialog).at(0), rect.screenRect()};
            EXPECT_TRUE(ShownClearOf(framing.subject(), covers)) << control << " at " << screen.x;
        }
    }
}

/// A wheel that the wreck sheds is framed with it while it lies by it, and left to go once it has rolled away.
TEST(RideCamera, FramesTheWheelsThatLieByTheWreck) {
    DressedBike bike;
    Launch(bike.physics, 30.f);
    bike.controller.DoCrash(1.f);
    RunFor(2.f);
    const SceneObject& wreck = *bike.crash.bikeRagdollInstance;
    DetachController& parts = *wreck.GetComponent<DetachController>();
    const Ref<Collider> byIt = parts.detachItems.at(0), rolledAway = parts.detachItems.at(1);
    parts.DetachAll(0.f);
    // Beside the wreck, away from the rider, and far beyond it on the same side.
    const Framing& framing = *Brain().liveCamera()->GetComponent<Framing>();
    const Bounds body = ShownMeshBounds(wreck);
    const Bounds before = framing.subject();
    const Vec3 out = Normalized(Flat(body.center() - ShownMeshBounds(*bike.crash.characterRagdollInstance()).center()));
    const Vec3 side = before.ClosestPoint(body.center() + out * 20.f) + out;
    for (const auto& [part, place] : {std::pair(byIt, side + out * 0.3f), std::pair(rolledAway, side + out * 6.f)})
        part->GetComponent<RigidBody>()->setPosition(place);
    RunFrames(2);
    const Bounds shown = framing.subject();
    const auto takesIn = [&shown](const Ref<Collider>& part) {
        const Vec3 middle = ShownMeshBounds(part->object()).center();
        return shown.ClosestPoint(middle) == middle;
    };
    EXPECT_TRUE(takesIn(byIt));
    EXPECT_FALSE(takesIn(rolledAway));
}

class RepairPopupView : public testing::TestWithParam<ScreenShape> {};

/// A ride whose bike dies in a throw, on a screen of that shape with the banner up, and the repair popup that a reset
/// brings up over it once the rider lies still.
void DieAndAskForRepairAt(const ScreenShape& shape, float askAfter = 3.f) {
    RideWithTheBannerAt(shape);
    RunFrames(2);
    ASSERT_TRUE(RunUntil([] { return !Brain().IsBlending(); }, 3.f));
    ICharacterController& bike = PlayersBike();
    Launch(*bike.mGameObject().GetComponent<BikePhysics>(), 40.f);
    RunFrames(2);
    bike.TakeDamage(bike.vehicleStats->maxHP + 10.f, true);
    ASSERT_EQ(bike.state(), CharacterState::Death);
    RunFor(askAfter);
    PlayerInputController::OnResetBike.Raise();
    ASSERT_TRUE(RunUntil([] { return !ScreenCover::Shown(ScreenCover::Dialog).empty(); }, 2.f));
}

/// The rider and the wreck lie still while the popup is up, so the view settles once beside it and stays there: every
/// frame of ten seconds, they lie wholly in the same free part of the screen, clear of the popup, the dial, the pads
/// and the banner.
TEST_P(RepairPopupView, SettlesOnceWithTheWreckClearOfThePopupAndTheControls) {
    // The player asks once the throw is over.
    DieAndAskForRepairAt(GetParam());
    const Framing& framing = *Brain().liveCamera()->GetComponent<Framing>();
    std::optional<Rect> heldIn;
    std::optional<Vec3> settled;
    int astray = 0;
    float drift = 0.f;
    for (float time = 0.f; time < 10.f; time += Time::realDelta()) {
        RunFrames();
        ASSERT_TRUE(PopupCrashedUp::IsShowing());
        const Rect seen = SeenRect(framing.subject());
        const std::vector<Rect>& free = ScreenCover::FreeRects(ScreenCover::Every);
        const auto holds = std::ranges::find_if(free, [&seen](const Rect& part) { return Contains(part, seen); });
        if (holds == free.end() || (heldIn && *holds != *heldIn)) ++astray;
        if (!heldIn && holds != free.end()) heldIn = *holds;
        // The popup's entrance moves the view; from then on it may only follow the last of the tumble.
        if (time > 1.f) {
            const Vec3 place = Camera::main()->transform().position();
            if (!settled) settled = place;
            drift = std::max(drift, Distance(place, *settled));
        }
    }
    EXPECT_EQ(astray, 0) << "frames with the rider or the wreck out of the part they were framed in";
    EXPECT_LT(drift, 0.5f) << "metres the settled view moved";
}

/// Asked for while the rider still slides, the view keeps him on the side of the popup where it first framed him.
TEST_P(RepairPopupView, KeepsASlidingRiderOnTheSideItFramedHimOn) {
    DieAndAskForRepairAt(GetParam(), 0.6f);
    const Framing& framing = *Brain().liveCamera()->GetComponent<Framing>();
    std::optional<float> side;
    int crossed = 0;
    for (float time = 0.f; time < 10.f; time += Time::realDelta()) {
        RunFrames();
        const float popup = ScreenCover::Shown(ScreenCover::Dialog).at(0).center().x;
        const float seen = SeenRect(framing.subject()).center().x - popup;
        if (!side) side = seen;
        if (seen * *side < 0.f) ++crossed;
    }
    EXPECT_EQ(crossed, 0) << "frames with the rider on the popup's other side";
}

/// Asked for while the rider is still in the air, the view keeps him clear of the popup, the buttons, the dial and the
/// banner from the popup's first frame, beside the popup rather than in the strip above it: no frame shows him under
/// the round buttons at the top, nor leaves him behind as he tumbles.
TEST_P(RepairPopupView, KeepsAThrownRiderClearOfTheButtonsFromThePopupsFirstFrame) {
    DieAndAskForRepairAt(GetParam(), 0.1f);
    const Framing& framing = *Brain().liveCamera()->GetComponent<Framing>();
    const Rect roundButtons = Scenes::FindObject("ClickButtons")->GetComponent<RectTransform>()->screenRect();
    const auto acrossTheMiddle = [](const Rect& part) {
        return part.min.y < App::screenSize.y * 0.5f && part.max().y > App::screenSize.y * 0.5f;
    };
    int astray = 0, inAStrip = 0, underTheButtons = 0;
    for (float time = 0.f; time < 3.f; time += Time::realDelta()) {
        const Rect seen = SeenRect(framing.subject());
        std::vector<Rect> holding = ScreenCover::FreeRects(ScreenCover::Every);
        std::erase_if(holding, [&seen](const Rect& part) { return !Contains(part, seen); });
        if (holding.empty())
            ++astray;
        else if (std::ranges::none_of(holding, acrossTheMiddle))
            ++inAStrip;
        if (seen.Overlaps(roundButtons, ScreenCover::SameEdge)) ++underTheButtons;
        RunFrames();
    }
    EXPECT_EQ(astray, 0) << "frames with the rider or the wreck outside every free part";
    EXPECT_EQ(inAStrip, 0) << "frames with the rider or the wreck drawn small in a strip along the top or the bottom";
    EXPECT_EQ(underTheButtons, 0) << "frames with the rider or the wreck under the round buttons";
}

/// Asked for as the rider is thrown up over his wreck, the view backs away from the two as far as it must once, rather
/// than far back for the moment of his flight and in again as he comes down: on a phone too, where the thumbs' pads
/// give way to the popup, and leave the part beside it as tall as the keys leave it on a desktop.
TEST_P(RepairPopupView, BacksAwayFromAThrownRiderOnceAndStaysBack) {
    DieAndAskForRepairAt(GetParam(), 0.1f);
    const Framing& framing = *Brain().liveCamera()->GetComponent<Framing>();
    float farthest = 0.f, cameBack = 0.f;
    for (float time = 0.f; time < 3.f; time += Time::realDelta()) {
        RunFrames();
        const float away = Distance(Camera::main()->transform().position(), framing.subject().center());
        farthest = std::max(farthest, away);
        cameBack = std::max(cameBack, farthest - away);
    }
    EXPECT_LT(cameBack, 1.f) << "metres that the view came back in after backing away";
}

INSTANTIATE_TEST_SUITE_P(RideCamera, RepairPopupView,
                         testing::Values(Screen16x9, Screen20x9, Screen4x3, OnAPhone(Screen16x9), OnAPhone(Screen20x9),
                                         OnAPhone(Screen4x3)),
                         ShapeName);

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
