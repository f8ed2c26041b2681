#include "bike/camera/CameraController.h"
#include "bike/crash/BikeDummyVFX.h"
#include "bike/crash/RagdollActivator.h"
#include "content/bikes/dressing/Parts.h"
#include "core/Layers.h"
#include "data/DataManager.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Framing.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/physics/Physics.h"
#include "gameplay/props/CrashTarget.h"

namespace Content {
namespace {

using Mode = CameraController::CameraMode;

/// How a chase camera frames the bike. Lengths are metres.
struct Chase {
    Mode mode;
    FreeLookCamera::Ring ring;  ///< at rest, from the follow point
    Vec3 aim;                   ///< in the bike's axes
    OrbitHeading heading;
    float turnLag;  ///< seconds; it lets the player see the bike's flank in a corner
};

constexpr float FollowHeight = 0.7f;  ///< metres; low, so that the same ring looks down on a thrown rider
/// Seconds in which a lag across, up and along the bike shrinks to about a third.
constexpr Vec3 ChaseLag{0.1f, 0.09f, 0.008f};
constexpr Chase CloseChase{Mode::TPS1, {1.75f, 4.75f}, {0.f, 1.52f, 1.f}, OrbitHeading::TargetForward, 0.2f};
constexpr Chase WideChase{Mode::TPS2, {2.6f, 6.4f}, {0.f, 1.8f, 1.5f}, OrbitHeading::Velocity, 0.28f};
constexpr FreeLookCamera::Ring CrashRing{2.1f, 5.8f};
constexpr Vec3 CinematicPoint{2.3f, 0.85f, 2.7f};
constexpr float CinematicAimHeight = 0.85f;  ///< metres
/// Metres the start's aim leads the bike by, so that the bike stands to one side and the countdown over the road
/// ahead of it rather than over the rider.
constexpr float CinematicLead = 0.95f;
constexpr float CornerClearance = 0.3f;  ///< metres of free space round the camera at the end of a run
constexpr float WreckReach = 10.f;       ///< metres from a thrown rider within which the wreck is framed with him
// A part that a wreck sheds, such as a wheel, is framed with it while it lies by it: the player sees it come off, where
// the smaller bits pass as debris, and one that rolls away is left to go.
constexpr float LargeLoosePart = 0.5f;  ///< metres across at least
constexpr float LoosePartReach = 2.f;   ///< metres from the wreck

// The last shot of a run round a thrown rider, looked down on as a replay would. What he knocked over is taken in ring
// by ring outward from him.
constexpr float ThrownRiderPitch = 18.f;  ///< degrees
constexpr float RiderRoom = 2.8f;         ///< metres across the ground that it takes in at least
constexpr float ShotSpan = 5.5f;          ///< metres across the ground that it takes in at most
constexpr float TargetReach = 6.f;        ///< metres
constexpr float TargetRing = 1.f;         ///< metres
/// Metres across the ground from his feet to his head beyond which a thrown rider lies stretched out, rather than
/// curled up or sitting.
constexpr float StretchedOut = 0.7f;

// The swing from the cinematic point to behind the bike, which ends with the countdown.
constexpr float SwingDelay = 1.3f;   ///< seconds
constexpr float SwingTime = 2.2f;    ///< seconds
constexpr float SwingAngle = 130.f;  ///< degrees
/// Share of the swing at which a race's start takes it up: behind the rider's shoulder, where the rivals on the grid
/// ahead of him are in the picture from the first count.
constexpr float GridSwingStart = 0.9f;

template <class T>
T& AddRow(CameraController& controller, Mode mode, Vec3 restingPlace) {
    SceneObject& object = controller.object().AddChild(EnumName(mode), restingPlace);
    object.SetActive(false);
    T& camera = object.AddComponent<T>();
    CameraController::CameraData& row = controller.cameraDatas.emplace_back();
    row.mode = mode;
    row.virtualCamera = camera;
    return camera;
}

void AddChase(CameraController& controller, SceneObject& rotator, const Chase& chase) {
    const auto [height, radius] = chase.ring;
    auto& camera = AddRow<FreeLookCamera>(controller, chase.mode, {0.f, FollowHeight + height, -radius});
    camera.follow = rotator.AddChild(EnumName(chase.mode) + "Follow", {0.f, FollowHeight, 0.f}).transform();
    camera.lookAt = rotator.AddChild(EnumName(chase.mode) + "Aim", chase.aim).transform();
    camera.obstacleLayers = Layers::drivable;
    camera.lens.nearClip = 0.2f;
    camera.bottom = {-0.15f, radius * 0.9f};
    camera.middle = chase.ring;
    camera.top = {height + radius * 0.9f, radius * 0.7f};
    camera.heading = chase.heading;
    camera.xAxis.recenters = camera.yAxis.recenters = true;
    camera.xAxis.recenterTime = 0.35f;
    // Little lag along the bike: the field of view already pushes it away at speed. A thrown rider's facing says
    // nothing of where to look from, so in a crash the heading stays where the crash found it: once the rider and the
    // wreck lie still, so does the view, and a popup beside them frames them in the same part for as long as it is up.
    camera.damping = {
        .position = ChaseLag, .maxLag = 0.9f, .heading = chase.turnLag, .tilt = 0.3f, .looseHeading = Infinity};
    camera.object().AddComponent<CameraOffset>();
    // The ride's own buttons are part of its view; a card or a popup over the rider is not, and once one moves the view
    // the rider is moved clear of the buttons, the dial and the banner too.
    auto& framing = camera.object().AddComponent<Framing>();
    framing.covers = ScreenCover::Dialog;
    framing.companions = ScreenCover::Controls | ScreenCover::Advert;
    // The side of a popup that the rider is first framed on is kept while a clear place there shows him: a rider who
    // slides or gets up, or a wreck that settles, would otherwise send the view to and fro between its two sides.
    framing.keptPartShare = 0.f;
    controller.cameraDatas.back().winLoseOffset = {0.9f, 0.f, -0.6f};
}

/// From just ahead of the rider's collarbones, so that the bars and both gloves are in the picture.
void AddFirstPerson(CameraController& controller, SceneObject& lean, const BikeLayout& layout) {
    const Vec3 eye{0.f, layout.grip.y + 0.36f, layout.grip.z - 0.36f};
    auto& camera = AddRow<VirtualCamera>(controller, Mode::FPS, eye);
    camera.follow = camera.lookAt = lean.AddChild("FPSFollow", eye).transform();
    camera.aim.trackedObjectOffset = {0.f, -2.4f, 10.f};

    controller.FPSLeanCurve = Curve::Linear({{0.f, 0.f}, {1.f, 1.f}});
    controller.FPSFollowerAngleOffset = 16.f;
    controller.FPSFollowLeanOffset = {-0.05f, -0.02f, 0.f};
    controller.FPSAimOffset = {-1.2f, 0.f, 0.f};
    controller.wheelieFollowOffset = {0.f, 0.06f, 0.16f};
    controller.wheelieAimOffset = {0.f, -11.f, -2.f};
    controller.centerFOV = 76.f;
    controller.leanMaxFOV = 80.f;
    controller.centerNearClipPlane = controller.leanMaxFOVNearClipPlane = 0.12f;
}

/// `t` runs from 0, at the cinematic point, to 1, near where the chase camera will take over.
void PoseSwing(VirtualCamera& camera, const Transform& bike, float t) {
    const Vec3 round = Euler(0.f, SwingAngle * t, 0.f) * CinematicPoint * Lerp(1.f, 1.5f, t);
    camera.body.followOffset = bike.TransformDirection(round + Axis::Up * t - CinematicPoint);
    camera.aim.trackedObjectOffset.x = CinematicLead * (1.f - t);
    camera.aim.trackedObjectOffset.y = CinematicAimHeight + 0.65f * t;
}

/// The corner of the bike, front ones first, from which the end of a run is seen; a wall or a parked car by the
/// usual one would otherwise push the camera into the rider.
Vec3 RoomiestCorner(const Transform& bike, LayerMask obstacles) {
    const Vec3 centre = bike.TransformPoint(Axis::Up * CinematicAimHeight);
    const Vec3 corners[] = {CinematicPoint,
                            {-CinematicPoint.x, CinematicPoint.y, CinematicPoint.z},
                            {CinematicPoint.x, CinematicPoint.y, -CinematicPoint.z},
                            {-CinematicPoint.x, CinematicPoint.y, -CinematicPoint.z}};
    Vec3 best = CinematicPoint;
    float bestRoom = -1.f;
    for (const Vec3& corner : corners) {
        const Vec3 away = bike.TransformPoint(corner) - centre;
        const float reach = Length(away);
        const auto hit = Physics::SphereCast(centre, CornerClearance, away / reach, reach, obstacles);
        const float room = hit ? hit->distance / reach : 1.f;
        if (room >= 1.f) return corner;
        if (room > bestRoom) std::tie(best, bestRoom) = std::tuple(corner, room);
    }
    return best;
}

void PoseAtCorner(VirtualCamera& camera, const Transform& bike, Vec3 corner) {
    camera.body.followOffset = bike.TransformDirection(corner - CinematicPoint);
    camera.aim.trackedObjectOffset.x = 0.f;
    camera.aim.trackedObjectOffset.y = CinematicAimHeight;
}

/// The way across the ground from a thrown rider's feet to his head, where he lies stretched out.
std::optional<Vec3> LyingAlong(const SceneObject& rider) {
    const Ref<Animator> body = rider.GetComponent<Animator>();
    if (!body) return std::nullopt;
    const Ref<Transform> head = body->GetBone(HumanBone::Head);
    const Ref<Transform> left = body->GetBone(HumanBone::LeftFoot), right = body->GetBone(HumanBone::RightFoot);
    if (!head || !left || !right) return std::nullopt;
    const Vec3 along = Flat(head->position() - (left->position() + right->position()) * 0.5f);
    if (Length(along) < StretchedOut) return std::nullopt;
    return Normalized(along);
}

/// The usual view would have a wreck below the picture's edge. A rider lying stretched out is seen from his side,
/// the one nearer that view: end on, he would be drawn as a heap however near the camera came.
void PoseOverWreck(VirtualCamera& camera, const SceneObject* rider) {
    camera.aim.trackedObjectOffset.x = 0.f;
    camera.aim.trackedObjectOffset.y = 0.45f;
    const Vec3 ahead = Flat(camera.follow->forward());
    camera.body.followOffset = Axis::Up * 0.6f - ahead * 3.2f;
    const auto along = rider ? LyingAlong(*rider) : std::nullopt;
    if (!along) return;
    // The same view, turned round the point that it looks at.
    const Vec3 side = Cross(Axis::Up, *along);
    const Vec3 looksAt = camera.lookAt->TransformDirection(camera.aim.trackedObjectOffset);
    const Quat round = FromToRotation(ahead, Dot(side, ahead) >= 0.f ? side : -side);
    camera.body.followOffset = looksAt + round * (camera.body.followOffset - looksAt);
}

Bounds ThrownRiderShot(const Bounds& subject, const Bounds& wreck);

/// The bike alone; a thrown rider with his wreck and what he knocked over, looked down on as a replay would.
Framing::Centring EndOfRunShot(Ref<BikePhysics> bike) {
    if (!bike || !bike->InCrash()) return {};
    const Ref<RagdollActivator> crash = bike->GetComponent<RagdollActivator>();
    return {.surroundings =
                [crash](const Bounds& subject) {
                    const bool hasWreck = crash && crash->bikeRagdollInstance;
                    return ThrownRiderShot(subject, hasWreck ? ShownMeshBounds(*crash->bikeRagdollInstance) : Bounds{});
                },
            .pitch = ThrownRiderPitch};
}

bool IsRace() {
    const auto level = Game::DataManager::StageDatas ? Game::DataManager::StageDatas->currentLevel() : nullptr;
    return level && level->mode == Game::GameMode::Racing;
}

/// At the start it swings round, so that the player has seen the road ahead by "GO!"; at a race's, the grid too.
void DirectCinematic(VirtualCamera& camera, Ref<BikePhysics> bike, GameState state) {
    const float from = IsRace() ? GridSwingStart : 0.f;
    const auto swing = [&camera, bike, from](float t) {
        if (bike) PoseSwing(camera, *bike->bikeReferences.Rotator, Lerp(from, 1.f, t));
    };
    Tween::KillByTarget(camera);
    const bool isEnding = state >= GameState::WaitGameOver && state <= GameState::Complete;
    // At the end the bike, or the thrown rider, is the picture; at the start the road ahead is part of it.
    camera.GetComponent<Framing>()->centring = isEnding ? std::optional(EndOfRunShot(bike)) : std::nullopt;
    if (state == GameState::Play) {
        // Not at once: the blend to the chase camera still shows this one.
        Tween::Call(camera, SwingTime, [swing] { swing(0.f); });
    } else if (state == GameState::Ready) {
        swing(0.f);
        Tween::Progress(camera, SwingTime, swing).SetDelay(SwingDelay).SetEase(Ease::InOutSine);
    } else {
        if (bike && bike->InCrash()) {
            const Ref<RagdollActivator> crash = bike->GetComponent<RagdollActivator>();
            const Ref<SceneObject> rider = crash ? crash->characterRagdollInstance() : nullptr;
            PoseOverWreck(camera, rider.get());
        } else if (bike && isEnding) {
            const Transform& rotator = *bike->bikeReferences.Rotator;
            PoseAtCorner(camera, rotator, RoomiestCorner(rotator, camera.obstacleLayers));
        } else {
            swing(0.f);
        }
    }
}

/// A low three-quarter view from ahead, for the start and the end of a run.
void AddCinematic(CameraController& controller, SceneObject& rotator) {
    SceneObject& point = rotator.AddChild("CinematicFollow", CinematicPoint, LookRotation(-CinematicPoint));
    controller.CinematicFollow = point.transform();
    auto& camera = AddRow<VirtualCamera>(controller, Mode::Cinematic, CinematicPoint);
    camera.follow = camera.lookAt = point.transform();
    camera.body.binding = BindingMode::WorldSpace;
    camera.body.damping = {.position = Vec3{0.08f}, .maxLag = 0.6f};
    camera.aim.trackedObjectOffset = {0.f, CinematicAimHeight, Length(CinematicPoint) - 0.2f};
    camera.obstacleLayers = Layers::drivable | Layers::Mask(Layers::Traffic, Layers::Prop);
    camera.lens = {46.f, 0.2f};
    camera.object().AddComponent<Framing>();
    GameStateManager::OnGameStateChanged.Subscribe(
        camera, [&camera, bike = controller.bikeController](GameState state, GameState, Payload) {
            DirectCinematic(camera, bike, state);
        });
}

/// The wreck with the large parts that it has shed and that lie by it.
Bounds WreckWithLooseParts(const SceneObject& wreck) {
    Bounds shown = ShownMeshBounds(wreck);
    const Ref<DetachController> parts = wreck.GetComponent<DetachController>();
    if (!parts || shown.empty()) return shown;
    const Bounds body = shown;
    for (const Ref<Collider>& part : parts->detachItems) {
        // Those still on it are in its own box.
        if (!part || part->transform().IsChildOf(wreck.transform())) continue;
        const Bounds loose = ShownMeshBounds(part->object());
        const Vec3 size = loose.size();
        if (!loose.empty() && std::max({size.x, size.y, size.z}) >= LargeLoosePart &&
            Distance(body.ClosestPoint(loose.center()), loose.center()) < LoosePartReach)
            shown.Add(loose);
    }
    return shown;
}

/// The bike with its riders; in a crash, the thrown rider, and the wreck with him when it lies near and `withWreck`
/// is set. The wreck alone where there is no rider to show.
Bounds Subject(const BikePhysics& bike, const RagdollActivator& crash, bool withWreck) {
    if (!bike.InCrash()) return ShownMeshBounds(bike.object());
    const Ref<SceneObject> rider = crash.characterRagdollInstance();
    Bounds shown = rider ? ShownMeshBounds(*rider) : Bounds{};
    if (!crash.bikeRagdollInstance || (!withWreck && !shown.empty())) return shown;
    const Bounds wreck = WreckWithLooseParts(*crash.bikeRagdollInstance);
    if (shown.empty() || (!wreck.empty() && Distance(wreck.center(), shown.center()) < WreckReach)) shown.Add(wreck);
    return shown;
}

/// The last shot of a run round a thrown rider: room enough round him that he does not fill the picture, his wreck, and
/// what he knocked over within reach, ring by ring outward from him, as far as a close shot takes in.
Bounds ThrownRiderShot(const Bounds& subject, const Bounds& wreck) {
    // Across the ground, as wide as a close shot, or as the subject and a ring round it where the wreck lies further.
    const Vec2 widest = glm::max(Vec2{ShotSpan}, Vec2{subject.size().x, subject.size().z} + TargetRing);
    Bounds shot = subject;
    const Vec3 room = Vec3{RiderRoom, 0.f, RiderRoom} * 0.5f;
    shot.Add(subject.center() - room);
    shot.Add(subject.center() + room);
    const auto takeIn = [&shot, widest](const Bounds& more) {
        Bounds with = shot;
        with.Add(more);
        if (with.size().x <= widest.x && with.size().z <= widest.y) shot = with;
    };
    if (!wreck.empty()) takeIn(wreck);

    // A ring a metre wide at a time, outward from him, and within a ring in the order the targets were enabled: so not
    // strictly the nearest first.
    const std::vector<Ref<CrashTarget>> knocked = CrashTarget::Knocked();
    for (float reach = TargetRing; reach <= TargetReach; reach += TargetRing) {
        for (const Ref<CrashTarget>& target : knocked) {
            const Vec3 place = target->transform().position();
            const float away = Distance(subject.ClosestPoint(place), place);
            if (away < reach && away >= reach - TargetRing) takeIn(ShownMeshBounds(target->object()));
        }
    }
    return shot;
}

}  // namespace

CameraController& AddCameras(BikePhysics& bike, const BikeLayout& layout) {
    SceneObject& rotator = bike.bikeReferences.Rotator->object();
    SceneObject& rig = bike.object().AddChild("Camera");
    rig.SetActive(false);
    auto& controller = rig.AddComponent<CameraController>();
    controller.bikeController = bike;
    controller.orbitTarget = rotator.AddChild("OrbitTarget", {0.f, FollowHeight, 0.f}).transform();
    controller.minFOV = 56.f;
    controller.maxFOV = 67.f;
    controller.FOV_smoother = 4.f;

    AddChase(controller, rotator, CloseChase);
    AddChase(controller, rotator, WideChase);
    AddFirstPerson(controller, bike.bikeReferences.LeanTransform->object(), layout);
    AddCinematic(controller, rotator);
    return controller;
}

void StandBackInCrash(RagdollActivator& crash) {
    FreeLookCamera& camera = *crash.cameraController->GetComponentInChildren<FreeLookCamera>(Search::IncludeInactive);
    crash.onRagdollActivated.Subscribe(camera, [&camera] {
        Tween::Progress(camera, 0.7f, [&camera](float t) {
            camera.middle = {Lerp(CloseChase.ring.height, CrashRing.height, t),
                             Lerp(CloseChase.ring.radius, CrashRing.radius, t)};
        });
    });
    crash.onBikeReEnabled.Subscribe(camera, [&camera] {
        Tween::KillByTarget(camera);
        camera.middle = CloseChase.ring;
    });

    const Ref<BikePhysics> bike = crash.bikeController;
    const Ref<RagdollActivator> thrown = crash;
    for (const CameraController::CameraData& row : crash.cameraController->cameraDatas)
        if (const auto framing = row.virtualCamera->GetComponent<Framing>()) {
            // A centred shot is of the thrown rider; his wreck is of its surroundings, taken in where it leaves him
            // large enough.
            framing->subject = [bike, thrown, framing] {
                return bike && thrown && framing ? Subject(*bike, *thrown, !framing->centring) : Bounds{};
            };
            // Lying across his box, he is drawn by his limbs, not by the box.
            framing->outline = [bike, thrown] {
                const Ref<SceneObject> rider =
                    bike && thrown && bike->InCrash() ? thrown->characterRagdollInstance() : nullptr;
                return rider ? ShownMeshCorners(*rider) : std::vector<Vec3>{};
            };
        }
}

}  // namespace Content
