// A bike's lamps, sounds and effects.

#include "bike/control/BikeControlConnecter.h"
#include "bike/effects/BikeVFX.h"
#include "bike/effects/HyperSpeedLookAt.h"
#include "content/bikes/dressing/Parts.h"
#include "content/effects/Effects.h"
#include "content/models/kit/Palette.h"
#include "core/Layers.h"
#include "engine/animation/Constraints.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"

namespace Content {
namespace {

// Half a turn about y: what is built facing ahead, such as a flare or an exhaust flame, then faces
// the rear.
const Quat Backward = Euler(0.f, 180.f, 0.f);

struct EngineVoice {
    std::string_view bikeId;
    std::string_view clip;
    float minPitch, maxPitch;
};

// Bikes may share a clip and are told apart by pitch range: sparrow, mudlark and dune all play
// engine_single, but dune starts lowest, at 0.45. The ids must match those passed to `AddSounds`,
// which refuses a bike without a row here.
constexpr EngineVoice Voices[] = {
    {"sparrow", "engine_single", 0.55f, 1.9f}, {"mudlark", "engine_single", 0.62f, 2.2f},
    {"drifter", "engine_vtwin", 0.6f, 2.f},    {"alleycat", "engine_twin", 0.55f, 2.1f},
    {"dune", "engine_single", 0.45f, 1.7f},    {"baron", "engine_vtwin", 0.5f, 1.8f},
    {"viper", "engine_four", 0.5f, 2.1f},      {"comet", "engine_four", 0.56f, 2.5f},
};

/// The near distance takes in the chase camera, so that the player's own bike is always at full volume.
AudioSource& AddSource(SceneObject& host, std::string_view clip, float volume) {
    AudioSource& source = host.AddComponent<AudioSource>();
    source.clip = Resources::Load<AudioClip>(fmt::format("Audio/{}", clip));
    source.volume = volume;
    source.spatialBlend = 1.f;
    source.minDistance = 5.f;
    source.maxDistance = 70.f;
    return source;
}

AudioSource& AddLoop(SceneObject& host, std::string_view clip, float volume) {
    AudioSource& source = AddSource(host, clip, volume);
    // A loop plays from the moment its object is enabled, so its volume and pitch decide what is
    // heard. The skid loop relies on this: it runs at volume 0 until something turns it up.
    source.loop = source.playOnEnable = true;
    return source;
}

/// The flare has a holder of its own, which the first-person camera hides.
SceneObject& AddLamp(SceneObject& parent, std::string name, const Model& lens, Vec3 position, Quat facing, Color color,
                     float flareSize) {
    SceneObject& lamp = lens.AddTo(parent.AddChild(std::move(name)));
    // Lamps start switched off. The flare, and the beam that `AddLamps` hangs on the head light,
    // are children of the lamp and so go on and off with it.
    lamp.SetActive(false);
    auto& flare = lamp.AddChild("Flare holder", position, facing).AddChild("Flare").AddComponent<LensFlare>();
    flare.color = color;
    flare.size = flareSize;
    return lamp;
}

HyperSpeedLookAt& AddSpeedEffect(SceneObject& rotator, Ref<BikeControlConnecter> controller) {
    ParticleSystem& lines = AddSpeedLines(rotator, {0.f, 1.4f, 9.f});
    auto& aim = lines.object().AddComponent<LookAtConstraint>();
    // The first source is a point behind the rotator's origin, while the lines themselves start 9
    // ahead of it. The second source is left empty, so the list has two entries from the start.
    aim.sources = {{rotator.AddChild("Speed lines aim", {0.f, 1.6f, -3.f}).transform(), 0.75f}, {}};
    auto& effect = lines.object().AddComponent<HyperSpeedLookAt>();
    effect.playerController = controller;
    effect.particle = lines;
    effect.lookAtConstraint = aim;
    effect.minSpeed = 110.f;
    effect.maxRateOverByDistance = 2.f;
    return effect;
}

}  // namespace

void AddSounds(BikePhysics& bike, std::string_view bikeId) {
    // The search comes before anything is added, so an unknown id throws without leaving the bike
    // half fitted.
    const auto voice = std::ranges::find(Voices, bikeId, &EngineVoice::bikeId);
    if (voice == std::end(Voices)) throw std::invalid_argument(fmt::format("The bike {} has no engine sound", bikeId));

    // What is on the rotator falls silent in a crash.
    SceneObject& rotator = bike.bikeReferences.Rotator->object();
    BikeAudio& audio = bike.bikeAudio;
    audio.minPitch = voice->minPitch;
    audio.maxPitch = voice->maxPitch;
    audio.engineSound = AddLoop(rotator, voice->clip, 0.55f);
    // The engine starts at the bottom of its range, which is the pitch of idling.
    audio.engineSound->pitch = voice->minPitch;
    audio.SkidSound = AddLoop(rotator, "skid", 0.f);
    // The single sounds sit on the bike's own object and not on the rotator, so the crash itself
    // can still be heard once the rotator has gone quiet.
    audio.gearShiftSound = AddSource(bike.object(), "gear_shift", 0.5f);
    audio.exhaustSound = AddSource(bike.object(), "exhaust_0", 0.5f);
    // The clip the source already holds is reused as the first of the two variants.
    audio.exhaustRandomClips = {audio.exhaustSound->clip, Resources::Load<AudioClip>("Audio/exhaust_1")};
    audio.nitroSound = AddSource(bike.object(), "nitro", 0.55f);
    audio.crashSound = AddSource(bike.object(), "crash", 0.7f);
}

BikeLights AddLamps(BikePhysics& bike, const BikeModel& model) {
    const BikeLayout& layout = model.layout;
    SceneObject& body = bike.bikeReferences.LeanTransform->object();
    // A head lamp that turns with the bars hangs from the steering, any other from the leaning
    // body. Mount, place and rotation have to be chosen together, since the last two are given in
    // the mount's own coordinates.
    SceneObject& mount = layout.headLampSteers ? bike.bikeReferences.BikeSteering->object() : body;
    const Vec3 place = layout.headLampSteers ? layout.ToSteering(layout.headLamp) : layout.headLamp;
    // The steering axis is tilted, so its rotation is undone here to make the lamp look straight
    // ahead.
    const Quat ahead = layout.headLampSteers ? Inverse(layout.steeringRotation()) : Quat{};

    SceneObject& head = AddLamp(mount, "Head light", model.headLight, place, ahead, Palette::WarmLight, 0.8f);
    // The beam dips 9 degrees: from a lamp 1 m up, its middle would meet level ground about 6.3 m
    // ahead.
    Light& beam = head.AddChild("Beam", place, ahead * Euler(9.f, 0.f, 0.f)).AddComponent<Light>();
    beam.color = Palette::WarmLight;
    beam.intensity = 4.f;
    beam.range = 24.f;
    beam.spotAngle = 55.f;

    BikeLights lamps;
    lamps.FrontLights = {head};
    lamps.BackLights = {
        AddLamp(body, "Tail light", model.tailLight, layout.tailLamp, Backward, Palette::RedLight, 0.25f)};
    // Shares its place with the tail light but has a flare more than twice the size, 0.55 against
    // 0.25, so braking stands out while the tail light is on.
    lamps.brakeLight = {
        AddLamp(body, "Brake light", model.brakeLight, layout.tailLamp, Backward, Palette::RedLight, 0.55f)};
    return lamps;
}

void AddEffects(BikePhysics& bike, const BikeLayout& layout, Ref<BikeControlConnecter> controller) {
    SceneObject& rotator = bike.bikeReferences.Rotator->object();
    SceneObject& body = bike.bikeReferences.LeanTransform->object();
    auto& effects = rotator.AddComponent<BikeVFX>();
    // Outside the rotator, so that the sparks of a crash outlast the bike's hiding.
    effects.DefaultCollisionParticles = AddSparks(bike.object(), 8);
    // Props fall under both masks, as the sparks take in all layers; the sparks' range begins at
    // 4, where that of the dust begins at 0.
    effects.CollisionParticlesList = {
        {AddDust(bike.object()), Layers::Mask(Layers::Prop), 0.f, Infinity},
        {AddSparks(bike.object(), 40), Physics::allLayers, 4.f, Infinity},
    };
    // Both lists get one entry for each exhaust, in the same order. The pipes hang from the
    // leaning body, so the flames tilt with the bike.
    for (const Vec3& mouth : layout.exhausts) {
        SceneObject& pipe = body.AddChild("Exhaust", mouth, Backward);
        effects.BackFireParticles.push_back(AddBackfire(pipe));
        effects.BoostParticles.push_back(AddBoostFlame(pipe));
    }
    effects.EngineHealthParticles = AddEngineSmoke(body, layout.engine);
    // Smoke thins as health rises: 0.5 at a quarter, 0.25 at 0.4 and nothing at 0.55.
    effects.emissionByHPCurve = SmokeByHealth();
    effects.HealingFX = AddRepairBurst(rotator);
    effects.speedFx = AddSpeedEffect(rotator, controller);
}

}  // namespace Content
