/*
 * Passes a component's requests on to the lifecycle, the routines and the tweens, with the
 * component as owner. Apart from `setEnabled`, the calls that use the host need it to be set.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/Lifecycle.h"
#include "engine/time/Tween.h"

namespace Engine {
namespace {

uint8_t Bit(Lifecycle::Tick tick) {
    return uint8_t(1 << int(tick));
}

// Slot 12, generation 3 and "Open" give "12.3 Open", so equal names on different components stay
// apart. Stacked calls of one name share an id.
TweenId InvocationId(const Component& component, std::string_view name) {
    const ObjectId id = component.instanceId();
    return fmt::format("{}.{} {}", id.slot, id.generation, name);
}

}  // namespace

const std::string& Component::name() const {
    return host->name;
}

void Component::setEnabled(bool value) {
    if (value == isEnabled) return;
    isEnabled = value;
    // Comes after the flag is stored, as only the component is passed on.
    if (host) Lifecycle::RefreshComponent(*this);
}

bool Component::activeAndEnabled() const {
    return isEnabled && host->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!host->activeInHierarchy()) {
        Log::Warning("A routine cannot start on the inactive object {}", name());
        return {};
    }
    // Set before the start, because the first stretch runs at once and may itself call
    // `StopAllRoutines`.
    hasRoutines = true;
    return Routines::Start(this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(hasRoutines, false)) Routines::StopAll(this);
}

void Component::Invoke(std::string_view callName, float delay, Action action) {
    Tween::Call(Owner::Process(), delay, std::move(action))
        .SetOwner(this)
        .SetClock(Clock::Game)
        .SetId(InvocationId(*this, callName));
}

void Component::CancelInvoke(std::string_view callName) {
    Tween::KillById(InvocationId(*this, callName));
}

void Component::WatchTransform() {
    watchesTransform = hostTransform->watched = true;
    // The hook reports changes since the last read, so this first read arms it.
    hostTransform->World();
}

// Runs only where there is no override. An override must not call it, or it would mark itself as
// unused; the same holds for the two below.
void Component::FixedUpdate() {
    unusedTicks |= Bit(Lifecycle::Tick::Fixed);
}
void Component::Update() {
    unusedTicks |= Bit(Lifecycle::Tick::Update);
}
void Component::LateUpdate() {
    unusedTicks |= Bit(Lifecycle::Tick::Late);
}

}  // namespace Engine
