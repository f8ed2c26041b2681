/*
 * Plays one music clip at a time through a single audio source and moves its volume and pitch with
 * tweens. A file name or the default clip goes through `Init`, which fades out a different clip by
 * `Stop` and then starts the new one by `Play` and `FadeIn`. The stored volume is what fades aim
 * at, and `scale` is the share of it last asked for. Operations that start a fade first complete
 * the one under way. A second component carries the listener between the camera and the music
 * manager as the game state changes.
 */
#include "core/audio/MusicManager.h"

#include "core/state/GameStateManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/storage/Preferences.h"

namespace Base {
namespace {

constexpr char VolumeKey[] = "MusicManager";
constexpr float FirstFadeIn = 1.5f;     ///< seconds
constexpr float SwitchFadeOut = 0.55f;  ///< seconds

void CompleteFades(AudioSource& player) {
    Tween::KillByTarget(player, KillMode::Complete);
}

// The player is also the tween's target, which is how `CompleteFades` finds it.
Tween FadeTo(Ref<AudioSource> player, float volume, float duration) {
    return Tween::To<float>(
        player, [player] { return player->volume; }, [player](float value) { player->volume = value; }, volume,
        duration);
}

Tween FadeToSilence(AudioSource& player, float duration) {
    return FadeTo(player, 0.f, duration).SetEase(Ease::OutCubic).SetClock(Clock::Real);
}

float CircularInOut(float t) {
    return t < 0.5f ? 0.5f - std::sqrt(0.25f - t * t) : 0.5f + std::sqrt(0.25f - Square(1.f - t));
}

}  // namespace

void MusicManager::Awake() {
    Scenes::KeepAcrossLoads(object());
    instance = this;
    if (!audioSource) audioSource = GetComponent<AudioSource>();
}

void MusicManager::Start() {
    // The stored volume is loaded before the control is bound and the first clip starts, since
    // both use `volume`.
    SetVolume(StoredVolume(VolumeKey, maxVolume));
    if (!BindVolumeControl(this, volumeSlider, musicToogle, volume, maxVolume,
                           [this](float value) { OnControlChanged(value); }))
        Log::Warning("[MusicManager] volumeSlider or musicToggle NOT FOUND!");
    if (defaultClip) Init(defaultClip, FirstFadeIn, true);
}

void MusicManager::OnControlChanged(float value) {
    SetVolume(value);
    if (!audioSource) return;
    // A fade under way still aims at the old volume.
    CompleteFades(*audioSource);
    // With a toggle the last scale still applies: 0.75 at a scale of 0.4 gives 0.3.
    audioSource->volume = volumeSlider ? value : value * scale;
    if (value == 0.f) {
        audioSource->Pause();
    } else if (!audioSource->IsPlaying()) {
        audioSource->Play();
    }
}

void MusicManager::SetVolume(float value) {
    // An unchanged value is neither saved nor announced, so a listener cannot count on an event at
    // the start and should read `Volume()` first.
    if (value == volume) return;
    volume = value;
    Preferences::SetFloat(VolumeKey, value);
    Preferences::Save();
    OnVolumeChanged.Raise(value);
}

Ref<AudioSource> MusicManager::Player() {
    return instance ? instance->audioSource : nullptr;
}

bool MusicManager::IsPlaying() {
    return Player() && Player()->IsPlaying();
}

Ref<Transform> MusicManager::Transform() {
    return instance ? &instance->transform() : nullptr;
}

void MusicManager::Init(std::shared_ptr<AudioClip> clip, float fadeTime, bool loop) {
    const Ref<AudioSource> player = Player();
    if (!player || !clip) return;
    // Clips are the same when their names are. If that clip is already playing, `FadeIn` returns
    // at once and the new `loop` is not applied.
    if (currrentClip && currrentClip->name == clip->name) {
        if (!player->IsPlaying()) Tween::KillByTarget(player);
        return FadeIn(fadeTime);
    }
    Tween::KillByTarget(player);
    if (!currrentClip) {
        player->clip = currrentClip = std::move(clip);
        return Play(0.f, fadeTime, loop);
    }
    // The callback clears `currrentClip` before it calls `Init` again, which then takes the branch
    // above. With the old clip still held, it would come back to this `Stop` each time. The
    // lambda's copy keeps the new clip alive during the fade.
    Stop(SwitchFadeOut, false, [=] {
        currrentClip = nullptr;
        Init(clip, fadeTime, loop);
    });
}

void MusicManager::Play(std::string_view fileName, float fadeTime, bool loop) {
    const auto clip = Resources::Load<AudioClip>(fileName);
    if (!clip || !Player()) return;
    // Gives `Init` the file name to compare, so asking for the same file again does not restart
    // the music.
    clip->name = fileName;
    Init(clip, fadeTime, loop);
}

void MusicManager::Play(float time, float fadeTime, bool loop) {
    const Ref<AudioSource> player = Player();
    if (!player) return;
    CompleteFades(*player);
    // A player that went on playing would stay silent, as `FadeIn` leaves it alone.
    player->Stop();
    player->setTime(time);
    player->loop = loop;
    FadeIn(fadeTime);
}

void MusicManager::FadeIn(float fadeTime, Action onDone) {
    const Ref<AudioSource> player = Player();
    if (!player || player->IsPlaying()) return;
    CompleteFades(*player);
    // Silenced before it starts, so that no moment of full volume is heard. The line below also
    // drops any earlier scale, and the fade ends at the stored volume.
    player->volume = 0.f;
    player->pitch = scale = 1.f;
    player->Play();
    FadeTo(player, volume, fadeTime).SetEase(Ease::InCubic).SetClock(Clock::Real).OnComplete(std::move(onDone));
}

// The player still counts as playing afterwards, so `FadeIn` will not bring the music back; `Play`
// with a time will, as it stops the player first.
void MusicManager::FadeOut(float fadeTime, Action onDone) {
    const Ref<AudioSource> player = Player();
    if (!player) return;
    CompleteFades(*player);
    FadeToSilence(*player, fadeTime).OnComplete(std::move(onDone));
}

void MusicManager::Stop(float fadeTime, bool pitch, Action onDone) {
    const Ref<AudioSource> player = Player();
    if (!player) return;
    CompleteFades(*player);
    player->UnPause();
    const Tween fade = FadeToSilence(*player, fadeTime).OnComplete([player, onDone] {
        player->Stop();
        // Undoes the bend below, which leaves the pitch near zero.
        player->pitch = 1.f;
        if (onDone) onDone();
    });
    // Pitch copies volume, so a fade from 0.75 starts near a pitch of 0.75, not 1.
    if (pitch) fade.OnUpdate([player] { player->pitch = player->volume; });
}

void MusicManager::Pause() {
    if (Player()) Player()->Pause();
}

void MusicManager::UnPause(float) {
    if (Player()) Player()->UnPause();
}

void MusicManager::SetPitch(float pitch, float fadeTime) {
    const Ref<AudioSource> player = Player();
    if (!player) return;
    CompleteFades(*player);
    // `from` is read after earlier fades are completed. The tween itself is linear, so the curve
    // is applied once: from 1 to 0.5, halfway gives 0.75.
    const auto bend = [=, from = player->pitch](float t) { player->pitch = Lerp(from, pitch, CircularInOut(t)); };
    Tween::Progress(player, fadeTime, bend).SetEase(Ease::Linear).SetClock(Clock::Real);
}

void MusicManager::ScaleVolume(float value, float duration) {
    const Ref<AudioSource> player = Player();
    if (!player) return;
    CompleteFades(*player);
    scale = value;
    // Measured from the stored volume, so repeated calls do not add up: 0.4 of 0.75 is 0.3 each
    // time.
    FadeTo(player, volume * value, duration);
}

void AudioListenerTarget::Awake() {
    Scenes::KeepAcrossLoads(object());
    instance = this;
    GameStateManager::OnGameStateChanged.Subscribe(this, [this](GameState current, GameState, const Payload&) {
        if (current == GameState::Main) ReturnToMusicManager();
        if (current != GameState::Ready || !Camera::main()) return;
        transform().SetParent(Camera::main()->transform());
        // The pose is relative to the parent, so it is set after the camera has become the parent.
        transform().SetLocalPose(distance, {});
    });
}

void AudioListenerTarget::SetOffsetDistace(Vec3 offset) {
    // Added to `distance` and not to the current position: an offset of (0, 0, 2) gives (0, 1, 5)
    // with the default, however often it is called.
    if (instance) instance->transform().setLocalPosition(offset + instance->distance);
}

void AudioListenerTarget::ReturnToMusicManager() {
    if (!instance) return;
    instance->transform().SetParent(MusicManager::Transform());
    instance->transform().SetLocalPose({}, {});
    // Asked for again, because the listener may just have been a child of a camera whose scene
    // goes away.
    Scenes::KeepAcrossLoads(instance->object());
}

}  // namespace Base
