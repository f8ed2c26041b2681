/*
 * Turns prop models into scene objects that stay put, tumble or burst. AddSolid gives the first
 * two kinds their model and fitted box; what differs is the layer and whether a rigid body is
 * added at once or left to a trigger. A breakable holds its pieces and its intact model side by
 * side under one BreakManager, and BreakOnContact adds the zone that sets it off.
 */
#include "content/props/Props.h"

#include "content/levels/LevelKit.h"
#include "core/Layers.h"
#include "core/audio/SoundManager.h"
#include "gameplay/props/TriggerActiveRigid.h"

namespace Content {
namespace {

constexpr float Sight = 220.f;      ///< metres
constexpr float WakeReach = 7.f;    ///< metres; a few steps of the fastest bike
constexpr float LightMass = 3.f;    ///< kg; too little to hurt at city speeds
constexpr float BurstSpeed = 13.f;  ///< m/s of a piece at the centre of its blast

BoxCollider& FitBox(SceneObject& object, const Model& model) {
    // The minimum applies to each axis by itself, so a flat model still gets a box 8 cm thick,
    // centred on it.
    auto& box = object.AddComponent<BoxCollider>(model.bounds().center(), glm::max(model.bounds().size(), Vec3{0.08f}));
    box.bounce = 0.2f;
    return box;
}

SceneObject& AddSolid(SceneObject& parent, Prop prop, Vec3 position, Quat rotation, Layers::Layer layer) {
    SceneObject& object = parent.AddChild("Prop", position, rotation);
    object.layer = layer;
    FitBox(Model(GetPropModel(prop)).DrawWithin(Sight).AddTo(object), GetPropModel(prop));
    return object;
}

}  // namespace

SceneObject& AddFixedProp(SceneObject& parent, Prop prop, Vec3 position, Quat rotation) {
    return AddSolid(parent, prop, position, rotation, Layers::Scenery);
}

SceneObject& AddLooseProp(SceneObject& parent, Prop prop, Vec3 position, Quat rotation, float scale, float mass) {
    SceneObject& object = AddSolid(parent, prop, position, rotation, Layers::Prop);
    // The box was fitted to the model at its own size, so the scale belongs on the object that
    // holds both. The mass is taken as given and does not follow the scale.
    object.transform().setLocalScale(Vec3{scale});
    auto& body = object.AddComponent<RigidBody>();
    body.mass = mass;
    body.drag = 0.2f;
    body.interpolate = true;
    return object;
}

SceneObject& AddSleepingProp(SceneObject& parent, Prop prop, Vec3 position, Quat rotation) {
    SceneObject& object = AddSolid(parent, prop, position, rotation, Layers::Prop);
    auto& zone = AddRoundTrigger(object, "Wake-up zone", {}, WakeReach).AddComponent<TriggerActiveRigid>();
    zone.mass = LightMass;
    zone.Validate();
    return object;
}

SceneObject& AddPropGroup(SceneObject& parent, Prop prop, Vec3 position, Quat rotation,
                          const std::vector<Vec3>& places) {
    float reach = 0.f;
    // Turning the places does not change their lengths, so they can be measured unrotated. The pin
    // triangle reaches 4.09 m, for a zone radius of 88.09 m; an empty list leaves 84 m.
    for (const Vec3& place : places) reach = std::max(reach, Length(place));
    // Wide, because props that are still tumbling freeze when the player leaves it.
    SceneObject& group = AddRoundTrigger(parent, "Props", position, reach + 12.f * WakeReach);
    // The group itself is not rotated, so each place is turned here as well as the prop. The extra
    // centimetre keeps props from starting sunk in the ground.
    for (const Vec3& place : places) AddSolid(group, prop, rotation * place + Axis::Up * 0.01f, rotation, Layers::Prop);
    group.AddComponent<TriggerActiveMultiRigid>().mass = LightMass;
    return group;
}

BreakManager& AddBreakable(SceneObject& parent, Prop prop, Vec3 position, Quat rotation, float scale) {
    SceneObject& object = parent.AddChild("Breakable", position, rotation);
    object.layer = Layers::Debris;
    object.transform().setLocalScale(Vec3{scale});
    for (const Model& piece : GetPropPieces(prop)) FitBox(piece.AddTo(object.AddChild("Piece")), piece);

    auto& breakable = object.AddComponent<BreakManager>();
    // Called while the pieces are the only children, so that the intact model added next is not
    // treated as one of them.
    breakable.AddComponentToChildren();
    breakable.hideVitural = Model(GetPropModel(prop)).DrawWithin(Sight).AddTo(object.AddChild("Intact"));
    breakable.extraPosForce = Vec3{0.f, 0.1f, -0.3f} * scale;
    breakable.rigidbodyMass = 1.f;
    // A force F held for one fixed step changes speed by F * step / mass, and this is that solved
    // for F. If the step were 0.02 s, a 1 kg piece would need 650 N to reach 13 m/s. The mass must
    // be set first.
    breakable.explosionForce = BurstSpeed * breakable.rigidbodyMass / Time::DefaultFixedStep;
    breakable.explosionRadius = 5.f * scale;
    breakable.autoHide = 5.f;
    return breakable;
}

void BreakOnContact(BreakManager& breakable) {
    // A little larger than the prop, since the pieces come out one a frame.
    const Bounds bounds = breakable.hideVitural->GetComponent<Renderer>()->bounds();
    // The width is the diagonal of the footprint, 5 m for one of 3 by 4, so it spans the prop
    // whichever way it is turned. The bounds come from the intact model, which must already be in
    // place.
    SceneObject& zone = AddTrigger(breakable.object(), "Contact", {}, {}, {Length(Flat(bounds.size())), 1.5f, 3.f});
    // The zone is switched off before the break, so a further contact cannot set it off again. The
    // handler keeps references to the zone and the breakable, so both must live as long as it can
    // be called.
    zone.AddComponent<CheckPoint>().OnContact.Subscribe(breakable, [&breakable, &zone] {
        zone.SetActive(false);
        breakable.Break();
        SoundManager::Play("sfx_smash");
    });
}

}  // namespace Content
