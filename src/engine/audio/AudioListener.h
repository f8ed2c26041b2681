#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// The ears of the scene. Of several, the one enabled last counts; with none, spatial sounds are heard from the origin.
class AudioListener : public Component {
public:
    /// The loudness of everything, clamped to 0..1.
    static float volume();
    static void setVolume(float value);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
