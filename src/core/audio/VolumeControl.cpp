/*
 * Reads a stored volume and ties a slider, or else a toggle, to a callback that receives each new
 * one.
 */
#include "core/audio/VolumeControl.h"

#include "engine/storage/Preferences.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace Base {

float StoredVolume(std::string_view key, float maxVolume) {
    const float stored = Preferences::GetFloat(key, maxVolume);
    // NaN fails every comparison, so it is tested before clamping; with a maximum of 1, 1.7
    // becomes 1 and -0.2 becomes 0.
    return std::isnan(stored) ? maxVolume : Clamp(stored, 0.f, maxVolume);
}

bool BindVolumeControl(Owner owner, Ref<Slider> slider, Ref<Toggle> toggle, float volume, float maxVolume,
                       std::function<void(float)> onChanged) {
    if (slider) {
        slider->maxValue = maxVolume;
        slider->setValue(volume);
        slider->onValueChanged.Subscribe(owner, std::move(onChanged));
    } else if (toggle) {
        toggle->setOn(volume != 0.f);
        // Switching on reports the maximum, not the earlier level: 0.3 comes back as maxVolume.
        toggle->onValueChanged.Subscribe(owner, [=](bool isOn) { onChanged(isOn ? maxVolume : 0.f); });
    }
    return slider || toggle;
}

}  // namespace Base
