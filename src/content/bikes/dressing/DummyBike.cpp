/*
 * Builds the template of a crashed bike: one rigid body on the root, with a box for the frame and
 * separate child objects for the wheels and loose parts. Those children have colliders of their
 * own and are listed in the `DetachController`, which the effects component is then given along
 * with the smoke and the rust.
 */
#include "bike/crash/BikeDummyVFX.h"
#include "content/bikes/dressing/Parts.h"
#include "content/effects/Effects.h"
#include "content/models/kit/MeshBuilder.h"
#include "core/Layers.h"
#include "engine/render/MeshRenderer.h"

namespace Content {
namespace {

/// An object that shows a model and collides as the box round it.
BoxCollider& AddPiece(SceneObject& dummy, std::string name, const Model& model) {
    // The child sits at the dummy's origin, so the model must be in the bike's axes; the box is
    // centred on the model's bounds instead. It is a tenth smaller: a part 0.5 metres long
    // collides as 0.45.
    auto& box = model.AddTo(dummy.AddChild(std::move(name)))
                    .AddComponent<BoxCollider>(model.bounds().center(), model.bounds().size() * 0.9f);
    box.friction = 0.9f;
    box.bounce = 0.25f;
    return box;
}

/// Round, or the dummy would stand on it.
Collider& AddWheel(SceneObject& dummy, std::string name, const Model& model, Vec3 axle, Quat rotation) {
    SceneObject& wheel = model.AddTo(dummy.AddChild(std::move(name), axle, rotation));
    auto& tyre = wheel.AddComponent<MeshCollider>();
    // A lens 0.16 metres thick at the hub that thins to an edge at the tread. Being static, it is
    // built once and shared by the wheels of every dummy, so it must not depend on the arguments.
    static const auto lens =
        CollisionMesh::Create(MeshBuilder().Ball({}, {0.08f, BikeLayout::wheelRadius, BikeLayout::wheelRadius}).Data());
    tyre.mesh = lens;
    tyre.convex = true;
    tyre.friction = 0.9f;
    tyre.bounce = 0.3f;
    return tyre;
}

void BuildDummy(SceneObject& root, const BikeModel& model) {
    root.layer = Layers::Dummy;
    RigidBody& body = root.AddComponent<RigidBody>();
    body.mass = 180.f;
    body.drag = 0.15f;
    body.angularDrag = 0.6f;
    // A thrown bike is fast enough to pass through a thin wall between two physics steps unless
    // its path is swept.
    body.continuous = body.interpolate = true;

    const BikeLayout& layout = model.layout;
    root.AddComponent<RenderGroup>();
    model.frame.AddTo(root);
    auto& frame = root.AddComponent<BoxCollider>(Vec3{0.f, 0.55f, -0.05f}, Vec3{0.34f, 0.6f, 1.1f});
    frame.friction = 0.9f;
    // The 25 degrees are applied first, about the steering's own axis, and then tilted with it.
    // The front wheel takes the same twist, so it stays in line with the bars.
    const Quat twist = layout.steeringRotation() * Euler(0.f, 25.f, 0.f);
    model.steering.AddTo(root.AddChild("Steering", layout.steeringHead(), twist));

    auto& detach = root.AddComponent<DetachController>();
    detach.detachItems = {AddWheel(root, "Front wheel", model.frontWheel, layout.frontAxle(), twist),
                          AddWheel(root, "Rear wheel", model.rearWheel, layout.rearAxle(), {})};
    for (const LoosePart& part : model.looseParts) detach.detachItems.push_back(AddPiece(root, part.name, part.model));

    auto& effects = root.AddComponent<BikeDummyVFX>();
    effects.detachController = detach;
    effects.EngineHealthParticles = AddEngineSmoke(root, layout.engine);
    effects.emissionByHPCurve = SmokeByHealth();
    // Assigns the `Rusting` base alone, which leaves the fields set above as they are.
    static_cast<Rusting&>(effects) = {Property::Rust, RustByDamage(), {model.paint, model.rim}};
}

}  // namespace

// The model is captured by reference and read each time a dummy is built, so it must outlive the
// template.
Template DummyBike(const BikeModel& model) {
    return {"Crashed bike", [&model](SceneObject& root) { BuildDummy(root, model); }};
}

}  // namespace Content
