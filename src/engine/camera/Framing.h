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
    /// Given the subject's box, what a centred view takes in with it where it can, as the last shot of a replay takes
    /// in what lies scattered round its hero; left out where the two do not fit or cannot be seen together.
    std::function<Bounds(const Bounds&)> surroundings;
    /// When set, the degrees down at which a centred view looks at its subject, on the heading it was aimed at: a view
    /// aimed at something else, from wherever a wall left the camera, may look far too steeply.
    std::optional<float> pitch;
    float fill = 0.9f;          ///< share of the free rectangle's width or height
    float margin = 0.06f;       ///< share of the free rectangle kept clear on each side, when not centring
    float settleTime = 0.35f;   ///< seconds of real time in which a change of shift shrinks to about a third
    float followTime = 0.08f;   ///< the same, while the subject stays in the same free part
    float largestShift = 25.f;  ///< metres of shift beyond which the camera does not chase its subject
    /// Share of the movement that the free part the subject is framed in counts, when not centring: at less than 1, a
    /// subject that moves, such as a rider getting up, does not send the view to and fro between two parts that ask
    /// about the same.
    float keptPartShare = 1.f;

    /// Moves this frame's view, and turns a centred one to see past an obstacle. `snap` is set when the camera was not
    /// in use just before.
    void Adjust(CameraView& view, unsigned obstacleLayers, bool snap);

private:
    /// A shift of the view, in world space, that shows the subject within a free part of the screen, in pixels.
    struct Placement {
        Vec3 shift;
        std::optional<Rect> free;  ///< empty when nothing is in the way
    };

    /// The best place from which `box` fits and `seen` is in clear sight, if there is one.
    std::optional<Placement> Wanted(const CameraView& view, const Bounds& box, const Bounds& seen,
                                    std::span<const Rect> freeParts, unsigned obstacleLayers) const;
    /// The same for the subject with its surroundings, `wide`, and else for the subject alone; the subject is what
    /// must be in clear sight.
    std::optional<Placement> WantedWith(const CameraView& view, const Bounds& box, const Bounds& wide,
                                        std::span<const Rect> freeParts, unsigned obstacleLayers) const;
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
