#pragma once

/// Ties the interface into the frame loop. Only this folder needs it.
namespace Engine::UiSystem {

/// Does nothing from the second call on.
void Start();
/// Seconds on the interface's own clock, which runs on while the game is paused or suspended.
double now();

}  // namespace Engine::UiSystem
