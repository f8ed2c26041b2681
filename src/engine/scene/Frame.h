#pragma once

#include <functional>

/// The frame loop.
namespace Engine::Frame {

/// Where in a frame a system of the engine runs, in order. The components' hooks run between the stages.
enum class Stage {
    Input,     ///< pointers reach the UI; action maps perform
    Services,  ///< answers of outside services arrive; their views tick
    // Scenes load; Start; then, for each fixed step: FixedUpdate, fixed-step tweens
    Physics,  ///< one step, then contacts and triggers
    // After the fixed steps:
    Interpolation,
    // Update; routines; tweens and timed calls
    Navigation,
    Animation,
    // LateUpdate
    Cameras,
    Effects,  ///< particles and whatever follows the final camera
    Audio,
    Layout,
    Draw,  ///< the host draws here, when it draws at all
    // End-of-frame routines; destruction
};

/// Adds a system for the rest of the process. Systems of one stage run in the order they were added.
void AddSystem(Stage stage, std::function<void()> system);

/// Runs one frame that lasted `realDelta` seconds.
void Run(float realDelta);

/// Stops the game as a phone does behind a full-screen view: only the stages Input, Services, Audio, Layout and Draw,
/// and destruction, go on. No hook, routine or tween runs, and both clocks stand still. Calls nest.
void Suspend();
void Resume();
bool suspended();

}  // namespace Engine::Frame
