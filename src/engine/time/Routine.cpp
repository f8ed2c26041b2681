/*
 * Runs coroutines that wait across frames. Routines::Start runs a routine at once up to its first
 * wait, and Resume later continues the runs whose wait is over. A run stacks the routines being
 * awaited and resumes only the top one; when that finishes, the one below goes on. Runs that are
 * over stay listed until a Resume drops them.
 */
#include "engine/time/Routine.h"

#include <vector>

#include "engine/scene/Lifecycle.h"
#include "engine/time/Time.h"

namespace Engine {

using Routines::Moment;

/// A started routine, with the routines that it is awaiting stacked on top of it.
struct RoutineRun {
    RoutineRun(ObjectId runOwner, Routine routine) : owner(runOwner), root(std::move(routine)) { Push(root.handle); }

    bool over() const { return stopped || !owner.alive(); }

    void Push(Routine::Handle frame) {
        // Lets an await inside this frame find the run, which must therefore stay at one address.
        frame.promise().run = this;
        stack.push_back(frame);
    }

    // Destroying root frees the whole chain, as each frame owns the routine it awaits. That must
    // not happen while one of them executes, so a routine that stops itself is only marked, and
    // Continue clears it once control is back.
    void Stop() {
        stopped = true;
        if (!running) root = {};
    }

    void Poll(Moment moment) {
        if (over() || running) return;
        if (DropOrphans() || IsDue(moment)) Continue();
    }

    /// Runs until the innermost routine waits.
    void Continue() {
        running = true;
        while (!stack.empty() && !over()) {
            const Routine::Handle frame = stack.back();
            frame.resume();
            if (frame.done()) {
                stack.pop_back();
                DropOrphans();
            } else if (stack.back() == frame) {
                // Still on top, so it has begun a Wait. Had it awaited another routine, that one
                // would be on top now and be resumed in this same loop.
                break;
            }
        }
        running = false;

        // Copied before Stop destroys the promise that holds it.
        const std::exception_ptr error = root.handle.promise().error;
        if (stack.empty() || over()) Stop();
        if (error) CallSafely([&] { std::rethrow_exception(error); });
    }

    const ObjectId owner;
    Wait wait;
    double deadline = 0;
    int waitFrame = 0;

private:
    /// Gives up the routines whose object is gone; the one that awaited them goes on.
    bool DropOrphans() {
        // Finds the lowest orphan; everything above it was awaited through it and goes too. A
        // routine without a subject is never an orphan.
        const auto orphan = std::ranges::find_if(stack, [](Routine::Handle frame) {
            const ObjectId subject = frame.promise().subject;
            return subject != ObjectId{} && !subject.alive();
        });
        const bool found = orphan != stack.end();
        stack.erase(orphan, stack.end());
        return found;
    }

    bool IsDue(Moment moment) {
        constexpr double Slack = 1e-6;  // seconds of rounding in a sum of frame times
        // Makes even Seconds(0) last until a later frame: begun in frame 10, it is due in frame 11
        // at the earliest.
        const bool laterFrame = moment == Moment::Update && Time::frameCount() > waitFrame;
        switch (wait.kind) {
            case Wait::Kind::NextFrame: return laterFrame;
            case Wait::Kind::Seconds: return laterFrame && Time::preciseNow() + Slack >= deadline;
            case Wait::Kind::RealSeconds: return laterFrame && Time::preciseRealNow() + Slack >= deadline;
            case Wait::Kind::Condition: return moment == Moment::Update && TestCondition();
            case Wait::Kind::ConditionWithin:
                return moment == Moment::Update &&
                       (TestCondition() || (laterFrame && Time::preciseNow() + Slack >= deadline));
            case Wait::Kind::EndOfFrame: return moment == Moment::EndOfFrame;
        }
        return false;
    }

    /// A condition that throws ends the routine.
    bool TestCondition() {
        std::optional<bool> met;
        CallSafely([&] { met = wait.condition(); });
        if (!met) Stop();
        return met.value_or(false);
    }

    Routine root;
    std::vector<Routine::Handle> stack;  ///< each is owned by the one below it
    bool running = false;
    bool stopped = false;
};

namespace {

std::vector<std::shared_ptr<RoutineRun>>& runs() {
    static auto& all = *new std::vector<std::shared_ptr<RoutineRun>>;
    return all;
}

}  // namespace

void Wait::Begin(RoutineRun& run) const {
    run.wait = *this;
    run.waitFrame = Time::frameCount();
    // Seconds(2) begun at game time 10 is due at 12.
    run.deadline = seconds + (kind == Kind::RealSeconds ? Time::preciseRealNow() : Time::preciseNow());
}

void Routine::await_suspend(Handle parent) {
    parent.promise().run->Push(handle);
}

bool RoutineHandle::IsRunning() const {
    const auto started = run.lock();
    return started && !started->over();
}

void RoutineHandle::Stop() {
    if (const auto started = run.lock()) started->Stop();
}

RoutineHandle Routines::Start(Owner owner, Routine routine) {
    if (!routine) return {};
    const auto run = std::make_shared<RoutineRun>(owner.id, std::move(routine));
    // Listed before it runs, so a StopAll from inside the routine reaches it too.
    runs().push_back(run);
    run->Continue();
    return RoutineHandle(run);
}

void Routines::StopAll(Owner owner) {
    // The size is read anew each time, because destroying a frame runs its locals' destructors,
    // which may start routines and grow the list.
    for (size_t i = 0; i < runs().size(); ++i)
        if (runs()[i]->owner == owner.id) runs()[i]->Stop();
}

void Routines::Resume(Moment moment) {
    // The count is fixed first: a routine started during this pass has already run to its first
    // wait and is left for the next Resume.
    for (size_t i = 0, count = runs().size(); i < count; ++i) runs()[i]->Poll(moment);
    std::erase_if(runs(), [](const auto& run) { return run->over(); });
}

}  // namespace Engine
