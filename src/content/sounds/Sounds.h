#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Content {

/// How to make one clip, and the resource path it is found under.
struct SoundRecipe {
    std::string path;
    std::function<Engine::AudioClip()> make;
    bool loops = false;
};

std::vector<SoundRecipe> InterfaceSounds();
std::vector<SoundRecipe> BikeSounds();
std::vector<SoundRecipe> MusicTracks();

/// Makes all of the above `AudioClip` resources, each synthesised when it is first loaded.
void RegisterSounds();

}  // namespace Content
