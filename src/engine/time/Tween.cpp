/*
 * Runs the tweens: one list owns their states, and the handles only watch them through weak
 * pointers. Progress adds a state, the setters change it while it is alive, and AdvanceAll steps
 * those whose clock is moving. A step waits out the delay, starts the tween once, then applies
 * eased progress until the loops are used up, when the tween completes through Kill. Dead tweens
 * stay in the list, ignored, until the end of AdvanceAll.
 */
#include "engine/time/Tween.h"

#include <optional>

#include "engine/scene/Lifecycle.h"
#include "engine/time/Time.h"

namespace Engine {

struct TweenState {
    ObjectId target;
    ObjectId owner;
    std::optional<TweenId> id;
    std::function<void(float)> apply;
    Action begin;
    Action onStart;
    Action onUpdate;
    Action onComplete;
    Ease ease = Ease::OutQuad;
    Clock clock = Clock::Game;
    LoopMode loopMode = LoopMode::Restart;
    int loops = 1;
    float delay = 0.f;
    float duration = 0.f;

    double elapsed = 0;  ///< with the delay
    bool started = false;
    bool killed = false;

    bool alive() const { return !killed && hasObjects(); }

    void Step(float delta) {
        constexpr double Slack = 1e-6;  // seconds of rounding in a sum of frame times
        elapsed += delta;
        const double played = elapsed - delay;
        if (played + Slack < 0) return;
        // Three loops of 0.5 s end once 1.5 s are played; a negative count never ends here. A
        // duration of 0 ends with the first step after the delay and so never reaches the division
        // below.
        if (duration <= 0.f || (loops >= 0 && played + Slack >= double(duration) * loops))
            return Kill(KillMode::Complete);

        Start(true);
        if (!alive()) return;
        // The slack lets through a played time just below 0, which without the max would give a
        // progress near 1 in the first step.
        const double cycles = std::max(played, 0.0) / duration;
        const auto t = float(cycles - std::floor(cycles));
        // At 1.25 cycles a yoyo is on its way back, at progress 0.75.
        const bool returning = loopMode == LoopMode::Yoyo && int64_t(cycles) % 2 == 1;
        Apply(Evaluate(ease, returning ? 1.f - t : t));
        if (alive()) Call(onUpdate);
    }

    void Kill(KillMode mode) {
        if (!alive()) return;
        // Set before any callback runs, so that a callback that kills the same tween returns at
        // once. From here on only hasObjects holds calls back.
        killed = true;
        if (mode == KillMode::Drop) return;
        const bool withCallbacks = mode == KillMode::Complete;
        Start(withCallbacks);
        // A yoyo with an even count ends where it began, and so does an endless one, as -1 % 2 is
        // -1.
        Apply(loopMode == LoopMode::Yoyo && loops % 2 != 1 ? 0.f : 1.f);
        if (!withCallbacks) return;
        Call(onUpdate);
        Call(onComplete);
    }

private:
    bool hasObjects() const { return target.alive() && owner.alive(); }

    void Start(bool withCallback) {
        // The flag is set first, so begin runs once at most. It also runs for a tween that is
        // finished before its first step, because it reads the value that apply starts from.
        if (std::exchange(started, true)) return;
        Call(begin);
        if (withCallback) Call(onStart);
    }

    void Call(const Action& action) const {
        if (action && hasObjects()) CallSafely(action);
    }

