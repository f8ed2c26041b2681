/*
 * Drives coroutines that components start, frame by frame, and reads from a counter how far each
 * has come. Counter's routines add to count before or after their waits, so each total names the
 * stretches that ran. The frame counts rest on 60 frames to a second.
 */
#include "support/Fixture.h"

using namespace Testing;

namespace {

struct Counter : Component {
    int count = 0;

    // Count is 1 once the routine has started and 2 once the wait is over.
    Routine CountAfter(Wait wait) {
        ++count;
        co_await wait;
        ++count;
    }
    Routine Await(Routine other) {
        co_await other;
        count += 10;
    }
    // Left alone, this ends at 2; a total of 1 means that it was dropped at the second wait.
    Routine DoThenCount(Action action) {
        co_await NextFrame();
        action();
        ++count;
        co_await NextFrame();
        ++count;
    }
};

TEST(Routines, TheFirstStretchRunsAtOnceAndWaitsFollowTheirOwnClock) {
    auto& game = Spawn<Counter>();
    auto& real = Spawn<Counter>();
    Time::setScale(0.5f);
    game.StartRoutine(game.CountAfter(Seconds(1.f)));
    real.StartRoutine(real.CountAfter(RealSeconds(1.f)));
    EXPECT_EQ(game.count, 1);
    RunFrames(59);
    EXPECT_EQ(real.count, 1);
    RunFrames(1);
    EXPECT_EQ(real.count, 2);
    EXPECT_EQ(game.count, 1);
    // That makes 120 frames, or two real seconds, which at half speed is one second of game time.
    RunFrames(60);
    EXPECT_EQ(game.count, 2);
}

TEST(Routines, AConditionWithATimeLimitEndsWithWhicheverComesFirst) {
    auto& met = Spawn<Counter>();
    auto& unmet = Spawn<Counter>();
    bool isMet = false;
    met.StartRoutine(met.CountAfter(Until([&isMet] { return isMet; }, 1.f)));
    unmet.StartRoutine(unmet.CountAfter(Until([] { return false; }, 1.f)));
    RunFrames(10);
    isMet = true;
    RunFrames(1);
    EXPECT_EQ(met.count, 2);
    // With the 11 frames before, this comes to 59, one short of the time limit.
    RunFrames(48);
    EXPECT_EQ(unmet.count, 1);
    RunFrames(1);
    EXPECT_EQ(unmet.count, 2);
}

TEST(Routines, TheyStopWithTheObjectButNotWithTheComponent) {
    auto& disabled = Spawn<Counter>();
    auto& hidden = Spawn<Counter>();
    for (Counter* counter : {&disabled, &hidden}) counter->StartRoutine(counter->CountAfter(NextFrame()));
    disabled.setEnabled(false);
    hidden.object().SetActive(false);
    // Switching the object back on doesn't revive the routine, so hidden stays at 1.
    hidden.object().SetActive(true);
    RunFrames(2);
    EXPECT_EQ(disabled.count, 2);
    EXPECT_EQ(hidden.count, 1);
}

TEST(Routines, AnAwaitedOneBelongsToWhoeverAwaitsIt) {
    auto& caller = Spawn<Counter>();
    auto& callee = Spawn<Counter>();
    caller.StartRoutine(caller.Await(callee.CountAfter(Seconds(0.1f))));
    // The callee's object is switched off, yet its routine goes on, because the caller's object is
    // what runs it.
    callee.object().SetActive(false);
    RunFor(0.2f);
    EXPECT_EQ(callee.count, 2);
    EXPECT_EQ(caller.count, 10);

    caller.StartRoutine(caller.Await(callee.CountAfter(Seconds(0.1f))));
    caller.StopAllRoutines();
    RunFor(0.2f);
    // The first stretch raised 2 to 3; a routine that had outlived its caller would have reached
    // 4.
    EXPECT_EQ(callee.count, 3);
}

TEST(Routines, OneWhoseObjectIsDestroyedIsGivenUpAndItsCallerGoesOn) {
    auto& caller = Spawn<Counter>();
    auto& callee = Spawn<Counter>();
    caller.StartRoutine(caller.Await(callee.CountAfter(Seconds(5.f))));
    Destroy(callee.object());
    // Far less than the five seconds awaited, so the caller's 10 can come only from the wait being
    // given up.
    RunFrames(2);
    EXPECT_EQ(caller.count, 10);
}

TEST(Routines, OneThatStopsItselfRunsOnToItsNextWait) {
    auto& counter = Spawn<Counter>();
    counter.StartRoutine(counter.DoThenCount([&] { counter.StopAllRoutines(); }));
    RunFrames(3);
    EXPECT_EQ(counter.count, 1);
}

TEST(Routines, OneMayDestroyItsOwnObject) {
    const Ref<Counter> counter = Spawn<Counter>();
    // The lambda holds its own copy of the Ref, as it runs in a later frame.
    const RoutineHandle run = counter->StartRoutine(counter->DoThenCount([=] { DestroyNow(counter->object()); }));
    RunFrames(3);
    EXPECT_FALSE(counter);
    EXPECT_FALSE(run.IsRunning());
}

TEST(Routines, AnErrorPassesUpAndIsLoggedOnce) {
    ExpectError("flat tyre");
    auto& counter = Spawn<Counter>();
    counter.StartRoutine(counter.Await(counter.DoThenCount([] { throw std::runtime_error("flat tyre"); })));
    RunFrames(3);
    // The exception skips the count after the action and also the caller's 10.
    EXPECT_EQ(counter.count, 0);
    EXPECT_EQ(LogCount("flat tyre"), 1);
}

}  // namespace
