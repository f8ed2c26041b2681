#pragma once

#include "core/Prelude.h"

namespace Engine {
class Slider;
class Toggle;
}  // namespace Engine

namespace Base {

/// The volume stored under `key`, within 0..maxVolume: a file may hold any number there. `maxVolume` when there is
/// none.
float StoredVolume(std::string_view key, float maxVolume);

/// Shows a volume on the slider, or else on the toggle, and reports what the player sets. False when there is neither.
bool BindVolumeControl(Owner owner, Ref<Slider> slider, Ref<Toggle> toggle, float volume, float maxVolume,
                       std::function<void(float)> onChanged);

}  // namespace Base
