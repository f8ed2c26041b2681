#pragma once

#include "core/audio/VolumeControl.h"

namespace Engine {
struct AudioClip;
class AudioSource;
}  // namespace Engine

namespace Base {

/// Plays the background music, with fades in real time. Without a live manager every operation does nothing, and no
/// `onDone` is called.
class MusicManager : public Component {
public:
    using VolumeChangedDelegate = Event<float>;
    static inline VolumeChangedDelegate OnVolumeChanged;

    Ref<AudioSource> audioSource;            ///< the one on this object unless set
    std::shared_ptr<AudioClip> defaultClip;  ///< starts with the manager
    Ref<Slider> volumeSlider;
    Ref<Toggle> musicToogle;  ///< used when there is no slider
    float maxVolume = 0.75f;

    static float Volume() { return volume; }
    static bool IsPlaying();
    static Ref<Engine::Transform> Transform();

    /// Makes `clip` the music; another clip fades out first.
    static void Init(std::shared_ptr<AudioClip> clip, float fadeTime, bool loop);
    static void Play(std::string_view fileName, float fadeTime, bool loop);
    /// Restarts the held clip from `time` seconds.
    static void Play(float time, float fadeTime, bool loop);
    /// Does nothing while the music plays.
    static void FadeIn(float fadeTime, Action onDone = {});
    /// The player goes on, silently.
    static void FadeOut(float fadeTime, Action onDone = {});
    /// With `pitch` the music sags as it fades.
    static void Stop(float fadeTime, bool pitch = false, Action onDone = {});
    static void Pause();
    static void UnPause(float fadeTime = 0.f);
    static void SetPitch(float pitch, float fadeTime);
    /// Fades to a share of the stored volume, in game time.
    static void ScaleVolume(float value, float duration);

private:
    void Awake() override;
    void Start() override;

    static Ref<AudioSource> Player();
    static void SetVolume(float value);
    void OnControlChanged(float value);

    static inline Ref<MusicManager> instance;
    static inline float volume = 0.75f;
    static inline float scale = 1.f;  ///< of the last `ScaleVolume`
    static inline std::shared_ptr<AudioClip> currrentClip;
};

/// Carries the audio listener: on the main camera during a ride, and on the music manager otherwise.
class AudioListenerTarget : public Component {
public:
    Vec3 distance{0.f, 1.f, 3.f};  ///< metres from the camera, in its frame

    static void SetOffsetDistace(Vec3 offset);
    /// Takes the listener off the camera, whose scene is about to be unloaded.
    static void ReturnToMusicManager();

private:
    void Awake() override;

    static inline Ref<AudioListenerTarget> instance;
};

}  // namespace Base
