/*
 * Registers every recipe under its path with a loader that runs the planned maker and names the
 * clip after the last part of that path.
 */
#include "content/sounds/Sounds.h"

#include "content/Prelude.h"
#include "engine/host/WorkAhead.h"

namespace Content {

void RegisterSounds() {
    for (const auto& group : {MusicTracks(), InterfaceSounds(), BikeSounds()}) {
        for (const SoundRecipe& recipe : group) {
            // The recipe is captured by copy, because the lists are gone once the loop ends.
            Resources::Add<AudioClip>(recipe.path, [recipe, make = WorkAhead::Plan(recipe.make)] {
                auto clip = std::make_shared<AudioClip>(make());
                // Without a slash, rfind gives npos, and npos + 1 is 0, so the whole path becomes
                // the name.
                clip->name = recipe.path.substr(recipe.path.rfind('/') + 1);
                return clip;
            });
        }
    }
}

}  // namespace Content
