// The poses of rider and passenger, worked out from where a bike has its seat, grips and pegs.

#include "bike/rider/BikerAnimationTargets.h"
#include "content/bikes/BikeDressing.h"
#include "content/bikes/dressing/Parts.h"
#include "content/models/riders/RiderModels.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Constraints.h"

namespace Content {
namespace {

constexpr float LongestReach = 0.55f;  ///< metres from shoulder to wrist, which leaves the elbow a little bend
constexpr float HipShare = 0.45f;      ///< of the torso's lean that the pelvis takes
constexpr float ChestCurl = 8.f;       ///< degrees the chest leans beyond the spine

// Where the rider's right knee and elbow point, from the seat.
constexpr Vec3 KneeHint{0.42f, 0.f, 0.7f};
// Like the knee's, this offset is for the right side; the left one is made by mirroring x.
constexpr Vec3 ElbowHint{0.75f, 0.1f, 0.f};

/// Hips and back in one of the rider's postures.
struct Posture {
    Vec3 hips;
    float lean = 0.f;  ///< degrees forward
};

Quat Pitch(float degrees) {
    return Euler(degrees, 0.f, 0.f);
}

// The yaw changes sign with the side, so the two hands mirror each other.
Quat GripRotation(float side) {
    return Euler(-68.f, side * 12.f, 0.f);
}

// The grip is where the fist closes, not where the wrist is. Taking off the turned `fistCentre`
// gives the wrist position that puts the middle of the fist on the grip.
Vec3 Wrist(float side, const BikeLayout& layout) {
    return OnSide(side, layout.grip) - GripRotation(side) * fistCentre;
}

// Walks up the back from hips to shoulder, turning each stretch by its own share of the lean. With
// a lean of 20 degrees the pelvis is turned by 9, the spine by 20 and the chest by 28. The targets
// of `SeatBuilder` and the bones in `AddStillRider` use the same shares, so a change here has to
// be made there too.
Vec3 RightShoulder(const Posture& posture) {
    using enum HumanBone;
    return posture.hips + Pitch(posture.lean * HipShare) * (RestPosition(Spine) - RestPosition(Hips)) +
           Pitch(posture.lean) * (RestPosition(Chest) - RestPosition(Spine)) +
           Pitch(posture.lean + ChestCurl) * (RestPosition(RightUpperArm) - RestPosition(Chest));
}

/// The posture, leant further forward if that is what it takes to hold the grips.
Posture Reaching(const BikeLayout& layout, Vec3 hipShift, float extraLean) {
    Posture posture{layout.seat + hipShift, layout.torsoLean + extraLean};
    // Leans on one degree at a time until the wrist is in reach. Testing the right arm is enough,
    // because the left one is its mirror image. The limit of 75 degrees ends the loop even if the
    // grips are still too far away. The result never leans less than the lean asked for.
    while (posture.lean < 75.f && Distance(RightShoulder(posture), Wrist(1.f, layout)) > LongestReach)
        posture.lean += 1.f;
    return posture;
}

/// Adds the targets of one seat.
struct SeatBuilder {
    BikerAnimationTargets& seat;

    // Positions are in the seat's coordinates. `AddSlot` gives the seat no offset from the leaning
    // body, so the places in a `BikeLayout` can be used as they are.
    Ref<Transform> Target(std::string name, Vec3 position, Quat rotation = {}) const {
        return seat.object().AddChild(std::move(name), position, rotation).transform();
    }
    Ref<Transform> Hips(const std::string& name, const Posture& posture) const {
        return Target("Hips " + name, posture.hips, Pitch(posture.lean * HipShare));
    }
    // Sits at the hips, as the hip target does; the two differ only in that this one takes the
    // full lean.
    Ref<Transform> Spine(const std::string& name, const Posture& posture) const {
        return Target("Spine " + name, posture.hips, Pitch(posture.lean));
    }
    /// A foot whose sole is on `support`, its toes lowered by `pitch` degrees.
    Ref<Transform> Foot(const std::string& name, float side, Vec3 support, float pitch) const {
        // The toes point 10 degrees outwards on either side. The turned `soleArch` is then taken
        // off, so that the sole and not the ankle lands on the support.
        const Quat rotation = Euler(pitch, side * 10.f, 0.f);
        return Target((side < 0.f ? "Left foot " : "Right foot ") + name, OnSide(side, support) - rotation * soleArch,
                      rotation);
    }

    // Idling and reversing share one pair of targets. Of `air` only the hips are used.
    void Postures(const Posture& idle, const Posture& cruise, const Posture& tuck, const Posture& air) const {
        seat.hipIdleTarget = seat.hipReverseTarget = Hips("idle", idle);
        seat.hipNormalSpeedTarget = Hips("cruising", cruise);
        seat.hipHighSpeedTarget = Hips("tucked in", tuck);
        seat.hipInAirTarget = Hips("in the air", air);
        seat.spineIdleTarget = seat.spineReverseTarget = Spine("idle", idle);
        seat.spineNormalSpeedTarget = Spine("cruising", cruise);
        seat.spineHighSpeedTarget = Spine("tucked in", tuck);
    }

