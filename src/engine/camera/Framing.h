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
///
/// The subject is placed by the first of these that finds a clear place, a place from which it is in clear sight:
///  1. the subject with its surroundings, clear of `covers` and `companions`;
///  2. the same, clear of `covers` alone;
///  3. the subject alone, clear of `covers` and `companions`;
///  4. the subject alone, clear of `covers` alone.
/// The surroundings are those of a centred view, and companions count only where some are not also covers. A view that
/// only keeps its subject in sight tries these from where it was aimed; a centred one tries all four from each of a
/// few angles in turn, looking down over an obstacle or round from another side, never further down than straight.
/// Where nothing is clear, the view eases back to where it was aimed.
class Framing : public Component {
public:
    /// How a centred view frames its subject.
    struct Centring {
        float fill = 0.9f;  ///< share of the free rectangle's width or height that the subject spans
        /// Given the subject's box, what the view takes in with it where it can, as the last shot of a replay takes in
        /// what lies scattered round its hero; left out where the two do not fit or cannot be seen together.
        std::function<Bounds(const Bounds&)> surroundings;
        /// When set, the degrees down at which the view looks at its subject, on the heading it was aimed at: a view
        /// aimed at something else, from wherever a wall left the camera, may look far too steeply.
        std::optional<float> pitch;
    };

    std::function<Bounds()> subject;       ///< in world space; while it is empty the view is left alone
    unsigned covers = ScreenCover::Every;  ///< what the subject is kept clear of
    /// What the subject is also kept clear of, where it can be, once one of `covers` moves the view anyway.
    unsigned companions = 0;
    /// When set, the whole view is carried onto the subject's middle, as if the camera had been aimed at it, and the
    /// subject takes the largest free part; else the view moves as little as keeps the subject in a free part.
    std::optional<Centring> centring;
    float margin = 0.06f;  ///< share of the free rectangle kept clear on each side, when not centring
    /// Share of the movement that the free part the subject is framed in counts, when not centring: at less than 1, a
    /// subject that moves, such as a rider getting up, does not send the view to and fro between two parts that ask
    /// about the same.
    float keptPartShare = 1.f;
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

    /// The first place in the order above, from this turn of the view, if any is clear; `wide` is the subject with
    /// its surroundings.
    std::optional<Placement> Placed(const CameraView& view, const Bounds& box, const Bounds& wide,
                                    std::span<const Rect> freeParts, unsigned obstacleLayers) const;
    /// The best place from which `shown` fits in one of `freeParts` and `seen` is in clear sight, if there is one.
    std::optional<Placement> Best(const CameraView& view, const Bounds& shown, const Bounds& seen,
                                  std::span<const Rect> freeParts, unsigned obstacleLayers) const;
    static bool IsBlocked(const Bounds& box, Vec3 place, unsigned obstacleLayers);
    /// The share of the way to the wanted view that this frame goes.
    float Share(const Placement& wanted, std::span<const Rect> freeParts, bool snap) const;

    Vec3 shift;
    Vec2 turn;                     ///< degrees round the vertical and down from the view as aimed
    std::optional<Rect> framedIn;  ///< the free part that the subject was last framed in
};

}  // namespace Engine
