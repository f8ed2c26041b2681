#pragma once

#include "engine/audio/AudioClip.h"

/// Where the mix goes. Until the host opens an output the game runs silent, and otherwise just the same.
namespace Engine::Audio {

/// Opens the default sound device; without one it warns and gives false.
bool OpenDevice();
/// Sends the mix to memory in place of a device: each frame adds its own length of sound.
bool StartRecording();
/// The stereo mix since the recording started or was last taken.
AudioClip TakeRecording();
void Close();

}  // namespace Engine::Audio
