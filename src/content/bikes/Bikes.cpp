/*
 * Registers a template for each bike and builds the bike when that template is used. BuildBike
 * stacks the parts in order of need: crash component and physics, then the joints, then the meshes
 * and colliders that hang from them, then tuning and control. DressBike adds the looks, sounds and
 * crash equipment to the result. The physics' references tie these steps together, because each
 * finds there the transforms that an earlier one stored.
 */
#include "content/bikes/Bikes.h"

#include "bike/control/BikeControlConnecter.h"
#include "bike/control/BikeDamageSystem.h"
#include "bike/control/BikeInputConnect.h"
#include "bike/control/GameplayUtilities.h"
#include "bike/crash/RagdollActivator.h"
#include "bike/physics/SkidmarkController.h"
#include "bike/stats/PathStatsComponent.h"
#include "content/bikes/BikeDressing.h"
#include "content/bikes/BikeTuning.h"
#include "content/models/bikes/BikeModels.h"
#include "content/models/kit/Palette.h"
#include "core/Layers.h"
#include "engine/render/ParticleSystem.h"
#include "kits/minimap/MinimapMarker.h"

namespace Content {
namespace {

constexpr float Mass = 250.f;  ///< kg; the thresholds of damage and crashes are impulses on this

void BuildSkidmarks(SceneObject& root) {
    // Created with the first skidmarks and shared by those of all bikes, so a change to it shows
    // on every one.
    static const std::shared_ptr<Material> rubber = [] {
        auto material = Material::Transparent();
        material->sortOrder = -3;
        return material;
    }();
    root.AddComponent<SkidmarkController>().SkidmarkMaterial = rubber;
}

void BuildTyreSmoke(SceneObject& root) {
    root.transform().setLocalEulerAngles({-25.f, 180.f, 0.f});
    auto& smoke = root.AddComponent<ParticleSystem>();
    smoke.maxParticles = 90;
    smoke.radius = 0.12f;
    smoke.coneAngle = 30.f;
    smoke.startLifetime = {0.7f, 1.3f};
    smoke.startSpeed = {1.2f, 2.6f};
    smoke.startSize = {0.45f, 0.7f};
    smoke.inheritVelocity = 0.2f;
    smoke.gravity = -0.06f;
    smoke.drag = 0.8f;
    // A puff swells while it fades: one that starts at the largest size, 0.7, ends at 0.7 * 3.2 =
    // 2.24.
    smoke.sizeOverLifetime = Curve::Linear({{0.f, 0.7f}, {0.3f, 1.9f}, {1.f, 3.2f}});
    smoke.colorOverLifetime = {{{0.f, Colors::White.WithAlpha(0.f)},
                                {0.1f, Colors::White.WithAlpha(0.5f)},
                                {1.f, Colors::White.WithAlpha(0.f)}}};
    smoke.drawDistance = 120.f;
}

/// The transforms that the physics poses. It overwrites their rotations, so the rake sits on a parent of its own.
void AddJoints(SceneObject& root, const BikeLayout& layout, BikePhysics& bike) {
    BikeReferences& parts = bike.bikeReferences;
    // Hangs a new object under the given joint and returns its transform, so a parent must be
    // created before its children.
    const auto add = [](const Ref<Transform>& parent, const char* name, Vec3 position = {}, Quat rotation = {}) {
        return Ref(parent->object().AddChild(name, position, rotation).transform());
    };

    parts.Rotator = add(root.transform(), "Rotator");
    // The pivots lie half a wheelbase behind and ahead of the middle, level with the axles along
    // the bike, because a wheelie turns about the rear wheel and a stoppie about the front one.
    parts.WheeliePivot = add(parts.Rotator, "WheeliePivot", Axis::Back * layout.halfWheelbase);
    parts.StoppiePivot = add(parts.Rotator, "StoppiePivot", Axis::Forward * layout.halfWheelbase);
    bike.centerTransform = add(parts.Rotator, "centerTransform");
    parts.WheelieTransform = add(parts.Rotator, "WheelieTransform");
    parts.LeanTransform = add(parts.WheelieTransform, "LeanTransform");
    // The model holds only the body. The wheels and the steering are its siblings: they lean with
    // the bike, but do not follow a movement of the model alone.
    parts.BikeModel = add(parts.LeanTransform, "BikeModel");
    parts.BodyMesh = add(parts.BikeModel, "BodyMesh");

    const Vec3 rearMount{0.f, BikeLayout::droopHeight, -layout.halfWheelbase};
    // Each wheel has a parent for its place and a child for its mesh, so either can be moved
    // without disturbing the other.
    parts.RearWheelParent = add(parts.LeanTransform, "RearWheelParent", rearMount);
    parts.RearWheel = add(parts.RearWheelParent, "RearWheel");

    parts.BikeSteeringParent =
        add(parts.LeanTransform, "BikeSteeringParent", layout.steeringHead(), layout.steeringRotation());
    parts.BikeSteering = add(parts.BikeSteeringParent, "BikeSteering");
    parts.SteeringMeshes = add(parts.BikeSteering, "SteeringMeshes");
    // Hangs below the steering by the length of the fork, so the front wheel swings with the
    // handlebars and along the raked axis.
    parts.FrontWheelParent = add(parts.BikeSteering, "FrontWheelParent", Axis::Down * layout.forkLength());
    parts.FrontWheel = add(parts.FrontWheelParent, "FrontWheel");
}

void AddMeshes(const BikeReferences& parts, const BikeModel& model) {
    // Needs the joints from AddJoints, since the meshes are attached to them.
    parts.Rotator->object().AddComponent<RenderGroup>();
    model.body.AddTo(parts.BodyMesh->object());
    model.steering.AddTo(parts.SteeringMeshes->object());
    model.frontWheel.AddTo(parts.FrontWheel->object());
    model.rearWheel.AddTo(parts.RearWheel->object());
}

CapsuleCollider& AddCapsule(Transform& parent, const char* name, Layers::Layer layer, Vec3 position) {
    SceneObject& object = parent.object().AddChild(name, position);
    object.layer = layer;
    auto& capsule = object.AddComponent<CapsuleCollider>();
    capsule.along = CapsuleCollider::Along::Z;
    capsule.radius = 0.3f;
    capsule.height = 1.8f;
    // Without friction of their own the capsules slide along what they touch, and grip is left to
    // the bike's physics.
    capsule.friction = 0.f;
    return capsule;
}

void AddBody(SceneObject& root, BikeReferences& parts) {
    auto& body = root.AddComponent<RigidBody>();
    body.mass = Mass;
    // The engine neither pulls the body down nor puts it to sleep, and with its rotation frozen a
    // collision cannot tip it over. The tilt that is seen comes from the joints.
    body.useGravity = body.canSleep = false;
    body.freezeRotation = body.interpolate = body.continuous = true;
    // Pins the centre of mass to the root's origin, whatever colliders are added below.
    body.setCenterOfMass(Vec3{});
    parts.BikeRb = body;

    // The upper capsule meets a wall first and above the lower one's centre, so a wall never reads as the ground.
    parts.collider = AddCapsule(*parts.LeanTransform, "Collider", Layers::Bike, {0.f, 0.65f, 0.f});
    // This one sits 0.35 m higher than the first and reaches 0.15 m further forward.
    AddCapsule(*parts.LeanTransform, "Shell", Layers::BikeShell, {0.f, 1.f, 0.15f});

    // Hangs from the rotator and not from the leaning joint, so it stays level in a lean or a
    // wheelie. Its underside reaches down to the height of the bike's origin.
    auto& sensor = AddCapsule(*parts.Rotator, "TriggerContact", Layers::BikeSensor, {0.f, 0.3f, 0.f});
    sensor.isTrigger = true;
    sensor.object().tag = "TriggerContact";
}

Template MarkerTemplate(MinimapMarker::Kind kind, Color color, float size) {
    // Captures by value, because the function runs long after the arguments are gone.
    return Template("Minimap marker", [=](SceneObject& root) {
        auto& marker = root.AddComponent<MinimapMarker>();
        marker.kind = kind;
        marker.color = color;
        marker.size = size;
    });
}

PathStatsComponent& AddPathStats(SceneObject& root) {
    auto& path = root.AddComponent<PathStatsComponent>();
    // Often enough that a close finish is ranked fairly, and that a rival's target can be near.
    path.updatePathInterval = 4.f;
    // At a standstill the target lies 8 m ahead and the turn point 25 m. At 100 km/h they lie 8 +
    // 12 = 20 m and 25 + 50 = 75 m ahead.
    path.minimumTargetDistance = 8.f;
    path.targetDistanceBySpeed = 0.12f;
    path.minimumTurnTrackDistance = 25.f;
    path.turnTrackDistanceBySpeed = 0.5f;
    return path;
}

BikeControlConnecter& AddController(SceneObject& root) {
    auto& controller = root.AddComponent<BikeControlConnecter>();
    // The path component reaches these stats through its controller, so they must be assigned
    // before a path is set.
    controller.vehicleStats = root.AddComponent<VehicleStatsComponent>();
    controller.pathStats = AddPathStats(root);
    controller.damageSystem = root.AddComponent<BikeDamageSystem>();
    controller.minimapPlayer = MarkerTemplate(MinimapMarker::Kind::Player, Palette::White, 40.f);
    controller.minimapBot = MarkerTemplate(MinimapMarker::Kind::Dot, Palette::Red, 20.f);
    return controller;
}

void BuildBike(SceneObject& root, std::string_view id) {
    const BikeModel& model = GetBikeModel(id);
    root.tag = GameplayUtilities::PlayerTag;

    // First, so that it hears of a hit first and throws the rider at the speed of the hit. The physics passes the hit
    // on to the damage system, whose own crash knows only the speed that is left.
    root.AddComponent<RagdollActivator>();
    auto& bike = root.AddComponent<BikePhysics>();
    // The meshes, the colliders and DressBike all dereference these joints, so they come first.
    AddJoints(root, model.layout, bike);
    AddMeshes(bike.bikeReferences, model);
    AddBody(root, bike.bikeReferences);
    TuneBike(bike, id, model.layout);
    bike.bikeReferences.skidmarksPrefab = Template("Skidmarks", BuildSkidmarks);
    bike.bikeReferences.tireSmokePrefab = Template("Tyre smoke", BuildTyreSmoke);
    bike.useInputConnect = true;
    bike.inputConnect = root.AddComponent<BikeInputConnect>();

    BikeControlConnecter& controller = AddController(root);
    // Expects the controller, the crash component and the physics to be on the root already, and
    // fetches them from there.
    DressBike(root, id);
    // Runs last, when the cameras, looks and lamps from DressBike are in place.
    controller.FindReferences();
}

}  // namespace

void RegisterBikes() {
    RegisterCharacters();
    // The function keeps a view of the id and not a copy of its text, so the ids must live as long
    // as the templates.
    for (const std::string_view id : BikeIds())
        Resources::AddTemplate(fmt::format("Vehicles/{}", id), [id](SceneObject& root) { BuildBike(root, id); });
}

}  // namespace Content
