/*
 * Keeps enabled listeners in the audio system's list and stores the overall volume there, so it
 * does not depend on any one listener.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace Engine {

float AudioListener::volume() {
    return AudioSystem::Get().volume;
}

void AudioListener::setVolume(float value) {
    AudioSystem::Get().volume = Clamp01(value);
}

void AudioListener::OnEnable() {
    AudioSystem::Get().listeners.Add(*this);
}

void AudioListener::OnDisable() {
    AudioSystem::Get().listeners.Remove(*this);
}

}  // namespace Engine
