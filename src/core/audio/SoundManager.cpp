/*
 * Plays sound effects by name through a static cache of clips and a pool of players, or by clip on
 * a player made for that one sound. Play looks in the cache, loads what is absent and hands the
 * clip to PlayTemp, which falls back to PlayClip when the pool is empty or busy. Volume, cache and
 * pool are static, while the live component supplies the sound folder, the volume sample and the
 * parent object of new players.
 */
#include "core/audio/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/storage/Preferences.h"

namespace Base {
namespace {

constexpr char VolumeKey[] = "SoundManager";

}  // namespace

void SoundManager::Awake() {
    instance = this;
}

void SoundManager::Start() {
    if (loadAllSoundsAtStart) {
        LoadAllSounds();
        InitSoundObjTempList();
    }
    SetVolume(StoredVolume(VolumeKey, maxVolume));
    // The control receives the volume by value, so the stored one has to be in place before this
    // call.
    if (!BindVolumeControl(this, soundSlider, soundToogle, volume, maxVolume, SetVolume))
        Log::Warning("[SoundManager] volumeSlider or soundToggle NOT FOUND!");
    if (defaultClip && audioSource) {
        audioSource->clip = defaultClip;
        audioSource->volume = volume;
    }
}

std::string SoundManager::TAG() {
    return instance ? "[SoundManager] " : "";
}

void SoundManager::SetVolume(float value) {
    // An unchanged value writes nothing, plays no sample and raises no event; at start this holds
    // for a stored volume of 1, which equals the initial value.
    if (value == volume) return;
    volume = value;
    Preferences::SetFloat(VolumeKey, value);
    Preferences::Save();
    if (instance && instance->defaultClip && instance->audioSource) {
        AudioSource& sample = *instance->audioSource;
        sample.volume = value;
        // A sample that still sounds takes the new volume as it plays, so dragging the slider does
        // not restart it.
        if (!sample.IsPlaying()) sample.Play();
    }
    OnVolumeChanged.Raise(value);
}

void SoundManager::LoadAllSounds(std::string path) {
    if (path.empty() && instance) path = instance->soundPath;
    const std::vector<std::string> found = Resources::Paths<AudioClip>(path);
    if (found.empty()) Log::Error("[LoadAllSounds] {} is not correct!?", path);
    for (const std::string& clipPath : found) {
        const auto clip = Resources::Load<AudioClip>(clipPath);
        // The first clip of a name stays: emplace ignores a key that is already there.
        allSounds.emplace(clip->name, clip);
    }
}

void SoundManager::InitSoundObjTempList() {
    for (int i = 0; i < soundObjTempList; ++i) soundObjList.push_back(CreatePlayer("SoundObj"));
}

AudioSource& SoundManager::CreatePlayer(std::string playerName) {
    SceneObject& player =
        instance ? instance->object().AddChild(std::move(playerName)) : SceneObject::Create(std::move(playerName));
    player.SetActive(true);
    return player.AddComponent<AudioSource>();
}

void SoundManager::Play(std::string_view fileName) {
    if (fileName.empty() || !instance || volume <= 0.f) return;
    if (const auto cached = allSounds.find(fileName); cached != allSounds.end()) return PlayTemp(cached->second);
    if (const auto clip = Resources::Load<AudioClip>(fmt::format("{}/{}", instance->soundPath, fileName))) {
        allSounds.emplace(fileName, clip);
        return PlayTemp(clip);
    }
    Log::Warning(
        "{} There is no sound file with the name [{}]. Check that the name (without extension) is written correctly "
        "and that the file exists among the resources.",
        TAG(), fileName);
}

void SoundManager::PlayTemp(const std::shared_ptr<AudioClip>& clip, bool setPos, Vec3 pos) {
    Ref<AudioSource> chosen;
    // The first free player is kept as a fallback, and a later free one replaces it only if it
    // already holds this clip. With A busy, B free and C free holding the clip, B is chosen first,
    // then C, and the search ends.
    for (const Ref<AudioSource>& player : soundObjList) {
        if (!player || player->IsPlaying()) continue;
        if (!chosen || player->clip == clip) chosen = player;
        if (chosen->clip == clip) break;
    }
    if (!chosen) return PlayClip(clip);
    if (setPos) chosen->transform().setPosition(pos);
    chosen->PlayOneShot(clip, volume);
}

void SoundManager::PlayClip(const std::shared_ptr<AudioClip>& clip, bool setPos, Vec3 pos, float maxDistance,
                            float minDistance) {
    if (!clip) return;
    AudioSource& player = CreatePlayer("TempAudio - " + clip->name);
    if (setPos) player.transform().setPosition(pos);
    player.maxDistance = maxDistance;
    player.minDistance = minDistance;
    player.PlayOneShot(clip, volume);
    // The delay keeps the player alive for the length of its clip.
    Destroy(player.object(), clip->Length());
}

void SoundManager::ToggleSound(bool isOn) {
    if (isOn) Play("sfx_click");
}

void SoundManager::TestComboSound() {
    // Each name is already a key, so Play does not insert into the map during this walk.
    for (const auto& [soundName, clip] : allSounds) Play(soundName);
}

}  // namespace Base
