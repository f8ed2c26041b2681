#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/base/Object.h"

namespace Engine {

struct RoutineRun;

/// What a routine is waiting for.
struct Wait {
    enum class Kind { NextFrame, Seconds, RealSeconds, Condition, ConditionWithin, EndOfFrame };

    Kind kind = Kind::NextFrame;
    float seconds = 0.f;
    std::function<bool()> condition;

    bool await_ready() const { return (kind == Kind::Condition || kind == Kind::ConditionWithin) && condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) const {
        Begin(*routine.promise().run);
    }
    void await_resume() const {}

private:
    void Begin(RoutineRun& run) const;
};

inline Wait NextFrame() {
    return {Wait::Kind::NextFrame};
}
/// Game time; at least until the next frame.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}
/// Tests at once, then once a frame.
inline Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0.f, std::move(condition)};
}
/// The same, for at most `seconds` of game time: for a service that may never answer. Test again to know which ended.
inline Wait Until(std::function<bool()> condition, float seconds) {
    return {Wait::Kind::ConditionWithin, seconds, std::move(condition)};
}
/// Until after this frame has been drawn.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// A coroutine that a component runs over many frames. It may await the waits above, a `Tween`, a `RoutineHandle` or
/// another `Routine`, which then belongs to the same component and passes its errors up.
///
/// Take parameters by value, and never make a capturing lambda a routine. A routine that is a member of an `Object`
/// ends when that object is destroyed, whoever is running it.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        promise_type() = default;
        template <class Self, class... Args>
            requires std::is_base_of_v<Object, Self>
        promise_type(Self& self, Args&...) : subject(self.instanceId()) {}

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        RoutineRun* run = nullptr;
        ObjectId subject;  ///< the object it is a member of, if any
        std::exception_ptr error;
    };
    using Handle = std::coroutine_handle<promise_type>;

    /// An absent routine: starting or awaiting it does nothing.
    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Routine() {
        if (handle) handle.destroy();
    }

    explicit operator bool() const { return bool(handle); }

    bool await_ready() const { return !handle; }
    void await_suspend(Handle parent);
    void await_resume() const {
        if (handle && handle.promise().error) std::rethrow_exception(handle.promise().error);
    }

private:
    friend struct RoutineRun;
    explicit Routine(Handle coroutine) : handle(coroutine) {}

    Handle handle;
};

/// A routine that has been started.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> started) : run(std::move(started)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop();

    Wait operator co_await() const {
        return Until([copy = *this] { return !copy.IsRunning(); });
    }

private:
    std::weak_ptr<RoutineRun> run;
};

/// The scheduler, for components and the frame loop.
namespace Routines {
enum class Moment { Update, EndOfFrame };
RoutineHandle Start(Owner owner, Routine routine);
void StopAll(Owner owner);
void Resume(Moment moment);
}  // namespace Routines

}  // namespace Engine
