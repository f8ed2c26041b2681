#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine {

/// How a clip sounds at this moment.
struct ChannelMix {
    float gain = 1.f;
    float pitch = 1.f;
    bool loop = false;
    std::array<float, 3> direction{0.f, 0.f, 1.f};  ///< from the listener, in the listener's own space
};

/// The output that plays clips: a sound device, or memory. Private to this folder; the game uses `AudioSource`.
class Mixer {
public:
    using Channel = unsigned;
    static constexpr Channel NoChannel = 0;
    static constexpr int SampleRate = 44100;

    /// Both give nothing when the output cannot be opened. Only one mixer may exist at a time.
    static std::unique_ptr<Mixer> OpenDevice();
    static std::unique_ptr<Mixer> OpenLoopback();
    ~Mixer();

    /// Gives `NoChannel` when every channel is busy.
    Channel Start(const std::shared_ptr<const AudioClip>& clip, float fromSeconds, const ChannelMix& mix);
    void Adjust(Channel channel, const ChannelMix& mix);
    /// Fades the channel out, since a hard stop clicks, and frees it shortly after.
    void Release(Channel channel);

    /// Frees the channels that have faded out, and the copies of clips that nobody holds any more.
    void Advance(float seconds);
    /// Appends the next stereo frames of a loopback mixer's output.
    void Render(std::size_t frames, std::vector<float>& output);

private:
    struct State;
    explicit Mixer(std::unique_ptr<State> state);

    std::unique_ptr<State> state;
};

}  // namespace Engine