    // Standing and riding get the same target at first. `AddRiderSeat` later replaces the left one
    // for standing, so this has to run before that.
    void FeetOnPegs(Vec3 peg) const {
        seat.leftlegIdleTarget = seat.leftlegInMotionTarget = Foot("on peg", -1.f, peg, 12.f);
        seat.rightlegIdleTarget = seat.rightlegInMotionTarget = Foot("on peg", 1.f, peg, 12.f);
    }

    void Hints(Vec3 knee, Vec3 elbow) const {
        seat.leftlegHintTarget = Target("Left knee", OnSide(-1.f, knee));
        seat.rightlegHintTarget = Target("Right knee", knee);
        seat.lefthandHintTarget = Target("Left elbow", OnSide(-1.f, elbow));
        seat.rightHandHintTarget = Target("Right elbow", elbow);
    }
};

std::shared_ptr<const BikerAnimationConfig> Tuning(float hipShift, float kneeSpread) {
    auto tuning = std::make_shared<BikerAnimationConfig>();
    // The shift sideways sets the one in height: the rider's 0.09 gives 0.027, the passenger's
    // 0.04 gives 0.012.
    tuning->maxHipPosOffset = {hipShift, hipShift * 0.3f, 0.02f};
    tuning->maxHipRotOffset = 10.f;
    tuning->maxSpineRotOffset = 6.f;
    tuning->maxKneeOffset = kneeSpread;
    // The same curl that `RightShoulder` reckons with when it tests the reach.
    tuning->spineTipOffset = ChestCurl;
    tuning->highSpeedThreshold = 22.f;
    tuning->transitionSpeed = 6.f;
    tuning->transitionHipPositionSpeedScale = 2.f;
    tuning->spineLeanRotateCurve = {{0.f, 0.4f}, {1.f, 1.f}};
    return tuning;
}

BikerAnimationTargets& AddSlot(BikePhysics& bike, std::string name) {
    auto& seat =
        bike.bikeReferences.LeanTransform->object().AddChild(std::move(name)).AddComponent<BikerAnimationTargets>();
    seat.controller = bike;
    return seat;
}

BikerAnimationTargets& AddRiderSeat(BikePhysics& bike, const BikeLayout& layout) {
    BikerAnimationTargets& seat = AddSlot(bike, "Rider seat");
    seat.customAnimConfigs = Tuning(0.09f, 0.22f);
    seat.useFakeFPSSpeed = seat.useFakeFPSLean = true;
    seat.FPSFakeSpeed = 5.f;

    const SeatBuilder build{seat};
    // In order: idle, cruise, tuck and air. For a bike with a torso lean of 20 degrees the search
    // for the grips begins at 12, 20, 35 and 28, and may end further forward.
    build.Postures(Reaching(layout, {-0.02f, 0.f, 0.03f}, -8.f), Reaching(layout, {}, 0.f),
                   Reaching(layout, {0.f, 0.f, -0.03f}, 15.f), Reaching(layout, {0.f, 0.1f, 0.04f}, 8.f));
    build.FeetOnPegs(layout.peg);
    build.Hints(layout.seat + KneeHint, layout.seat + ElbowHint);

    // At a standstill the left foot goes down, on tiptoe from a tall seat.
    const float tiptoe = InverseLerp(0.84f, 0.98f, layout.seat.y);
    // A seat at 0.91 m is halfway between the two heights, which makes `tiptoe` 0.5: the support
    // is raised by 0.03 m and the toes are lowered by 16 degrees.
    const Vec3 ground{0.33f, tiptoe * 0.06f, layout.seat.z + 0.1f};
    // Takes the place of the peg target set by `FeetOnPegs`. The right foot keeps its peg at a
    // standstill, and both feet come down in reverse.
    seat.leftlegIdleTarget = build.Foot("down", -1.f, ground, tiptoe * 32.f);
    seat.leftlegReverseTarget = build.Foot("stepping", -1.f, ground, tiptoe * 32.f);
    seat.rightlegReverseTarget = build.Foot("stepping", 1.f, ground, tiptoe * 32.f);

    // The hand targets hang from the steering, so the hands follow the bars as they turn. Both
    // position and rotation are converted from the bike's coordinates to those of the steering.
    const auto grip = [&](std::string name, float side) -> Ref<Transform> {
        const Quat rotation = Inverse(layout.steeringRotation()) * GripRotation(side);
        SceneObject& bars = bike.bikeReferences.BikeSteering->object();
        return bars.AddChild(std::move(name), layout.ToSteering(Wrist(side, layout)), rotation).transform();
    };
    seat.leftHandTarget = seat.leftHandReverseTarget = grip("Left hand", -1.f);
    seat.rightHandTarget = seat.rightHandReverseTarget = grip("Right hand", 1.f);
    return seat;
}

BikerAnimationTargets& AddPassengerSeat(BikePhysics& bike, const BikeLayout& layout, BikerAnimationTargets& rider) {
    BikerAnimationTargets& seat = AddSlot(bike, "Passenger seat");
    seat.isFriend = true;
    // The passenger refers to the rider's targets, so the rider's seat has to be built first.
    seat.mainConfigs = rider;
    seat.customAnimConfigs = Tuning(0.04f, 0.08f);
    seat.isUpdateLegRevese = false;

    const Vec3 hips = layout.passengerSeat;
    // The passenger sits more upright on a sporty bike and a little more bent on an upright one: a
    // torso lean of 40 degrees gives 32, one of 10 gives 11. There are no grips to reach, so
    // `Reaching` is not needed.
    const float lean = layout.torsoLean * 0.7f + 4.f;
    const SeatBuilder build{seat};
    build.Postures({hips, lean - 5.f}, {hips, lean}, {hips, lean + 14.f}, {hips + Vec3{0.f, 0.07f, 0.f}, lean + 8.f});
    build.FeetOnPegs(layout.passengerPeg);
    build.Hints(hips + Vec3{0.62f, 0.f, 0.6f}, hips + Vec3{0.7f, 0.1f, 0.f});
    // Has to follow `FeetOnPegs`, which makes the targets copied here. The passenger's feet thus
    // stay on the pegs in reverse too.
    seat.leftlegReverseTarget = seat.leftlegInMotionTarget;
    seat.rightlegReverseTarget = seat.rightlegInMotionTarget;
    return seat;
}

}  // namespace

// Poses the bones directly, once, with no animation targets and no `BikePhysics`. Back and head
// come first, because the arms and legs are then solved from where the shoulders and hips have
// ended up.
void AddStillRider(SceneObject& parent, const BikeLayout& layout, std::string_view characterId) {
    using enum HumanBone;
    SceneObject& root = parent.AddChild("Rider");
    Animator& skeleton = BuildHumanoidSkeleton(root);
    DressRider(skeleton, characterId);

    const Posture posture = Reaching(layout, {0.f, 0.1f, 0.04f}, 8.f);
    skeleton.GetBone(Hips)->SetLocalPose(posture.hips, Pitch(posture.lean * HipShare));
    // Local rotations add up along the back: the hips have taken 0.45 of the lean, so the spine
    // adds the other 0.55. A lean of 20 degrees is 9 and then 11.
    skeleton.GetBone(Spine)->setLocalRotation(Pitch(posture.lean * (1.f - HipShare)));
    skeleton.GetBone(Chest)->setLocalRotation(Pitch(ChestCurl));
    // Turns the head back up, so that the rider looks ahead: at a lean of 20 degrees, 14 of the 28
    // gathered below it are taken off.
    skeleton.GetBone(Head)->setLocalRotation(Pitch(-posture.lean * 0.7f));

    const auto reach = [&](HumanBone tip, Vec3 position, Quat rotation, Vec3 hint, Vec3 bend) {
        auto& limb = root.AddComponent<TwoBoneConstraint>();
        limb.constrained = skeleton.GetBone(tip);
        limb.sources = {{root.AddChild("Target", position, rotation).transform()}};
        limb.hint = root.AddChild("Hint", hint).transform();
        limb.bendDirection = bend;
        // Solves the limb at once and at full weight, so the pose is there as soon as the function
        // returns.
        limb.Apply(1.f);
    };
    for (const float side : {-1.f, 1.f}) {
        reach(side < 0.f ? LeftHand : RightHand, Wrist(side, layout), GripRotation(side),
              OnSide(side, layout.seat + ElbowHint), Axis::Back);
        reach(side < 0.f ? LeftFoot : RightFoot, OnSide(side, layout.peg) - soleArch, Quat{},
              OnSide(side, layout.seat + KneeHint), Axis::Forward);
    }
}

CharacterSpots AddSeats(BikePhysics& bike, const BikeLayout& layout) {
    BikerAnimationTargets& rider = AddRiderSeat(bike, layout);
    BikerAnimationTargets& passenger = AddPassengerSeat(bike, layout, rider);
    // The bike itself refers only to the rider's targets; the passenger's are reached through the
    // returned spot.
    bike.bikeReferences.BikerAnimationTargets = rider;
    return {rider.object().AddChild("Character").transform(),
            passenger.object().AddChild("Character Friend").transform()};
}

}  // namespace Content
