/*
 * Builds the triggers, gates, pick-ups, markers and hazards that levels are composed of, by
 * hanging child objects and components on a given parent. Two base functions make the trigger
 * volumes: AddTrigger stands a box on its origin, AddRoundTrigger centres a ball on its own, and
 * the gates, zones and pick-ups add their behaviour to what these return. Sounds and effects are
 * tied to contacts through event subscriptions made here. For a beacon, AddBeacon comes first, as
 * FoldBadgeOnArrival takes the badge that it returns.
 */
#include "content/levels/LevelKit.h"

#include "content/effects/Effects.h"
#include "content/models/props/PropModels.h"
#include "content/screens/Theme.h"
#include "core/Layers.h"
#include "core/audio/SoundManager.h"
#include "engine/physics/Collision.h"
#include "gameplay/objects/CollectActionZone.h"
#include "gameplay/objects/ExplosionArea.h"
#include "gameplay/objects/Hover.h"
#include "kits/minimap/MinimapMarker.h"

namespace Content {
namespace {

// Deep and tall enough that no speed and no jump misses a gate.
constexpr float GateDepth = 4.f;
constexpr float GateHeight = 16.f;
// Metres from the surface to the middle of the trigger ball. With a reach of 1.7 the ball runs
// from 0.6 m below the surface to 2.8 m above it, so raising this by more than 0.6 would lift the
// ball clear of the ground.
constexpr float PickUpHeight = 1.1f;
constexpr float PickUpReach = 1.7f;
constexpr float PickUpSight = 120.f;
constexpr float BadgeSight = 260.f;
/// Beyond a stay-in zone's ring; more than the fastest bike covers in the time that its badge takes to fold.
constexpr float ApproachReach = 20.f;
constexpr float FallZoneDepth = 20.f;
constexpr Vec3 AboveTheGround{0.f, 0.3f, 0.f};

// The trigger is a metre wider than the arch on either side: a 15 m gate gets a 17 m box. The arch
// is a child at the zone's own origin, so the two stay together.
SceneObject& AddGate(SceneObject& parent, std::string name, Gate gate, Vec3 position, Quat heading, float width) {
    SceneObject& zone = AddTrigger(parent, std::move(name), position, heading, {width + 2.f, GateHeight, GateDepth});
    GetGateModel(gate, width).AddTo(zone.AddChild("Arch"));
    return zone;
}

MinimapMarker& AddMarker(SceneObject& object, Color color, std::string icon, bool staysInView) {
    auto& marker = object.AddComponent<MinimapMarker>();
    marker.color = color;
    marker.icon = std::move(icon);
    marker.staysInView = staysInView;
    return marker;
}

// Hover goes on the child that holds the model and not on the item, so that the trigger ball takes
// no part in the motion.
SceneObject& AddPickUp(SceneObject& parent, std::string name, Vec3 position, Prop prop) {
    SceneObject& item = AddRoundTrigger(parent, std::move(name), position + Axis::Up * PickUpHeight, PickUpReach);
    Model(GetPropModel(prop)).DrawWithin(PickUpSight).AddTo(item.AddChild("Model")).AddComponent<Hover>();
    return item;
}

}  // namespace

// The component goes on the root itself. The Range of the jump levels looks it up there and uses
// it at once, so a root must have it before a Range is made.
MissionDataComponent& MakeLevel(SceneObject& root, GameMode mode, Vec3 start, Quat heading) {
    auto& level = root.AddComponent<MissionDataComponent>();
    level.gameMode = mode;
    level.playerSpot = root.AddChild("PlayerSpot", start, heading).transform();
    return level;
}

SceneObject& AddTrigger(SceneObject& parent, std::string name, Vec3 position, Quat rotation, Vec3 size) {
    SceneObject& zone = parent.AddChild(std::move(name), position, rotation);
    zone.layer = Layers::Trigger;
    auto& box = zone.AddComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = size;
    // Lifts the box by half its height, as it would otherwise be centred on the origin: a gate 16
    // m high spans 0 to 16 m and not -8 to 8. AddFallZone counts on this.
    box.center.y = size.y / 2.f;
    return zone;
}

// Unlike the box, the ball is not lifted: `position` is its middle, and the caller adds any
// height, as AddPickUp does.
SceneObject& AddRoundTrigger(SceneObject& parent, std::string name, Vec3 position, float radius) {
    SceneObject& zone = parent.AddChild(std::move(name), position);
    zone.layer = Layers::Trigger;
    auto& ball = zone.AddComponent<SphereCollider>();
    ball.isTrigger = true;
    ball.radius = radius;
    return zone;
}

/// The rider waits just behind it while the start's camera swings round him: its steel is solid, so that the camera
/// keeps out of it rather than showing it from inside.
SceneObject& AddStartGate(SceneObject& parent, Vec3 position, Quat heading, float width) {
    SceneObject& gate = GetGateModel(Gate::Start, width).AddTo(parent.AddChild("Start", position, heading));
    // The model and its solids have to be asked for with the same width, or the colliders would
    // not match the steel that is seen.
    for (const Bounds& steel : GateSolids(width)) gate.AddComponent<BoxCollider>(steel.center(), steel.size());
    return gate;
}

CheckPoint& AddCheckPoint(SceneObject& parent, Vec3 position, Quat heading, float width) {
    SceneObject& gate = AddGate(parent, "Checkpoint", Gate::Checkpoint, position, heading, width);
    auto& point = gate.AddComponent<CheckPoint>();
    point.offset = AboveTheGround;
    MinimapMarker& dot = AddMarker(gate, Theme::Nitro, "", true);
    dot.kind = MinimapMarker::Kind::Dot;
    dot.size = 22.f;
    // The marker's enabled state is also the memory that the gate was passed. The first contact
    // finds it on, chimes and turns it off; later contacts are silent until something turns it on
    // again.
    point.OnContact.Subscribe(dot, [ahead = Ref(dot)] {
        if (ahead->enabled()) SoundManager::Play("sfx_checkpoint");
        ahead->setEnabled(false);
    });
    return point;
}

MissionSummeryPoint& AddFinish(SceneObject& parent, Vec3 position, Quat heading, float width) {
    SceneObject& gate = AddGate(parent, "Finish", Gate::Finish, position, heading, width);
    AddMarker(gate, Theme::Accent, "sports_score", true);
    auto& finish = gate.AddComponent<MissionSummeryPoint>();
    finish.isComplete = true;
    // One burst to either side, 14 m ahead of the arch: at -6 and 6 m for a gate 15 m wide.
    for (const float side : {-0.4f, 0.4f})
        finish.OnSummery.Subscribe(&AddConfetti(gate, {side * width, 1.f, 14.f}), &ParticleSystem::Play);
    return finish;
}

SafePoint& AddSafePoint(SceneObject& parent, Vec3 position, Quat heading, float width) {
    auto& point =
        AddTrigger(parent, "Safe point", position, heading, {width, 6.f, GateDepth}).AddComponent<SafePoint>();
    point.target = ContactTarget::All;
    point.offset = AboveTheGround;
    return point;
}

TeleportZone& AddFallZone(SceneObject& parent, Vec3 top, Vec2 size) {
    // AddTrigger builds upward from its position, so the slab starts its whole depth below `top`
    // and ends level with it: for a `top` at 5 m it fills -15 to 5 m. The second part of `size`
    // runs along z, as the slab is not turned.
    auto& zone = AddTrigger(parent, "Fall zone", top + Axis::Down * FallZoneDepth, {}, {size.x, FallZoneDepth, size.y})
                     .AddComponent<TeleportZone>();
    zone.target = ContactTarget::All;
    return zone;
}

ItemCash& AddCash(SceneObject& parent, Vec3 position, int amount) {
    auto& cash = AddPickUp(parent, "Cash", position, Prop::Cash).AddComponent<ItemCash>();
    cash.amount = amount;
    cash.sound = "sfx_coin";
    return cash;
}

ItemNitro& AddNitro(SceneObject& parent, Vec3 position) {
    auto& nitro = AddPickUp(parent, "Nitro bottle", position, Prop::Nitro).AddComponent<ItemNitro>();
    nitro.duration = 1.2f;
    nitro.reActiveTime = 8.f;
    // The burst hangs on the parent and not on the bottle, so it needs the pick-up height added
    // here; AddPickUp lifts only the bottle.
    nitro.collectFx = AddSparks(parent.AddChild("Nitro burst", position + Axis::Up * PickUpHeight), 24);
    nitro.collectFx->startColor = Theme::Nitro;
    return nitro;
}

SceneObject& AddExplosiveBarrel(SceneObject& parent, Vec3 position) {
    SceneObject& barrel = parent.AddChild("Explosive barrel", position);
    barrel.layer = Layers::Prop;
    const Model& model = GetPropModel(Prop::ExplosiveBarrel);
    model.AddTo(barrel);
    barrel.AddComponent<BoxCollider>(model.bounds().center(), model.bounds().size());
    barrel.AddComponent<RigidBody>().mass = 25.f;

    auto& blast = barrel.AddComponent<ExplosionArea>();
    blast.force = 18'000.f;
    blast.radius = 7.f;
    blast.damage = 25;
    blast.delayExplosion = 0.06f;
    blast.layer = Layers::blastable;
    // The colour goes into the overrides of this barrel's renderers and not into a material, so
    // that other barrels of the same model keep theirs.
    blast.OnExplosion.Subscribe(barrel, [burnt = Ref(barrel)] {
        for (const auto& part : burnt->GetComponents<Renderer>())
            part->overrides.SetColor(Property::Color, Palette::Charcoal);
    });
    return barrel;
}

Transform& AddBeacon(SceneObject& zone, Color color, float radius, const std::string& icon, bool staysOnMinimap) {
    BeaconModel(color, radius).AddTo(zone.AddChild("Beacon"));
    auto& badge = BadgeModel(color, icon).DrawWithin(BadgeSight).AddTo(zone.AddChild("Badge")).AddComponent<Hover>();
    badge.height = 4.6f;
    badge.bob = 0.25f;
    badge.facesCamera = true;
    AddMarker(zone, color, icon, staysOnMinimap);
    return badge.transform();
}

// The approach ball is a child at the zone's origin, so it stays centred on the ring. A ring of 4
// m gets a ball of 24 m, which the bike enters 20 m before the ring's edge.
void FoldBadgeOnArrival(CollectActionZone& zone, Transform& badge, float ringRadius) {
    zone.badge = badge;
    auto& approach =
        AddRoundTrigger(zone.object(), "Approach", {}, ringRadius + ApproachReach).AddComponent<ZoneApproach>();
    approach.zone = zone;
    approach.ringRadius = ringRadius;
}

}  // namespace Content
