#pragma once

#include <memory>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/ComponentList.h"

namespace Engine {

/// Moves every playing source on once a frame, and tells the mixer, when there is one, how each should sound.
class AudioSystem {
public:
    static AudioSystem& Get();

    ComponentList<AudioSource> sources;
    ComponentList<AudioListener> listeners;
    float volume = 1.f;
    std::vector<float> recording;

    /// Closes the output and opens another, on which playing sounds carry on. False when none is open afterwards.
    bool SwitchOutput(std::unique_ptr<Mixer> (*open)());
    /// Gives up the playback's channel.
    void Silence(AudioSource::Playback& playback);

private:
    AudioSystem();

    void Update();
    ChannelMix MixOf(const AudioSource& source) const;
    void Advance(AudioSource::Playback& playback, ChannelMix mix, float seconds);

    std::unique_ptr<Mixer> mixer;
    bool isRecording = false;
    double framesDue = 0.0;  ///< the part of a sample frame that the recording still owes
};

}  // namespace Engine
