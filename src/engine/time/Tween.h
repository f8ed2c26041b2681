#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/time/Ease.h"
#include "engine/time/Routine.h"

namespace Engine {

class Transform;
struct TweenState;

enum class Clock {
    Game,   ///< takes no step at time scale 0
    Real,   ///< ignores the time scale
    Fixed,  ///< game time, in the fixed step, after `FixedUpdate` and before the physics
};

enum class KillMode {
    Drop,      ///< leave the value where it is
    Finish,    ///< jump to the end, without callbacks
    Complete,  ///< jump to the end and run the callbacks, at once
};

enum class LoopMode { Restart, Yoyo };

/// A name, or an object's `instanceId()`. Any number of tweens may share one.
using TweenId = std::variant<std::string, ObjectId>;

/// How a shake moves. It ends where it began.
struct Shake {
    Vec3 strength{1.f};
    int vibrato = 10;         ///< moves a second
    float randomness = 90.f;  ///< degrees by which a move may miss the opposite of the last
    bool snapping = false;    ///< to whole units
    bool fadeOut = true;
};

/// A handle to a value that changes over time. A tween starts with the next tween update, never inside the call; it
/// goes on while its target is inactive and dies silently with it. By default it runs on game time with a quadratic
/// ease-out. Every operation on a finished tween does nothing.
class Tween {
public:
    Tween() = default;

    /// Calls `apply` with the eased progress. `begin` runs once before that, when the delay is over.
    static Tween Progress(Owner target, float duration, std::function<void(float)> apply, Action begin = {});

    /// From what `get` gives when the tween starts, to `end`: a float, an int (rounded), a vector or a colour.
    template <class T>
    static Tween To(Owner target, std::type_identity_t<std::function<T()>> get,
                    std::type_identity_t<std::function<void(T)>> set, T end, float duration) {
        auto start = std::make_shared<T>();
        return Progress(
            target, duration, [start, set, end](float t) { set(t == 1.f ? end : Blend(*start, end, t)); },
            [start, get] { *start = get(); });
    }

    template <class T>
    static Tween Value(Owner target, T from, std::type_identity_t<T> to, float duration,
                       std::type_identity_t<std::function<void(T)>> set) {
        return To<T>(target, [from] { return from; }, std::move(set), to, duration);
    }

    /// Runs `action` after `delay` seconds of real time.
    static Tween Call(Owner owner, float delay, Action action);

    // These have the transform as their target.
    static Tween LocalMove(Ref<Transform> target, Vec3 localPosition, float duration);
    static Tween Scale(Ref<Transform> target, Vec3 localScale, float duration);
    static Tween ShakePosition(Ref<Transform> target, float duration, Shake shake);

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetClock(Clock clock) const;
    /// -1 loops for ever.
    Tween SetLoops(int count, LoopMode mode = LoopMode::Restart) const;
    Tween SetId(TweenId id) const;
    /// A second object with which the tween dies: the one that its callbacks use.
    Tween SetOwner(Owner owner) const;
    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;

    bool IsActive() const;
    void Kill(KillMode mode = KillMode::Drop) const;

    static void KillById(const TweenId& id, KillMode mode = KillMode::Drop);
    static void KillByTarget(Owner target, KillMode mode = KillMode::Drop);
    static bool AnyWithId(const TweenId& id);

    Wait operator co_await() const {
        return Until([copy = *this] { return !copy.IsActive(); });
    }

    /// For the frame loop.
    static void AdvanceAll();

private:
    explicit Tween(std::weak_ptr<TweenState> started) : state(std::move(started)) {}

    static int Blend(int a, int b, float t) { return int(std::nearbyint(a + (double(b) - a) * t)); }
    template <class T>
    static T Blend(T a, T b, float t) {
        return LerpUnclamped(a, b, t);
    }

    std::weak_ptr<TweenState> state;
};

}  // namespace Engine
