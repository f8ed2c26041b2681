#pragma once

// Every test starts with the application set up (stand-ins installed, content registered, no scene loaded), on a
// virtual wall clock, with a fixed seed and a fresh data folder. An error in the log that the test did not announce
// fails it.

#include <gmock/gmock.h>

#include "content/Prelude.h"

namespace Testing {

using namespace Content;

void RunFrames(int count = 1, float framesPerSecond = 60.f);
/// Seconds of real time.
void RunFor(float seconds, float framesPerSecond = 60.f);
/// False if `condition` has not come true within `limit` seconds of real time.
[[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float limit = 10.f);

/// An error that contains `text` must be logged before the test ends.
void ExpectError(std::string text);
/// Errors that contain `text` may be logged.
void AllowError(std::string text);
/// How many lines that contain `text` have been logged, at any level.
int LogCount(std::string_view text);

/// A new active object with one component, which `configure` sets up before it wakes.
template <class T>
T& Spawn(const std::function<void(T&)>& configure = {}, std::string name = "Test object") {
    SceneObject& object = SceneObject::Create(std::move(name));
    T& component = object.AddComponent<T>();
    if (configure) configure(component);
    object.SetActive(true);
    return component;
}

}  // namespace Testing
