// Gears, revs, nitro and their sounds. The gears follow the speed; only the cut at a shift acts back on it.

#include "bike/physics/BikePhysics.h"
#include "core/audio/SoundManager.h"
#include "engine/audio/AudioSource.h"

namespace Velkor {
namespace {

constexpr float TopGearShare = 0.95f;   ///< of the top speed
constexpr float ShiftTime = 0.3f;       ///< seconds without drive
constexpr float IdleVolume = 0.5f;      ///< of the engine's own
// The step is counted in calls, so going from 0.5 to 1 takes 50 of them.
constexpr float VolumeStep = 0.01f;     ///< a frame
constexpr float PitchRate = 3.f;        ///< a second
constexpr float RevvingSpeed = 5.f;     ///< m/s below which a held bike revs freely
constexpr float LimiterMargin = 0.05f;  ///< below the highest pitch
constexpr float LimiterDrop = 0.2f;     ///< of pitch

float VolumeOf(const Ref<AudioSource>& source) {
    return source ? source->volume : 0.f;
}

void PlayAt(const Ref<AudioSource>& source, float volume) {
    if (!source) return;
    source->volume = volume;
    source->Play();
}

}  // namespace

// Spreads the thresholds evenly, then lowers the last. A top speed of 60 and five gears give 12,
// 24, 36, 48 and 57; at 60 the last one would hardly be passed without nitro.
void BikePhysics::AutoGearSpeeds() {
    if (gearSpeeds.empty()) return;
    const float span = bikeSettings.maxSpeed / float(gearSpeeds.size());
    for (size_t i = 0; i < gearSpeeds.size(); ++i) gearSpeeds[i] = RoundToInt(span * float(i + 1));
    gearSpeeds.back() = RoundToInt(TopGearShare * bikeSettings.maxSpeed);
}

/// Below the first threshold the gear stays what it was.
void BikePhysics::SelectGear() {
    // The whole velocity counts, sideways and vertical too. UpdateEngineSpeed reads this value
    // later in the same step.
    bikeSpeed = Length(localBikeVelocity);
    // Stops at the first threshold not passed, so the list must ascend. With 12, 24 and 36, a
    // speed of 30 gives gear 2.
    for (size_t i = 0; i < gearSpeeds.size() && bikeSpeed > float(gearSpeeds[i]); ++i) currentGear = int(i) + 1;
    if (currentGearTemp != currentGear) SetCurrntGearProperty(currentGear);
}

// Takes the gear on in any case, but only a shift under throttle, rolling forward on the ground,
// gets the sound and the cut in drive. In the air just the event is raised. While the last shift's
// sound still plays, a grounded shift passes silently.
void BikePhysics::SetCurrntGearProperty(int gear) {
    const BikeAudio& audio = bikeAudio;
    const bool changed = std::exchange(currentGearTemp, gear) != gear;
    const bool stillShifting = audio.gearShiftSound && audio.gearShiftSound->IsPlaying();
    if (accelerationInput() > 0.f && localBikeVelocity.z > 0.f && !stillShifting && bikeIsGrounded) {
        bikeEvents.OnGearChange.Raise();
        PlayAt(audio.gearShiftSound, audio.masterVolume * audio.gearShiftSoundInited);
        StartRoutine(shiftingGear());
    } else if (!bikeIsGrounded && changed) {
        bikeEvents.OnGearChange.Raise();
    }
    // Drops the volume at once; UpdateEngineSound then brings it back in small steps, which is
    // heard as the dip of a shift.
    if (!audio.skipUpdate && audio.engineSound)
        audio.engineSound->volume = audio.masterVolume * audio.engineSoundInited * IdleVolume;
}

// While the flag is down HandleAccelerationAndReverse returns early, so pedals, brakes and
// coasting all pause.
Routine BikePhysics::shiftingGear() {
    canAccelerate = false;
    co_await Seconds(ShiftTime);
    canAccelerate = true;
}

void BikePhysics::UpdateEngineSpeed() {
    const BikeSettings& settings = bikeSettings;
    const int lastButOne = int(gearSpeeds.size()) - 1;
    // Gear n is measured against entry n, the threshold that leads out of it: at 30 in gear 2 of
    // 12, 24, 36 the ratio is 30 / 36, or 0.83. The index is held to the last entry because the
    // top gear has no next one. The list must not be empty.
    const float ratio = bikeSpeed / float(gearSpeeds.at(std::min(currentGear, lastButOne)));
    float targetRPM = float(settings.minRPM) + ratio * float(settings.rpmToNextGear);
    if ((isDoingBurnout || isBournoutRotating) && bikeAudio.engineSound) {
        float& pitch = bikeAudio.engineSound->pitch;
        pitch = MoveTowards(pitch, bikeAudio.maxPitch, Time::delta());
        // In a burnout the revs follow the pitch, since the speed says nothing: half the highest
        // pitch gives half of `maxRPM`.
        targetRPM = pitch / bikeAudio.maxPitch * float(settings.maxRPM);
    }
    if (currentGear == lastButOne) targetRPM = ratio * float(settings.maxRPM);
    engineRPM = FloorToInt(Lerp(float(engineRPM), targetRPM, Time::delta() * changeRPMSpeed));
}

// Replaces what was left of an earlier boost. BurnNitro takes the step's time off the energy, so
// an amount of 2 lasts about two seconds, and it needs no button.
void BikePhysics::ActiveSoftBooster(float amount, float force) {
    bikeSettings.nitroSoftMaxEnergy = bikeSettings.nitroSoftEnergy = amount;
    bikeSettings.nitroSoftPower = force;
}

void BikePhysics::BurnNitro() {
    BikeSettings& settings = bikeSettings;
    const auto burn = [&](float& energy, float fullEnergy, float power) {
        energy = std::max(energy - Time::delta(), 0.f);
        // Leaves before the division, so a store that was never filled, with a full energy of 0,
        // does no harm. The step that empties a store gives no thrust.
        if (energy <= 0.f) return;
        const float thrust = settings.NitroForceCurve.Evaluate(Clamp01(energy / fullEnergy)) * power;
        bikeReferences.BikeRb->AddForce(bikeReferences.LeanTransform->forward() * thrust, settings.NitroForce);
    };

    if (InCrash()) {
        settings.nitroEnergy = settings.nitroSoftEnergy = 0.f;
    } else {
        // The button matters only to the main store. Once boosting, both stores burn in the same
        // step and their thrusts add up.
        InBoost = ((boostInput() && settings.nitroEnergy > 0.f) || settings.nitroSoftEnergy > 0.f) && !BlockControl;
        if (InBoost) {
            burn(settings.nitroEnergy, settings.maxNitroEnergy, settings.nitroPower);
            burn(settings.nitroSoftEnergy, settings.nitroSoftMaxEnergy, settings.nitroSoftPower);
        }
    }
    UpdateNitroSound();
}

void BikePhysics::UpdateNitroSound() {
    const BikeAudio& audio = bikeAudio;
    if (audio.skipUpdate || !audio.nitroSound) return;
    // A crash empties the stores but leaves `InBoost` as it was, so it is tested here as well.
    if (InCrash() || !InBoost) {
        audio.nitroSound->Stop();
    } else if (!audio.nitroSound->IsPlaying()) {
        PlayAt(audio.nitroSound, audio.masterVolume * audio.nitroSoundSoundInited);
    }
}

void BikePhysics::UpdateEngineSound() {
    BikeAudio& audio = bikeAudio;
    if (audio.skipUpdate) return;
    // Read before the test for an engine sound, because shift, nitro and crash sounds scale by
    // this field too.
    audio.masterVolume = SoundManager::Volume();
    if (!audio.engineSound) return;

    const float speed = Length(localBikeVelocity);
    const bool throttle = accelerationInput() > 0.f;
    float& pitch = audio.engineSound->pitch;
    if (bikeIsGrounded && throttle && speed < RevvingSpeed && (isDoingBurnout || handbrakeInput() > 0.f)) {
        pitch = MoveTowards(pitch, audio.maxPitch, Time::delta());
        // Imitates a rev limiter. With a highest pitch of 2, the pitch climbs past 1.95, falls by
        // 0.2 and needs about 0.2 s to climb back, over and over.
        if (pitch > audio.maxPitch - LimiterMargin) pitch -= LimiterDrop;
    } else if (bikeIsGrounded) {
        const int gears = int(gearSpeeds.size());
        // The top gear is measured against the top speed, as the list has no entry beyond it. A
        // shift up raises this divisor, so the pitch falls and then climbs again. In the air the
        // pitch is left alone.
        const float gearTop =
            currentGear == gears ? bikeSettings.maxSpeed : float(gearSpeeds.at(Clamp(currentGear, 0, gears - 1)));
        pitch = MoveTowards(pitch, Lerp(audio.minPitch, audio.maxPitch, speed / gearTop), PitchRate * Time::delta());
    }

    const float load = throttle || reverseInput() > 0.f ? 1.f : IdleVolume;
    float& volume = audio.engineSound->volume;
    volume = MoveTowards(volume, audio.engineSoundInited * audio.masterVolume * load, VolumeStep);
}

void BikePhysics::PlayCrashSound() {
    PlayAt(bikeAudio.crashSound, bikeAudio.crashSoundSoundInited * bikeAudio.masterVolume);
}

// Must run before a volume is written, because playing overwrites it. A source set to 0.8 plays at
// 0.4 under a master volume of 0.5; reading it again then would halve it a second time. A missing
// source counts as 0.
void BikePhysics::ReadStartVolumes() {
    BikeAudio& audio = bikeAudio;
    audio.engineSoundInited = VolumeOf(audio.engineSound);
    audio.gearShiftSoundInited = VolumeOf(audio.gearShiftSound);
    audio.exhaustSoundSoundInited = VolumeOf(audio.exhaustSound);
    audio.nitroSoundSoundInited = VolumeOf(audio.nitroSound);
    audio.crashSoundSoundInited = VolumeOf(audio.crashSound);
}

}  // namespace Velkor
