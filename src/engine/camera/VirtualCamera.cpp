#include "engine/camera/VirtualCamera.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/Framing.h"
#include "engine/camera/StateDrivenCamera.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

constexpr float Clearance = 0.2f;       ///< metres kept between the camera and an obstacle
constexpr float LeastShare = 0.25f;     ///< of its distance that the camera keeps, whatever is in the way
constexpr float BackOutTime = 0.4f;     ///< seconds; it dodges in at once
constexpr float RiseBelowShare = 0.5f;  ///< pulled in closer than this, the camera also rises
constexpr float RiseShare = 0.6f;       ///< of its full distance that it rises by when pulled in all the way

}  // namespace

const CameraView& VirtualCameraBase::View(float delta) {
    const int frame = Time::frameCount();
    if (viewFrame == frame) return view;
    const bool snap = viewFrame != frame - 1;
    view = Compute(delta, snap);
    viewFrame = frame;
    transform().SetPose(view.position, view.rotation);
    // After the object has been placed: a camera without a target would add the shift anew in every frame.
    if (const auto shift = GetComponent<CameraOffset>()) view.position += view.rotation * shift->offset;
    if (const auto framing = GetComponent<Framing>()) framing->Adjust(view, obstacleLayers, snap);
    return view;
}

CameraView VirtualCameraBase::Aim(Vec3 position, Vec3 point, Vec3 up, float delta, bool snap) {
    const Vec3 away = position - point;
    const float distance = Length(away);
    float free = 1.f;
    if (obstacleLayers != 0 && distance > Clearance)
        if (const auto hit = Physics::SphereCast(point, Clearance, away / distance, distance, obstacleLayers))
            free = std::max(hit->distance / distance, LeastShare);
    clearShare = snap || free < clearShare ? free : Lerp(clearShare, free, DampingShare(BackOutTime, delta));
    Vec3 place = point + away * clearShare;
    if (clearShare < RiseBelowShare) {
        // Pulled in close, it rises and looks down past the target, rather than into the back of its head.
        float rise = (1.f - clearShare / RiseBelowShare) * distance * RiseShare;
        if (const auto hit = Physics::SphereCast(place, Clearance, up, rise, obstacleLayers)) rise = hit->distance;
        place += up * rise;
    }
    return {place, LookRotation(point - place, up), lens, Length(point - place)};
}

void VirtualCameraBase::OnEnable() {
    // The cameras of a rig are shown by the rig alone.
    const auto parent = object().parent();
    if (!parent || !parent->GetComponent<StateDrivenCamera>()) CameraBrain::Candidates().Add(*this);
}

void VirtualCameraBase::OnDisable() {
    CameraBrain::Candidates().Remove(*this);
}

CameraView VirtualCamera::Compute(float delta, bool snap) {
    Vec3 position = transform().position();
    Vec3 up = Axis::Up;
    if (follow) {
        tracker.Update(*follow, body.binding, body.damping, delta, snap);
        position = tracker.position() + tracker.rotation() * body.followOffset;
        up = tracker.rotation() * Axis::Up;
    }
    if (!lookAt) return {position, transform().rotation(), lens};
    return Aim(position, lookAt->position() + lookAt->TransformDirection(aim.trackedObjectOffset), up, delta, snap);
}

}  // namespace Engine
