/*
 * Builds three machines, each as a fixed base object with a moving child, and returns the base.
 * The spinner and the piston share one recipe: AddMovingPart makes the child a heavy physics body,
 * a joint leaves it one way to move, a motor component pushes it, and SleepOutOfSight lists it in
 * a MachineSleep on the base. The lift's platform is kinematic instead, and a trigger zone that
 * rides on it moves it between two marker objects.
 */
#include "content/props/Machines.h"

#include "content/levels/LevelKit.h"
#include "content/levels/course/Rigging.h"
#include "content/models/kit/Model.h"
#include "core/Layers.h"
#include "engine/physics/Joint.h"
#include "gameplay/objects/MachineSleep.h"
#include "gameplay/objects/Obstacles.h"
#include "gameplay/props/MovingPlatforms.h"

namespace Content {
namespace {

constexpr float Sight = 300.f;  ///< metres
constexpr float StrikeHeight = 0.85f;

void Show(const MeshBuilder& shapes, SceneObject& object) {
    Model(shapes).DrawWithin(Sight).AddTo(object);
}

/// Heavy enough that a bike does not stop it. As traffic, it hits bikes and props but is not ridden on.
RigidBody& AddMovingPart(SceneObject& part) {
    part.layer = Layers::Traffic;
    auto& body = part.AddComponent<RigidBody>();
    body.mass = 6000.f;
    body.useGravity = body.canSleep = false;
    body.interpolate = true;
    return body;
}

/// Nobody sees a machine move from further away than it is drawn.
void SleepOutOfSight(SceneObject& machine, SceneObject& part) {
    auto& sleep = machine.AddComponent<MachineSleep>();
    // 320 m, 20 m beyond the draw distance, so the part is already running when it comes into
    // view.
    sleep.wakeDistance = Sight + 20.f;
    sleep.parts = {part};
}

}  // namespace

SceneObject& AddSpinner(SceneObject& parent, Vec3 position, float reach, float turnRate) {
    SceneObject& spinner = parent.AddChild("Spinner", position);
    MeshBuilder base;
    base.Tint(Palette::Gunmetal).Cone({}, {0.f, 0.45f, 0.f}, 0.9f, 0.55f, 12);
    // Twenty dashes mark the circle that the bar's ends sweep. At a reach of 6 each is 1.02 m long
    // and they repeat every 1.88 m.
    base.Tint(Palette::Yellow).Around(Axis::Up, 20, [&] { base.Floor({0.f, 0.04f, reach}, {reach * 0.17f, 0.25f}); });
    Show(base, spinner);

    SceneObject& arm = spinner.AddChild("Arm", Axis::Up * StrikeHeight);
    MeshBuilder bar;
    // Rounding up keeps a pad at 1 m or less: a reach of 6 gives 12 pads of 1 m, and 5.5 gives 12
    // of 0.92 m.
    const int pads = 2 * CeilToInt(reach);
    for (int i = 0; i < pads; ++i) {
        const auto along = [&](int pad) { return Axis::Right * Lerp(-reach, reach, float(pad) / float(pads)); };
        bar.Use(Finish::Glossy, i % 2 ? Palette::White : Palette::Red).Rod(along(i), along(i + 1), 0.35f, 10);
    }
    bar.Use(Finish::Glossy, Palette::Yellow).Rod({0.f, -0.45f, 0.f}, {0.f, 0.8f, 0.f}, 0.55f, 12);
    bar.Use(Finish::Glow, Palette::AmberLight).Ball({0.f, 0.95f, 0.f}, 0.3f);
    Show(bar, arm);
    arm.AddComponent<BoxCollider>(Vec3{}, Vec3{2.f * reach, 0.7f, 0.7f});

    RigidBody& body = AddMovingPart(arm);
    // The cap has no direction, so it takes the size of turnRate and the torque below takes its
    // sign: -85 gives a cap of 1.48 rad/s and a torque of -0.05.
    body.maxAngularVelocity = std::abs(turnRate) * DegToRad;
    arm.AddComponent<HingeJoint>().axis = Axis::Up;
    auto& motor = arm.AddComponent<SpinItem>();
    motor.body = body;
    motor.torque = Sign(turnRate) * 0.05f;
    SleepOutOfSight(spinner, arm);
    return spinner;
}

SceneObject& AddPiston(SceneObject& parent, Vec3 position, Quat rotation, float stroke, float pace) {
    SceneObject& piston = parent.AddChild("Piston", position, rotation);
    // The housing lies wholly behind the origin, from z = -1 - stroke to z = -1. For a stroke of 6
    // that is -7 to -1.
    const Vec3 centre{0.f, 0.9f, -1.f - stroke / 2.f}, size{2.4f, 2.6f, stroke};
    MeshBuilder housing;
    housing.Use(Finish::Glossy, Palette::Blue).Box(centre, size, 0.2f);
    housing.Use(Finish::Matte, Palette::Gunmetal).Box({0.f, -0.45f, centre.z + 0.5f}, {3.f, 0.8f, stroke + 1.f});
    housing.Use(Finish::Glow, Palette::RedLight).Ball({0.f, 2.35f, -1.6f}, 0.25f);
    Show(housing, piston);
    piston.AddComponent<BoxCollider>(centre, size);
    // A kinematic body gives the slider something to hold on to that the ram's recoil cannot
    // shift.
    RigidBody& anchor = piston.AddComponent<RigidBody>();
    anchor.setKinematic(true);

    // The ram works along its own y.
    SceneObject& ram = piston.AddChild("Ram", {0.f, StrikeHeight + 0.1f, -0.45f}, Euler(90.f, 0.f, 0.f));
    // Sizes below are in the ram's turned space, where y runs along the stroke and z is upright:
    // the head is 3.5 m wide, 0.9 m deep and 1.6 m high.
    MeshBuilder head;
    // For i = -1 the remainder is -1, which still counts as true, so the stripes alternate across
    // zero.
    for (int i = -2; i <= 2; ++i)
        head.Use(Finish::Glossy, i % 2 ? Palette::Ink : Palette::Yellow)
            .Box({float(i) * 0.7f, 0.f, 0.f}, {0.7f, 0.9f, 1.6f});
    // With a stroke of 6 the retracted rod ends at z = -6.95, just short of the housing's back at
    // -7. A longer rod would stick out there.
    head.Use(Finish::Metal, Palette::Chrome).Rod({}, Axis::Down * (stroke + 0.5f), 0.35f, 10);
    Show(head, ram);
    ram.AddComponent<BoxCollider>(Vec3{}, Vec3{3.5f, 0.9f, 1.6f});
    ram.AddComponent<BoxCollider>(Axis::Down * (stroke / 2.f), Vec3{0.7f, stroke, 0.7f});

    RigidBody& body = AddMovingPart(ram);
    body.drag = 2.f;
    auto& slide = ram.AddComponent<SliderJoint>();
    slide.connectedBody = anchor;
    slide.axis = Axis::Up;
    slide.travel = {0.f, stroke};
    auto& drive = ram.AddComponent<PistonItem>();
    drive.rigid = body;
    drive.speed = pace;
    // Under drag d, an acceleration A * cos(p * t) swings a body A / (p * hypot(p, d)) to each
    // side. This is that solved for A, with a swing of 0.65 strokes: stroke 6 and pace 1.3 give
    // 3.9 * 1.3 * 2.385 = 12.09. Such a swing spans 1.3 strokes, more than the joint's travel. The
    // drag must be set before this line.
    drive.length = 0.65f * stroke * pace * std::hypot(pace, body.drag);
    SleepOutOfSight(piston, ram);
    return piston;
}

SceneObject& AddLift(SceneObject& parent, Vec3 position, Quat rotation, float height) {
    SceneObject& lift = parent.AddChild("Lift", position, rotation);
    MeshBuilder masts;
    masts.Mirrored(
        [&] { AddTower(masts, {LiftSize.x / 2.f + 0.8f, height + 5.f, 0.f}, 0.f, {1.2f, 1.6f}, Palette::Yellow); });
    masts.Tint(Palette::Blue).Box({0.f, height + 5.f, 0.f}, {LiftSize.x + 3.4f, 1.f, 2.f}, 0.15f);
    Show(masts, lift);
    // The masts' inner faces are at 3.7 m from the middle, which leaves 0.2 m beside the platform.
    for (const float side : {-1.f, 1.f})
        lift.AddComponent<BoxCollider>(Vec3{side * (LiftSize.x / 2.f + 0.8f), height / 2.f, 0.f},
                                       Vec3{1.2f, height, 1.6f});

    // The box's top is at the platform's own origin, so the markers below give the height of the
    // riding surface: 0.05 m at rest and exactly `height` at the top.
    const Vec3 rest{0.f, 0.05f, 0.f}, centre{0.f, -0.25f, 0.f}, size{LiftSize.x, 0.5f, LiftSize.y};
    SceneObject& platform = lift.AddChild("Platform", rest);
    MeshBuilder deck;
    deck.Tint(Palette::Blue).Box(centre, size);
    deck.Use(Finish::Glow, Palette::CyanLight).Around(Axis::Up, 2, [&] {
        deck.Floor({LiftSize.x / 2.f - 0.3f, 0.02f, 0.f}, {0.25f, LiftSize.y - 0.35f});
        deck.Floor({0.f, 0.02f, LiftSize.y / 2.f - 0.3f}, {LiftSize.x - 0.35f, 0.25f});
    });
    Show(deck, platform);
    platform.AddComponent<BoxCollider>(centre, size);
    auto& body = platform.AddComponent<RigidBody>();
    body.setKinematic(true);
    body.interpolate = true;

    SceneObject& zone = AddTrigger(platform, "Platform zone", Axis::Down, {}, {LiftSize.x, 4.f, LiftSize.y});
    zone.layer = Layers::PlatformZone;
    auto& mover = zone.AddComponent<PlatformMoveTrigger>();
    mover.platformRB = body;
    mover.moveTransform = platform.transform();
    mover.moveTimeScale = 0.35f;
    mover.stayTime = 1.f;
    // Both markers hang from the lift and not from the platform, or the goals would move along
    // with it.
    mover.startPosition = lift.AddChild("Bottom", rest).transform();
    mover.endPosition = lift.AddChild("Top", Axis::Up * height).transform();
    return lift;
}

}  // namespace Content
