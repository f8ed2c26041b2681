/*
 * Runs the playback of all enabled sources once a frame and owns the mixer that makes it audible.
 * The update works out one mix for each playing source, then moves its one-shots and its main clip
 * on by the host's frame time, starting, adjusting or releasing their channels on the way.
 * Playback times advance even without a mixer, so sounds can begin at the right place once one is
 * opened.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/scene/Frame.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

/// Falls with the inverse of the distance, and is faded out over the last quarter of the range.
float Attenuation(const AudioSource& source, float distance) {
    // With a range of 1 to 500 metres, a distance of 437.5 lies halfway through the fade from 375
    // to 500, so the falloff of 1 / 437.5 is halved.
    const float falloff = distance > source.minDistance ? source.minDistance / distance : 1.f;
    return falloff * InverseLerp(source.maxDistance, 0.75f * source.maxDistance, distance);
}

}  // namespace

AudioSystem& AudioSystem::Get() {
    // Never deleted, so it can still be reached while other static objects are destroyed at exit.
    static auto& system = *new AudioSystem;
    return system;
}

AudioSystem::AudioSystem() {
    Frame::AddSystem(Frame::Stage::Audio, [this] { Update(); });
}

bool AudioSystem::SwitchOutput(std::unique_ptr<Mixer> (*open)()) {
    // Channel numbers mean nothing to the next mixer. The playbacks keep their clip and time, from
    // which the next update starts them again.
    sources.ForEach([this](AudioSource& source) {
        Silence(source.main);
        for (AudioSource::Playback& shot : source.oneShots) Silence(shot);
    });
    // The old mixer must go before the new one opens: its destructor leaves no context current,
    // which would cut off a context made earlier.
    mixer.reset();
    if (open) mixer = open();
    isRecording = mixer && open == Mixer::OpenLoopback;
    return mixer != nullptr;
}

void AudioSystem::Silence(AudioSource::Playback& playback) {
    // The stored number is cleared as it is released, so a second call does nothing.
    if (playback.channel != Mixer::NoChannel) mixer->Release(std::exchange(playback.channel, Mixer::NoChannel));
}

void AudioSystem::Update() {
    const float seconds = Time::hostDelta();
    sources.ForEach([&](AudioSource& source) {
        if (!source.IsPlaying()) return;
        ChannelMix mix = mixer ? MixOf(source) : ChannelMix{};
        mix.pitch = std::max(source.pitch, 0.f);
        // One-shots go before `loop` is copied into the mix, so they end even on a looping source.
        for (AudioSource::Playback& shot : source.oneShots) Advance(shot, mix, seconds);
        std::erase_if(source.oneShots, [](const AudioSource::Playback& shot) { return !shot.clip; });
        mix.loop = source.loop;
        if (source.main.clip) Advance(source.main, mix, seconds);
    });

    if (!mixer) return;
    if (isRecording) {
        // Whole frames are rendered and the fraction is carried over: at 0.016 seconds, 705.6
        // frames are due, 705 are rendered and 0.6 is added to the next update's share.
        framesDue += double(seconds) * Mixer::SampleRate;
        // Rendering comes before the mixer's own advance, which may delete channels whose fade
        // still belongs in this stretch.
        mixer->Render(size_t(framesDue), recording);
        framesDue -= std::floor(framesDue);
    }
    mixer->Advance(seconds);
}

ChannelMix AudioSystem::MixOf(const AudioSource& source) const {
    ChannelMix mix;
    // Behind a full-screen view nothing could turn a loop down any more, so the game falls silent.
    if (source.mute || Frame::suspended()) mix.gain = 0.f;
    mix.gain *= volume * Clamp01(source.volume);
    if (source.spatialBlend > 0.f) {
        Vec3 offset = source.transform().position();
        if (const Ref<AudioListener> ears = listeners.newest())
            offset = ears->transform().InverseTransformDirection(offset - ears->transform().position());
        const float distance = Length(offset);
        // At a blend of 0.5, an attenuation of 0.2 gives a factor of 0.6.
        mix.gain *= Lerp(1.f, Attenuation(source, distance), source.spatialBlend);
        // A sound right at the listener has no side to come from; panning it would make it flutter.
        const float panning = source.spatialBlend * InverseLerp(0.f, source.minDistance, distance);
        const Vec3 direction = Lerp(Axis::Forward, Normalized(offset), panning);
        mix.direction = {direction.x, direction.y, direction.z};
    }
    return mix;
}

void AudioSystem::Advance(AudioSource::Playback& playback, ChannelMix mix, float seconds) {
    const double length = playback.clip->Length();
    if (playback.time >= length) {
        // A looping clip of no length has to end here too, as there is nothing to wrap its time
        // around.
        if (!mix.loop || length == 0.0) {
            Silence(playback);
            playback = {};
            return;
        }
        playback.time = std::fmod(playback.time, length);
    }

    mix.gain *= playback.volumeScale;
    // An inaudible sound gives its channel back, but its time runs on below, so it returns where
    // it would have been.
    if (!mixer || !(mix.gain > 0.f)) {
        Silence(playback);
    } else if (playback.channel == Mixer::NoChannel) {
        // This may give `NoChannel` when the mixer is full; the next update then tries again from
        // the time reached by then.
        playback.channel = mixer->Start(playback.clip, float(playback.time), mix);
    } else {
        mixer->Adjust(playback.channel, mix);
    }
    playback.time += double(seconds) * mix.pitch;
}

bool Audio::OpenDevice() {
    if (AudioSystem::Get().SwitchOutput(Mixer::OpenDevice)) return true;
    Log::Warning("No sound device: the game runs silent");
    return false;
}

bool Audio::StartRecording() {
    AudioSystem::Get().recording.clear();
    return AudioSystem::Get().SwitchOutput(Mixer::OpenLoopback);
}

AudioClip Audio::TakeRecording() {
    return {"Recording", Mixer::SampleRate, 2, std::exchange(AudioSystem::Get().recording, {})};
}

void Audio::Close() {
    AudioSystem::Get().SwitchOutput(nullptr);
}

}  // namespace Engine
