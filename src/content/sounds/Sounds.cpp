#include "content/sounds/Sounds.h"

#include "content/Prelude.h"

namespace Content {

void RegisterSounds() {
    for (const auto& group : {InterfaceSounds(), BikeSounds(), MusicTracks()}) {
        for (const SoundRecipe& recipe : group) {
            Resources::Add<AudioClip>(recipe.path, [recipe] {
                auto clip = std::make_shared<AudioClip>(recipe.make());
                clip->name = recipe.path.substr(recipe.path.rfind('/') + 1);
                return clip;
            });
        }
    }
}

}  // namespace Content
