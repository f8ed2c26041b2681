#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Engine {

/// A recorded sound. Its samples must not change once it has been played.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;      ///< frames a second
    int channels = 1;            ///< 1 or 2; only a mono clip can be placed in space
    std::vector<float> samples;  ///< -1..1, channels interleaved

    std::size_t FrameCount() const { return samples.size() / static_cast<std::size_t>(channels); }
    /// Seconds at pitch 1.
    float Length() const { return static_cast<float>(FrameCount()) / static_cast<float>(sampleRate); }
};

}  // namespace Engine
