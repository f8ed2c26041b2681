/*
 * Keeps a list of delayed calls and counts them down once per tick by the host's time, running
 * those that are due and then raising the tick event. The state is made at first use, which also
 * adds the ticking system to the frame's services stage.
 */
#include "platform/standin/ServiceClock.h"

#include "engine/scene/Frame.h"
#include "engine/scene/Lifecycle.h"
#include "engine/time/Time.h"

namespace Platform::ServiceClock {
namespace {

using namespace Engine;

struct Call {
    float wait = 0.f;  ///< seconds left
    int askedOnFrame = 0;
    Action action;
};

struct State {
    std::vector<Call> calls;
    Event<float> onTick;
};

void Tick(State& state) {
    // Due actions are moved out first and run after the sweep, because an action may call Later,
    // which adds to the list being swept.
    std::vector<Action> due;
    std::erase_if(state.calls, [&](Call& call) {
        // Holds a call back on the frame that asked for it, so even a delay of 0 waits for a later
        // one. While the loop is suspended this check does not apply.
        if (call.askedOnFrame == Time::frameCount() && !Frame::suspended()) return false;
        call.wait -= Time::hostDelta();
        if (call.wait > 0.f) return false;
        due.push_back(std::move(call.action));
        return true;
    });
    for (const Action& action : due) CallSafely(action);  // an error must not cost the others their answers
    state.onTick.Raise(Time::hostDelta());
}

State& TheState() {
    // Never deleted, because the frame system keeps a pointer to it.
    static State& state = *[] {
        auto* created = new State;
        Frame::AddSystem(Frame::Stage::Services, [created] { Tick(*created); });
        return created;
    }();
    return state;
}

}  // namespace

void Later(Owner owner, float delay, Action action) {
    TheState().calls.push_back({delay, Time::frameCount(), Guarded(owner, std::move(action))});
}

Event<float>& onTick() {
    return TheState().onTick;
}

}  // namespace Platform::ServiceClock
