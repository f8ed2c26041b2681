/*
 * Drives the app's way between the main scene, the garage and the rides, and checks which scenes
 * are loaded at the end. Requests go in through GameStateManager or GameManager, Settle gives the
 * scene swap time to finish, and Loaded lists the result in order. Several tests send a request in
 * the middle of a swap, so the short waits before it are part of the test. The last ones follow
 * the listener, the time scale and the splash screen.
 */
#include "core/flow/GameManager.h"
#include "core/flow/SceneHelper.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "garage/offers/PopupSelectFTUE.h"
#include "support/MainScene.h"
#include "support/Screen.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;

/// Asks for a run as its scene starts, and is ready at once.
class StandInRide : public Component {
    void Start() override {
        GameStateManager::Init();
        GameStateManager::Ready();
    }
};

/// The main scene, with two small scenes in place of the ride.
struct AppFlow : ::testing::Test {
    AppFlow() {
        for (const char* name : {"A", "B"}) {
            Scenes::Register(name, [](Scene& scene) {
                SceneObject& root = scene.Add("Ride");
                root.AddComponent<Camera>();
                root.AddComponent<StandInRide>();
            });
        }
        LoadMainScene();
        // One ride by default. Tests that need another choice replace the list before they ask for
        // a run.
        GameManager::instance->playScenes = {"A"};
    }

    static std::vector<std::string> Loaded() {
        std::vector<std::string> names;
        for (const Ref<Scene>& scene : Scenes::loaded()) names.push_back(scene->name);
        return names;
    }

    static void Settle() { RunFor(6.f, 20.f); }
};

TEST_F(AppFlow, InitTakesThePlayScenesInTurnButNotDuringStartUp) {
    GameManager::instance->playScenes = {"A", "B"};
    GameManager::instance->RestartGame();
    AdsSplash::IsShowing = true;
    // This request is ignored while the splash shows, and it uses up no turn: the first ride below
    // is still "A".
    GameStateManager::Init();
    Settle();
    EXPECT_THAT(Loaded(), ElementsAre("Main"));

    AdsSplash::IsShowing = false;
    // The third round goes back to "A", which shows that the turns wrap around at the end of the
    // list.
    for (const char* expected : {"A", "B", "A"}) {
        GameStateManager::Other();
        GameStateManager::Init();
        Settle();
        EXPECT_THAT(Loaded(), ElementsAre("Main", expected));
        EXPECT_EQ(Scenes::active().name, expected);
    }
}

TEST_F(AppFlow, MainDuringARidesSwapEndsInTheGarageAlone) {
    GameStateManager::Init();
    // Three frames leave the swap to the ride under way when the two requests for the garage
    // arrive. The second must not load it again, hence the single log line.
    RunFrames(3);
    GameManager::instance->GoToMain();
    GameManager::instance->GoToMain();
    Settle();
    EXPECT_THAT(Loaded(), ElementsAre("Main", "Garage"));
    EXPECT_EQ(LogCount("OnSceneLoaded: Garage"), 1);
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::Main);
}

TEST_F(AppFlow, ARideOnItsWayOutCannotLeaveTheGarageInAnotherState) {
    PopupSelectFTUE::SetIsShowed(true);
    const std::pair<float, Action> lateRequests[] = {{0.1f, [] { GameStateManager::Init(); }},
                                                     {0.3f, [] { GameStateManager::WaitGameOver(); }}};
    for (const auto& [delay, request] : lateRequests) {
        GameStateManager::Init();
        Settle();
        GameStateManager::Main();
        RunFor(delay);
        // Makes sure that the late request comes while the old ride is still loaded. Without this,
        // a faster swap would let the test pass without testing anything.
        ASSERT_THAT(Loaded(), ElementsAre("Main", "A"));
        request();
        Settle();
        EXPECT_THAT(Loaded(), ElementsAre("Main", "Garage")) << delay;
        ASSERT_EQ(GameStateManager::CurrentState(), GameState::Main) << delay;
        EXPECT_TRUE(CanTap("Tracks")) << delay;
    }
}

TEST_F(AppFlow, ARideThatCannotBeLoadedLeadsToTheGarage) {
    GameManager::instance->playScenes = {"Nowhere"};
    GameStateManager::Init();
    Settle();
    EXPECT_THAT(Loaded(), ElementsAre("Main", "Garage"));
}

TEST_F(AppFlow, TheListenerRidesOnTheCameraAndOutlivesARestart) {
    GameStateManager::Init();
    Settle();
    // These references turn false when their object is destroyed. The restart must move the
    // listener off the old camera before that camera goes, or the listener would go with it as its
    // child.
    const Ref<AudioListener> ears = Scenes::FindComponent<AudioListener>();
    const Ref<Camera> first = Camera::main();
    EXPECT_EQ(ears->transform().parent(), Ref(first->transform()));

    GameManager::instance->RestartGame();
    Settle();
    EXPECT_FALSE(first);
    ASSERT_TRUE(ears);
    EXPECT_EQ(ears->transform().parent(), Ref(Camera::main()->transform()));
}

TEST_F(AppFlow, SlowMotionTakesThePhysicsStepAlongAndEndsWithTheRide) {
    GameManager::StartSlowmotion([] { FAIL() << "the next tween drops this one"; });
    RunFrames(3);
    // Takes over from the slow motion above, whose callback must then never run.
    GameManager::SetTimeScale(0.25f, 0.1f);
    RunFor(1.f);
    // The step shrinks with the scale: 0.02 · 0.25 = 0.005.
    EXPECT_FLOAT_EQ(Time::fixedStep(), 0.005f);

    // Leaves the ride while the slow motion is still running. Both the scale and the step have to
    // be back to normal within five frames.
    GameManager::StartSlowmotion();
    GameStateManager::Main();
    RunFrames(5);
    EXPECT_EQ(Time::scale(), 1.f);
    EXPECT_EQ(Time::fixedStep(), 0.02f);

    Time::setScale(0.f);
    GameStateManager::Main(true);
    EXPECT_EQ(Time::scale(), 0.f) << "an ad's pause is the ad's to end";
}

TEST_F(AppFlow, ASplashActivatesItsSceneOnlyAfterItsTime) {
    Spawn<SplashScreen>([](SplashScreen& splash) {
        splash.loadSceneName = "B";
        splash.loadMode = LoadMode::Additive;
    });
    AdsSplash::IsShowing = true;
    // Together with the wait below this brackets the moment: still the main scene after 2.3
    // seconds, the new one by 2.6.
    RunFor(2.3f);
    EXPECT_EQ(Scenes::active().name, "Main");
    RunFor(0.3f);
    EXPECT_EQ(Scenes::active().name, "B");
}

}  // namespace
}  // namespace Testing
