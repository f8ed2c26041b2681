#pragma once

#include <functional>
#include <optional>
#include <span>

#include "engine/camera/CameraView.h"
#include "engine/scene/Component.h"
#include "engine/ui/ScreenCover.h"

namespace Engine {

/// How far a camera must move, in its own axes, so that every point lies inside `free`, a rectangle given in shares
/// of the picture from its lower left corner: sideways and up as little as it can, and back only when the points do
/// not fit. `points` are in the camera's axes, from the camera; `aspect` is width over height.
Vec3 ShiftToFit(std::span<const Vec3> points, float fieldOfView, float aspect, Rect free);

/// The box round the meshes shown at and below `root`, in world space; empty when none is.
Bounds ShownMeshBounds(const SceneObject& root);

/// Moves the virtual camera on the same object, after it has aimed, so that its subject is seen in the part of the
/// screen that the interface leaves free, whatever the shape of the screen.
class Framing : public Component {
public:
    std::function<Bounds()> subject;       ///< in world space; while it is empty the view is left alone
    unsigned covers = ScreenCover::Every;  ///< what the subject is kept clear of
    /// What the subject is also kept clear of, where it can be, once one of `covers` moves the view anyway.
    unsigned companions = 0;
    /// Carries the whole view onto the subject's middle, as if the camera had been aimed at it, at the distance at
    /// which the subject spans `fill` of the free rectangle.
    bool centers = false;
    float fill = 0.9f;          ///< share of the free rectangle's width or height
    float margin = 0.06f;       ///< share of the free rectangle kept clear on each side, when not centring
    float settleTime = 0.35f;   ///< seconds of real time in which a change of shift shrinks to about a third
    float followTime = 0.08f;   ///< the same, while the subject stays in the same free part
    float largestShift = 25.f;  ///< metres of shift beyond which the camera does not chase its subject

    /// Moves this frame's view, and turns a centred one to see past an obstacle. `snap` is set when the camera was not
    /// in use just before.
    void Adjust(CameraView& view, unsigned obstacleLayers, bool snap);

private:
    /// A shift of the view, in world space, that shows the subject within a free part of the screen, in pixels.
    struct Placement {
        Vec3 shift;
        std::optional<Rect> free;  ///< empty when nothing is in the way
    };

    /// The best clear place, if there is one.
    std::optional<Placement> Wanted(const CameraView& view, const Bounds& box, std::span<const Rect> freeParts,
                                    unsigned obstacleLayers) const;
    std::optional<Placement> Best(const CameraView& view, const Bounds& box, std::span<const Vec3> corners,
                                  Vec3 carried, std::span<const Rect> freeParts, unsigned obstacleLayers) const;
    static bool IsBlocked(const Bounds& box, Vec3 place, unsigned obstacleLayers);
    /// The share of the way to the wanted view that this frame goes.
    float Share(const std::optional<Rect>& free, bool snap) const;

    Vec3 shift;
    Vec2 turn;                     ///< degrees round the vertical and down from the view as aimed
    std::optional<Rect> framedIn;  ///< the free part that the subject was last framed in
};

}  // namespace Engine
