#pragma once

#include "engine/base/Event.h"

/// The stand-ins' time. It is the host's: it runs on at time scale 0 and while the frame loop is suspended.
namespace Platform::ServiceClock {

/// Runs `action` once `delay` seconds have passed, on a later frame in any case, unless `owner` is gone by then.
void Later(Engine::Owner owner, float delay, Engine::Action action);
/// Raised every frame with the frame's length in seconds.
Engine::Event<float>& onTick();

}  // namespace Platform::ServiceClock
