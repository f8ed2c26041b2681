#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays a clip, and any number of one-shots over it. Playback runs on the engine's own clock and ignores the time
/// scale, so a source behaves the same with a sound device, without one, and muted. Disabling it stops everything.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1.f;  ///< 0..1
    float pitch = 1.f;   ///< playback speed
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    float spatialBlend = 0.f;   ///< 0 sounds the same everywhere, 1 comes from the object
    float minDistance = 1.f;    ///< metres within which a spatial sound is at full volume
    float maxDistance = 500.f;  ///< metres at which it has faded away

    /// Restarts `clip`, or goes on with it after a `Pause` or a `setTime`. A disabled source plays nothing.
    void Play();
    void PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale = 1.f);
    void Stop();
    void Pause();
    void UnPause();
    /// True for a one-shot too; false while paused.
    bool IsPlaying() const;

    /// Seconds into `clip`.
    float time() const { return float(main.time); }
    void setTime(float seconds);

private:
    friend class AudioSystem;

    /// One clip on its way from start to end.
    struct Playback {
        std::shared_ptr<AudioClip> clip;  ///< null when nothing plays
        float volumeScale = 1.f;
        double time = 0.0;
        unsigned channel = 0;  ///< the mixer's, held only while the sound can be heard
    };

    void OnEnable() override;
    void OnDisable() override;

    Playback main;
    std::vector<Playback> oneShots;
    bool paused = false;
};

}  // namespace Engine
