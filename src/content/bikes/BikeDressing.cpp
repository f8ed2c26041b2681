/*
 * Completes a bike whose physics and joints already exist with what is seen and heard of it, and
 * with its crash equipment. DressBike looks up the model and passes it to one step after another.
 * The steps share the bike's references: the cameras are stored there first, and the crash setup
 * reads them at the end. The looks component receives the model's materials, the underglow lamp
 * and both seats.
 */
#include "content/bikes/BikeDressing.h"

#include "bike/camera/CameraController.h"
#include "bike/control/BikeControlConnecter.h"
#include "bike/crash/RagdollActivator.h"
#include "bike/looks/DatasListeners.h"
#include "content/bikes/dressing/Parts.h"
#include "core/Layers.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Light.h"

namespace Content {
namespace {

Light& AddUnderglow(SceneObject& rotator) {
    SceneObject& lamp = rotator.AddChild("Underglow", {0.f, 0.55f, 0.f}, Euler(90.f, 0.f, 0.f));
    // The lamp starts dark, and the looks component holds its light.
    lamp.SetActive(false);
    Light& light = lamp.AddComponent<Light>();
    light.intensity = 5.f;
    light.range = 2.6f;
    light.spotAngle = 160.f;
    return light;
}

PlayerCustomListenner& AddLooks(BikePhysics& bike, const BikeModel& model) {
    SceneObject& rotator = bike.bikeReferences.Rotator->object();
    BlobShadow& shadow = rotator.AddChild("Shadow", {0.f, 0.3f, 0.f}).AddComponent<BlobShadow>();
    shadow.size = {1.1f, 2.6f};
    shadow.groundLayers = Layers::drivable;

    auto& looks = bike.object().AddComponent<PlayerCustomListenner>();
    looks.bodyMaterial = model.paint;
    looks.bodyColorParam = Property::Color;
    looks.bodyDecalParam = Property::Decal;
    looks.lazangMaterial = model.rim;
    looks.lazangColorParam = Property::Color;
    looks.tireMaterial = model.tyre;
    looks.tireTextureParam = Property::MainTexture;
    looks.UnderglowLight = AddUnderglow(rotator);
    // Assigns just the Rusting base of the component, so the fields set above stay as they are.
    // Paint and rims rust, the tyres do not.
    static_cast<Rusting&>(looks) = {Property::Rust, RustByDamage(), {model.paint, model.rim}};

    const CharacterSpots spots = AddSeats(bike, model.layout);
    looks.mainCharacterSpot = spots.rider;
    looks.friendCharacterSpot = spots.passenger;

    auto& paint = bike.object().AddComponent<PaintDatasListener>();
    paint.colorName = Property::Color;
    paint.materials = {model.paint};
    return looks;
}

void FitCrash(BikePhysics& bike, const BikeModel& model) {
    // The component must already be on the bike, since it is fetched here and not added.
    RagdollActivator& crash = *bike.GetComponent<RagdollActivator>();
    crash.bikeController = bike;
    crash.cameraController = bike.bikeReferences.cameraController;
    crash.dummyBikePrefab = DummyBike(model);
    bike.bikeReferences.ragdollActivator = crash;
    StandBackInCrash(crash);

    // The hidden body rolls on without its colliders; this one keeps it from passing through the scenery.
    SceneObject& wreck = bike.object().AddChild("Wreck", {0.f, 0.85f, 0.f});
    wreck.layer = Layers::Wreck;
    wreck.SetActive(false);
    auto& ball = wreck.AddComponent<SphereCollider>();
    // With its centre 0.85 m up, the ball ends 0.35 m above the bike's origin, clear of level
    // ground.
    ball.radius = 0.5f;
    ball.friction = 0.f;
    ball.raisesEvents = false;
    // The ball collides only between the start of a crash and the bike's return; at other times it
    // would get in the way of the bike's own capsules.
    crash.onRagdollActivated.Subscribe(wreck, [&wreck] { wreck.SetActive(true); });
    crash.onBikeReEnabled.Subscribe(wreck, [&wreck] { wreck.SetActive(false); });
}

}  // namespace

void DressBike(SceneObject& root, std::string_view bikeId) {
    const BikeModel& model = GetBikeModel(bikeId);
    BikePhysics& bike = *root.GetComponent<BikePhysics>();
    BikeControlConnecter& controller = *root.GetComponent<BikeControlConnecter>();

    // Both the controller and the physics need the cameras, and FitCrash takes them from the
    // physics' references, so this comes before it.
    bike.bikeReferences.cameraController = controller.cameraController = AddCameras(bike, model.layout);
    controller.customListenner = AddLooks(bike, model);
    controller.bikeLights = AddLamps(bike, model);
    AddEffects(bike, model.layout, controller);
    AddSounds(bike, bikeId);
    FitCrash(bike, model);
}

}  // namespace Content
