/*
 * Drives the global game state machine and the delayed rows that react to its changes. Listen
 * subscribes to the static change event and Note builds a row's action; both append to heard, so
 * one ordered list shows what ran and in which order. The fixture spawns the machine first,
 * because Play throws when there is none.
 */
#include "core/state/GameStateListener.h"
#include "support/Fixture.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct GameStates : ::testing::Test {
    void Listen() {
        GameStateManager::OnGameStateChanged.Subscribe(
            machine, [this](GameState current, GameState last, Payload data) {
                // The pointer form of any_cast yields null instead of throwing, so a change
                // without an int payload is recorded as 0.
                const int* number = std::any_cast<int>(&data);
                heard.push_back(fmt::format("{}<{}:{}", current, last, number ? *number : 0));
            });
    }
    Action Note(std::string text) {
        return [this, text] { heard.push_back(text); };
    }

    GameStateManager& machine = Spawn<GameStateManager>();
    std::vector<std::string> heard;
};

TEST(GameStatesWithoutMachine, OnlyPauseIsForgiven) {
    GameStateManager::Pause();
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::None);
    EXPECT_THROW(GameStateManager::Play(), std::runtime_error);
}

TEST_F(GameStates, ARepeatedRequestOnlyReplacesThePayloadUnlessMainIsForced) {
    Listen();
    GameStateManager::Main(false, 1);
    // This request raises no event but leaves 2 as the payload. Forcing Main then passes through
    // None, which reports that 2, before Main is entered again with 3.
    GameStateManager::Main(false, 2);
    GameStateManager::Main(true, 3);
    GameStateManager::Pause();
    EXPECT_THAT(heard, ElementsAre("Main<None:1", "None<Main:2", "Main<None:3", "Pause<Main:3"));
}

TEST_F(GameStates, LaterSubscribersHearANestedChangeFirst) {
    // Play is requested while Next is still being delivered, so the later subscriber hears the
    // inner change first.
    GameStateManager::OnGameStateChanged.Subscribe(machine, [](GameState current, GameState, const Payload&) {
        if (current == GameState::Next) GameStateManager::Play();
    });
    Listen();
    GameStateManager::Next(7);
    EXPECT_THAT(heard, ElementsAre("Play<Next:0", "Next<None:7"));
}

TEST_F(GameStates, APendingRowRunsEarlyForTheNextButNeverAfterDestruction) {
    auto& rows = Spawn<GameStateListeners>();
    rows.AddRow(GameState::Main, 2.f, Note("main"));
    rows.AddRow(GameState::Play, 1.f, Note("play"));
    rows.AddRow(GameState::Play, 0.f, Note("second row"));
    Time::setScale(0.f);

    GameStateManager::Main();
    GameStateManager::Init();
    RunFor(1.f);
    EXPECT_THAT(heard, IsEmpty());
    // Main's row has waited only 1 of its 2 seconds; entering Play runs it early, whereas Init did
    // not.
    GameStateManager::Play();
    EXPECT_THAT(heard, ElementsAre("main"));
    RunFor(1.1f);
    GameStateManager::Main();
    Destroy(rows.object());
    RunFor(3.f);
    EXPECT_THAT(heard, ElementsAre("main", "play"));
}

}  // namespace
}  // namespace Testing
