/*
 * Plays a frame as a fixed sequence of stages, each a list of registered callbacks, with the
 * components' hooks, routines and tweens in between. A suspension skips `RunGame` and the
 * end-of-frame routines, while destruction is still flushed. An error in one callback is logged
 * and the next still runs, except for `InputError`, which leaves the frame.
 */
#include "engine/scene/Frame.h"

#include <array>
#include <deque>

#include "engine/input/Input.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"

namespace Engine::Frame {
namespace {

int suspensions = 0;

/// A deque, as a running system may add another.
std::deque<std::function<void()>>& SystemsOf(Stage stage) {
    // Sized by `Draw`, so that must stay the last stage.
    static auto& all = *new std::array<std::deque<std::function<void()>>, size_t(Stage::Draw) + 1>;
    return all[size_t(stage)];
}

void RunStage(Stage stage) {
    auto& systems = SystemsOf(stage);
    // The size is read anew each time, so a system added to the running stage still runs in this
    // pass.
    for (size_t i = 0; i < systems.size(); ++i) CallSafely(systems[i]);
}

void RunFixedSteps() {
    while (Time::EnterFixedStep()) {
        Lifecycle::Run(Lifecycle::Tick::Fixed);
        Tween::AdvanceAll();
        RunStage(Stage::Physics);
    }
    RunStage(Stage::Interpolation);
}

void RunGame() {
    Scenes::Advance();
    Lifecycle::RunStarts();
    RunFixedSteps();
    Lifecycle::Run(Lifecycle::Tick::Update);
    Routines::Resume(Routines::Moment::Update);
    Tween::AdvanceAll();
    RunStage(Stage::Navigation);
    RunStage(Stage::Animation);
    Lifecycle::Run(Lifecycle::Tick::Late);
    RunStage(Stage::Cameras);
    RunStage(Stage::Effects);
}

}  // namespace

void AddSystem(Stage stage, std::function<void()> system) {
    SystemsOf(stage).push_back(std::move(system));
}

void Run(float realDelta) {
    // Read once, so a `Suspend` or `Resume` during the frame counts from the next one.
    const bool gameRuns = !suspended();
    Time::BeginFrame(realDelta, !gameRuns);
    Input::BeginFrame();
    RunStage(Stage::Input);
    RunStage(Stage::Services);
    if (gameRuns) RunGame();
    RunStage(Stage::Audio);
    RunStage(Stage::Layout);
    RunStage(Stage::Draw);
    if (gameRuns) Routines::Resume(Routines::Moment::EndOfFrame);
    Lifecycle::FlushDestruction();
}

void Suspend() {
    ++suspensions;
}
void Resume() {
    // A surplus `Resume` stays at zero, so the next `Suspend` still takes effect.
    suspensions = std::max(suspensions - 1, 0);
}
bool suspended() {
    return suspensions > 0;
}

}  // namespace Engine::Frame
