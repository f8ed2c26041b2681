/*
 * Changes only the playback state of a source; the audio system's update then starts, adjusts and
 * ends the sound on the mixer.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"

namespace Engine {

void AudioSource::Play() {
    if (!activeAndEnabled()) return;
    // A paused clip goes on only if it is still the same one. After a stop `main.clip` is null, so
    // a time set since then is kept.
    const bool restarts = main.clip && (!paused || main.clip != clip);
    AudioSystem::Get().Silence(main);
    if (restarts) main.time = 0.0;
    main.clip = clip;
    paused = false;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale) {
    if (shot && activeAndEnabled()) oneShots.push_back({std::move(shot), volumeScale});
}

void AudioSource::Stop() {
    Pause();
    main = {};
    oneShots.clear();
    paused = false;
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    paused = true;
    AudioSystem::Get().Silence(main);
    for (Playback& shot : oneShots) AudioSystem::Get().Silence(shot);
}

void AudioSource::UnPause() {
    paused = false;
}

bool AudioSource::IsPlaying() const {
    return !paused && (main.clip || !oneShots.empty());
}

void AudioSource::setTime(float seconds) {
    // Adjusting a channel cannot move its position, so the next update has to start a new one from
    // here.
    AudioSystem::Get().Silence(main);
    main.time = std::max(seconds, 0.f);
}

void AudioSource::OnEnable() {
    AudioSystem::Get().sources.Add(*this);
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
    AudioSystem::Get().sources.Remove(*this);
}

}  // namespace Engine