    /// A setter that throws ends the tween, which would otherwise fail again in every frame.
    void Apply(float progress) {
        if (!apply || !hasObjects()) return;
        bool applied = false;
        CallSafely([&] {
            apply(progress);
            applied = true;
        });
        killed |= !applied;
    }
};

namespace {

using Tweens = std::vector<std::shared_ptr<TweenState>>;

Tweens& tweens() {
    // Never destroyed, so that code that runs during exit can still reach the list.
    static auto& all = *new Tweens;
    return all;
}

/// A snapshot: completing one tween may start others that match too.
template <class Field, class Value>
Tweens Matching(Field TweenState::* field, const Value& value) {
    Tweens found;
    for (const auto& tween : tweens())
        if (tween->alive() && (*tween).*field == value) found.push_back(tween);
    return found;
}

template <class Change>
Tween Configure(const Tween& tween, const std::weak_ptr<TweenState>& state, Change change) {
    if (const auto live = state.lock(); live && live->alive()) change(*live);
    return tween;
}

/// The time scale is tested as it is now, so that no tween undoes a pause that began earlier in this frame.
bool IsTicking(Clock clock) {
    // Fixed tweens tick only inside a fixed step and the others only outside, so AdvanceAll has to
    // run in both places.
    if ((clock == Clock::Fixed) != Time::inFixedStep()) return false;
    return clock == Clock::Real || (!Time::IsPaused() && Time::delta() > 0.f);
}

}  // namespace

Tween Tween::Progress(Owner target, float duration, std::function<void(float)> apply, Action begin) {
    const auto state = std::make_shared<TweenState>();
    state->target = state->owner = target.id;
    state->duration = duration;
    state->apply = std::move(apply);
    state->begin = std::move(begin);
    tweens().push_back(state);
    return Tween(state);
}

Tween Tween::Call(Owner owner, float delay, Action action) {
    // The delay is the duration of a tween with nothing to apply, and the action is its
    // completion. Killing it with Complete runs the action early; Drop and Finish leave it out.
    return Progress(owner, delay, {}).SetClock(Clock::Real).OnComplete(std::move(action));
}

Tween Tween::SetEase(Ease ease) const {
    return Configure(*this, state, [&](TweenState& s) { s.ease = ease; });
}
Tween Tween::SetDelay(float seconds) const {
    return Configure(*this, state, [&](TweenState& s) { s.delay = seconds; });
}
Tween Tween::SetClock(Clock clock) const {
    return Configure(*this, state, [&](TweenState& s) { s.clock = clock; });
}
Tween Tween::SetId(TweenId id) const {
    return Configure(*this, state, [&](TweenState& s) { s.id = std::move(id); });
}
Tween Tween::SetOwner(Owner owner) const {
    return Configure(*this, state, [&](TweenState& s) { s.owner = owner.id; });
}

Tween Tween::SetLoops(int count, LoopMode mode) const {
    return Configure(*this, state, [&](TweenState& s) {
        s.loops = count;
        s.loopMode = mode;
    });
}

Tween Tween::OnStart(Action action) const {
    return Configure(*this, state, [&](TweenState& s) { s.onStart = std::move(action); });
}

Tween Tween::OnUpdate(Action action) const {
    return Configure(*this, state, [&](TweenState& s) { s.onUpdate = std::move(action); });
}

Tween Tween::OnComplete(Action action) const {
    return Configure(*this, state, [&](TweenState& s) { s.onComplete = std::move(action); });
}

bool Tween::IsActive() const {
    const auto live = state.lock();
    return live && live->alive();
}

void Tween::Kill(KillMode mode) const {
    if (const auto live = state.lock()) live->Kill(mode);
}

void Tween::KillById(const TweenId& id, KillMode mode) {
    for (const auto& tween : Matching(&TweenState::id, id)) tween->Kill(mode);
}

void Tween::KillByTarget(Owner target, KillMode mode) {
    for (const auto& tween : Matching(&TweenState::target, target.id)) tween->Kill(mode);
}

bool Tween::AnyWithId(const TweenId& id) {
    return !Matching(&TweenState::id, id).empty();
}

void Tween::AdvanceAll() {
    // The count is taken first, so tweens that callbacks add wait for the next update. An index is
    // used because adding may move the vector's storage; the state itself stays where it is.
    for (size_t i = 0, count = tweens().size(); i < count; ++i) {
        TweenState& tween = *tweens()[i];
        if (!tween.alive() || !IsTicking(tween.clock)) continue;
        tween.Step(tween.clock == Clock::Real ? Time::realDelta() : Time::delta());
    }
    std::erase_if(tweens(), [](const auto& tween) { return !tween->alive(); });
}

}  // namespace Engine
