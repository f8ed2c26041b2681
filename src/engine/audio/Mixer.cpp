/*
 * Plays clips through OpenAL, on a device or into memory, with one OpenAL source for each channel
 * and one buffer for each clip. Starting a channel uploads its clip if needed and holds a
 * reference to it. Releasing only silences the channel and queues it; advancing deletes it once
 * its fade time has passed, and then deletes buffers whose clips are gone. These calls act on the
 * current context, which opening sets and destruction clears.
 */
#include "engine/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <map>

namespace Engine {
namespace {

constexpr std::size_t MaxChannels = 96;
constexpr float FadeOutTime = 0.06f;  ///< seconds: longer than one block of the device's mixing

}  // namespace

struct Mixer::State {
    struct Fading {
        Channel channel;
        float timeLeft;
    };

    /// Takes over the device, which may be null.
    static std::unique_ptr<Mixer> Open(ALCdevice* device, const ALCint* attributes) {
        // On the later failures, the state's destructor closes the device and destroys the context
        // if there is one.
        if (!device) return nullptr;
        auto state = std::make_unique<State>();
        state->device = device;
        state->context = alcCreateContext(device, attributes);
        if (!state->context || !alcMakeContextCurrent(state->context)) return nullptr;
        alDistanceModel(AL_NONE);  // Sources work out their own loudness; the mixer only pans.
        return std::unique_ptr<Mixer>(new Mixer(std::move(state)));
    }

    ~State() {
        if (context) {
            // Sources go before buffers, because OpenAL refuses to delete a buffer that a source
            // still uses. Both need the context, so it is let go only afterwards.
            for (const auto& [channel, clip] : channels) alDeleteSources(1, &channel);
            for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        alcCloseDevice(device);
    }

    ALuint BufferOf(const std::shared_ptr<const AudioClip>& clip) {
        // A clip not seen before gets an entry of 0, which marks a buffer still to be made.
        ALuint& buffer = buffers[clip];
        if (buffer == 0) {
            alGenBuffers(1, &buffer);
            alBufferData(buffer, clip->channels == 2 ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32,
                         clip->samples.data(), static_cast<ALsizei>(clip->samples.size() * sizeof(float)),
                         clip->sampleRate);
        }
        return buffer;
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    // Keys are compared by ownership, which still works once a clip has expired, and a new clip at
    // the same address is not taken for the old one.
    std::map<std::weak_ptr<const AudioClip>, ALuint, std::owner_less<>> buffers;
    std::map<Channel, std::shared_ptr<const AudioClip>> channels;  ///< each keeps its clip's buffer alive
    std::vector<Fading> fading;
};

Mixer::Mixer(std::unique_ptr<State> state) : state(std::move(state)) {}
Mixer::~Mixer() = default;

std::unique_ptr<Mixer> Mixer::OpenDevice() {
    const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    return State::Open(alcOpenDevice(nullptr), attributes);
}

std::unique_ptr<Mixer> Mixer::OpenLoopback() {
    // No limiter here: a recording should show a mix that is too loud for what it is.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,           ALC_FREQUENCY,   SampleRate,
                                 ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,       0};
    return State::Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

Mixer::Channel Mixer::Start(const std::shared_ptr<const AudioClip>& clip, float fromSeconds, const ChannelMix& mix) {
    // Channels that are fading out still count toward the limit until they are deleted.
    if (state->channels.size() >= MaxChannels) return NoChannel;
    ALuint channel = NoChannel;
    alGenSources(1, &channel);
    if (channel == NoChannel) return NoChannel;

    // Keeps the clip from expiring, and so its buffer from being deleted, while the source uses
    // it.
    state->channels[channel] = clip;
    alSourcei(channel, AL_BUFFER, static_cast<ALint>(state->BufferOf(clip)));
    // Positions are taken relative to the listener, matching the space of the mix's direction.
    alSourcei(channel, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(channel, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcef(channel, AL_SEC_OFFSET, fromSeconds);
    // The mix is set before playing, so the first block does not sound at OpenAL's default gain
    // and pitch.
    Adjust(channel, mix);
    alSourcePlay(channel);
    return channel;
}

void Mixer::Adjust(Channel channel, const ChannelMix& mix) {
    alSourcef(channel, AL_GAIN, mix.gain);
    // OpenAL does not accept a pitch of zero.
    alSourcef(channel, AL_PITCH, std::max(mix.pitch, 0.01f));
    alSourcei(channel, AL_LOOPING, mix.loop ? AL_TRUE : AL_FALSE);
    alSource3f(channel, AL_POSITION, mix.direction[0], mix.direction[1], -mix.direction[2]);  // right-handed
}

void Mixer::Release(Channel channel) {
    // The source plays on at zero gain, giving the device time to ramp it down. At 60 updates a
    // second, the fourth advance takes 0.06 seconds below zero and deletes it.
    alSourcef(channel, AL_GAIN, 0.f);
    state->fading.push_back({channel, FadeOutTime});
}

void Mixer::Advance(float seconds) {
    for (State::Fading& entry : state->fading) entry.timeLeft -= seconds;
    std::erase_if(state->fading, [&](const State::Fading& entry) {
        if (entry.timeLeft > 0.f) return false;
        alDeleteSources(1, &entry.channel);
        state->channels.erase(entry.channel);
        return true;
    });
    // Done after the channels, since erasing one may have dropped the last reference to its clip.
    std::erase_if(state->buffers, [](const auto& entry) {
        if (!entry.first.expired()) return false;
        alDeleteBuffers(1, &entry.second);
        return true;
    });
}

void Mixer::Render(std::size_t frames, std::vector<float>& output) {
    const std::size_t start = output.size();
    // Two floats for each stereo frame. The resize may move the samples, so the write pointer is
    // taken after it.
    output.resize(start + 2 * frames);
    alcRenderSamplesSOFT(state->device, output.data() + start, static_cast<ALCsizei>(frames));
}

}  // namespace Engine
