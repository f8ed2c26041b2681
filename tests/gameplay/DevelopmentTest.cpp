/*
 * Tries out the development aids: a test drive, a delivery trial, an end screen trial and the
 * lines drawn for debugging. TestTrack prepares the scene, the player and a bike that the first
 * two share. The components get their references in the callback given to Spawn, and frames are
 * then run until their effects can be read from labels, the log or the scene.
 */
#include "bike/input/GameSettings.h"
#include "bike/input/PlayerInputController.h"
#include "bike/rider/BikerAnimationController.h"
#include "bike/stats/VehicleStatsComponent.h"
#include "engine/input/Input.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Text.h"
#include "gameplay/development/DebugDrawing.h"
#include "gameplay/development/TestGP.h"
#include "gameplay/development/TestGrabMode.h"
#include "gameplay/development/TestUI.h"
#include "gameplay/missions/MissionController.h"
#include "gameplay/missions/TimeLimitedMission.h"
#include "gameplay/points/MissionDataComponent.h"
#include "gameplay/props/BreakManager.h"
#include "gameplay/run/Player.h"
#include "hud/results/UIEndGame.h"
#include "support/MainScene.h"
#include "support/Ride.h"
#include "support/Yard.h"

using namespace Testing;

namespace {

/// What a scene for trying out a bike holds.
struct TestTrack {
    TestTrack() {
        // The main scene is loaded before anything is spawned into it.
        LoadMainScene();
        Spawn<GameBoot>();
        Spawn<PlayerInputController>();
        player = Spawn<Player>();
        bike = SpawnBike().object();
    }

    Ref<Player> player;
    Ref<SceneObject> bike;
};

void Press(Key key) {
    // Press and release are both fed before another frame runs, so the key is never held across
    // frames.
    Input::FeedKey(key, true);
    Input::FeedKey(key, false);
}

}  // namespace

TEST(Development, ATestDriveSeatsItsRiderAndTimesTheRunUpOnce) {
    const TestTrack track;
    auto& readOuts = Spawn<TestGPUI>([](TestGPUI& made) {
        for (Ref<Text>* label : {&made.textRPM, &made.textGear, &made.Speed})
            *label = made.object().AddChild("Label").AddComponent<Text>();
    });
    auto& drive = Spawn<TestGP>([&](TestGP& made) {
        made.testGUI = readOuts;
        made.player = track.player;
        made.currentBike = track.bike;
        made.riderTemplate = Resources::LoadTemplate("Characters/rex");
        made.autoInput = true;
        made.autoAccelaration = 1.f;
    });
    RunFor(1.9f);
    // After 1.9 seconds the bike still stands, although automatic input is on from the start.
    EXPECT_EQ(readOuts.Speed->text(), "Speed: 0.00");
    EXPECT_EQ(track.bike->GetComponentInChildren<BikerAnimationController>()->name(), "rex");

    ASSERT_TRUE(RunUntil([&] { return drive.isCheck; }, 20.f));
    // Further frames at speed give a repeated message the chance to appear.
    RunFor(0.5f);
    EXPECT_EQ(LogCount("100 KMH in "), 1);
    // This count includes the message for 100, so exactly one other speed was logged.
    EXPECT_EQ(LogCount(" KMH in "), 2);
    EXPECT_THAT(readOuts.textRPM->text(), testing::MatchesRegex("RPM: [0-9]+/[0-9]+"));
    EXPECT_NE(readOuts.textGear->text(), "Gear: 1");
}

TEST(Development, TheDeliveryTrialStartsTheBikeOnItsLevelWithOneFare) {
    const TestTrack track;
    constexpr Vec3 start{20.f, 0.f, 30.f};
    auto& trial = Spawn<TestGrabMode>([&](TestGrabMode& made) {
        made.player = track.player;
        made.currentBike = track.bike;
        // The mission is given its 42 seconds here, and the check below shows that the trial keeps
        // this object's time.
        made.grabMission = std::make_shared<TimeLimitedMission>(
            MissionType::Grab, track.bike->GetComponent<ICharacterController>(), 42.f, "Old");
        made.grabMissonComponent = made.object().AddComponent<MissionDataComponent>();
        made.grabMissonComponent->playerSpot = made.object().AddChild("Start", start).transform();
    });
    RunFrames(2);
    EXPECT_EQ(trial.controller->state(), CharacterState::Running);
    EXPECT_LT(Length(Flat(track.bike->transform().position() - start)), 0.1f);
    EXPECT_EQ(trial.grabMission->missionTime, 42.f);
    trial.controller->missionController->CollectMissonValue(MissionType::Grab, 0, 1, false, false);
    // One fare collected fills the whole target.
    EXPECT_EQ(trial.grabMission->GetCurrentTargetString(0), "1/1");
}

TEST(Development, TheEndScreenTrialShowsAndHidesAResult) {
    LoadRide();
    ASSERT_TRUE(UIEndGame::instance);
    Spawn<TestUI>([](TestUI& made) { made.uIEndGame = UIEndGame::instance; });
    Press(Key::S);
    // The hiding key is pressed only when the screen is fully shown, so the two animations don't
    // overlap.
    ASSERT_TRUE(RunUntil([] { return UIEndGame::instance->anim->status() == UIAnimStatus::IsShow; }));
    Press(Key::H);
    EXPECT_TRUE(RunUntil([] { return !UIEndGame::instance->anim->isUp(); }));
}

TEST(Development, AnArrowsBarbsSweepBackAndItsLinesLastOneFrame) {
    const DebugLines arrow = DrawArrow::ForEditor({1.f, 0.f, 0.f}, {4.f, 0.f, 0.f}, Colors::Red, 1.f, 30.f);
    ASSERT_EQ(arrow.size(), 3u);
    // The tip is at 1 + 4 = 5. A barb of length 1 at 30 degrees goes back by cos 30 = 0.866 and
    // sideways by sin 30 = 0.5.
    EXPECT_LT(Distance(arrow[1].to, Vec3(5.f - 0.866f, 0.f, 0.5f)), 1e-3f);
    EXPECT_LT(Distance(arrow[2].to, Vec3(5.f - 0.866f, 0.f, -0.5f)), 1e-3f);

    DrawArrow::ForDebug({}, Axis::Up);
    // One renderer for the shaft and one for each barb; a single frame later they must be gone.
    EXPECT_EQ(Scenes::FindComponents<LineRenderer>().size(), 3u);
    RunFrames();
    EXPECT_TRUE(Scenes::FindComponents<LineRenderer>().empty());
}

TEST(Development, APropsShapesJoinItsBlastToItsPieces) {
    auto& prop = Spawn<BreakManager>([](BreakManager& made) {
        made.transform().SetPose({10.f, 0.f, 0.f}, Euler(0.f, 90.f, 0.f));
        made.extraPosForce = Axis::Forward;
        made.object().AddChild("Piece", Axis::Up);
        // Called after the piece is added, so that the piece is among the children it finds.
        made.AddComponentToChildren();
    });
    const DebugLine last = DebugShapes(prop).back();
    // The quarter turn about the upright axis takes forward to +x, so the blast lies at 10 + 1 =
    // 11. The piece sits on that axis, so the turn leaves it at 10, 1, 0.
    EXPECT_LT(Distance(last.from, Vec3(11.f, 0.f, 0.f)), 1e-3f);
    EXPECT_LT(Distance(last.to, Vec3(10.f, 1.f, 0.f)), 1e-3f);
}
