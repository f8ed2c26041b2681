#pragma once

#include <map>

#include "core/audio/VolumeControl.h"

namespace Engine {
struct AudioClip;
class AudioSource;
}  // namespace Engine

namespace Base {

/// Plays short sound effects, by name on a pool of players or by clip on a temporary one, at one stored volume.
class SoundManager : public Component {
public:
    using VolumeChangedDelegate = Event<float>;
    static inline VolumeChangedDelegate OnVolumeChanged;

    bool loadAllSoundsAtStart = false;  ///< also builds the pool
    std::string soundPath = "Sounds";
    Ref<AudioSource> audioSource;
    std::shared_ptr<AudioClip> defaultClip;  ///< a sample played when the volume changes
    Ref<Slider> soundSlider;
    Ref<Toggle> soundToogle;  ///< used when there is no slider
    float maxVolume = 1.f;
    int soundObjTempList = 10;  ///< players in the pool

    static float Volume() { return volume; }
    static std::string TAG();

    /// Plays the clip of that name in the sound folder. Nothing is loaded while muted.
    static void Play(std::string_view fileName);
    /// Plays on a temporary player that removes itself.
    static void PlayClip(const std::shared_ptr<AudioClip>& clip, bool setPos = false, Vec3 pos = {},
                         float maxDistance = 500.f, float minDistance = 1.f);
    /// Plays on a free pooled player, or on a temporary one when all are busy.
    static void PlayTemp(const std::shared_ptr<AudioClip>& clip, bool setPos = false, Vec3 pos = {});
    /// Caches every clip of a resource folder; an empty path means the sound folder.
    static void LoadAllSounds(std::string path = "");

    // For buttons.
    void ToggleSound(bool isOn);
    void SetPlay(std::string_view fileName) { Play(fileName); }
    void SetPlay(const std::shared_ptr<AudioClip>& clip) { PlayClip(clip); }
    void InitSoundObjTempList();
    void TestComboSound();

private:
    void Awake() override;
    void Start() override;

    static void SetVolume(float value);
    static AudioSource& CreatePlayer(std::string playerName);

    static inline Ref<SoundManager> instance;
    static inline float volume = 1.f;
    static inline std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> allSounds;
    static inline std::vector<Ref<AudioSource>> soundObjList;
};

}  // namespace Base
