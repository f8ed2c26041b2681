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
/// The corners of the box round each mesh shown at and below `root`, in world space: an outline that keeps close to a
/// body of many parts, such as a rider lying across the box that holds him.
std::vector<Vec3> ShownMeshCorners(const SceneObject& root);

/// Moves the virtual camera on the same object, after it has aimed, so that its subject is seen in the part of the
/// screen that the interface leaves free, whatever the shape of the screen.
///
/// The subject is placed by the first of these that finds a clear place, a place from which it is in clear sight and,
/// for a centred view, before which nothing but the ground stands close across the picture:
///  1. the subject with its surroundings, clear of `covers` and `companions`;
///  2. the same, clear of `covers` alone;
///  3. the subject alone, clear of `covers` and `companions`;
///  4. the subject alone, clear of `covers` alone.
/// The surroundings are those of a centred view, taken in only as far as leaves the subject at least
/// `leastSubjectShare` of the free part, and companions count only where some are not also covers. A view that
/// only keeps its subject in sight tries these from where it was aimed; a centred one tries all four from each of a
/// few angles in turn, looking further down over an obstacle or round from another side, but never past straight
/// down. One that only keeps its subject in sight, where stepping back to fit it would put the camera in a wall,
/// widens its lens a little at a time instead, in the same free part. Where nothing is clear, the view eases back to
/// where it was aimed. It jumps to a new place at once where the part that the subject was last framed in, the whole
/// screen where it was framed nowhere, no longer lies in a free part, and otherwise eases there; while the subject
/// keeps to the same free part, never so slowly that it leaves it.
///
/// Either kind keeps to the free parts across the middle of the screen's height, and takes a strip along its top or
/// bottom only where there is no such part, since a strip draws its subject small. A centred view takes the largest
/// of them; but one with a pitch that frames its subject alone sees it at that pitch in whichever part it takes,
/// looking further down at a strip above the middle and less at one below, and takes the part, strips and all, in which
/// it shows largest, keeping to the one it is framed in unless another shows it clearly larger: a rider lying across
/// the narrow column between two panels shows larger in the wide strip under one of them. Such a view weighs its
/// subject alone in a strip against it with its surroundings across the middle the same way, and takes the strip where
/// the subject shows larger there: beside a card in the middle of a squarish screen, a rider with the room round him in
/// the narrow column shows smaller than alone in the strip under the card. Its pitch is for a view aimed at something
/// else, from wherever a wall left the camera, that would look far too steeply; its surroundings are what the last shot
/// of a replay takes in round its hero, left out where the two do not fit or cannot be seen together. One that only
/// keeps its subject in sight takes the part that asks the least movement, counting the one it is framed in at
/// `keptPartShare`, so that a moving subject, such as a rider getting up, does not send the view to and fro between two
/// parts that ask about the same.
class Framing : public Component {
public:
    /// How a view that is carried onto its subject's middle frames it.
    struct Centring {
        float fill = 0.9f;  ///< share of the free part's width or height that the subject spans
        /// Share of the free part's width or height that the subject spans at least with its surroundings; those that
        /// would leave it smaller are taken in only as far as keeps it this large.
        float leastSubjectShare = 0.65f;
        std::function<Bounds(const Bounds&)> surroundings;  ///< world space; taken in with the subject where they fit
        std::optional<float> pitch;  ///< degrees down, on the heading as aimed; when empty, as aimed
    };

    std::function<Bounds()> subject;  ///< world space; while it is empty the view is left alone
    /// World space: points within the subject's box that its shape lies within, where that is much less than the box.
    /// A centred view fits its subject alone by them, and by them measures how large it keeps the subject with its
    /// surroundings, so that a rider lying aslant across his box is not drawn as small as the box would have him.
    std::function<std::vector<Vec3>()> outline;
    unsigned covers = ScreenCover::Every;  ///< kinds of cover that the subject is kept clear of
    unsigned companions = 0;  ///< kinds also kept clear of, where they can be, once one of `covers` moves the view
    std::optional<Centring> centring;  ///< when empty, the view moves as little as keeps the subject in a free part
    float margin = 0.06f;              ///< share of the free part kept clear on each side, when not centring
    float keptPartShare = 1.f;  ///< of the movement, that the part the subject is framed in counts, when not centring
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
        float widening = 0.f;      ///< degrees added to the lens's field of view
        float tilt = 0.f;          ///< degrees further down that a pitched view looks, at a part off the middle
    };

    /// The first place in the order above, from this turn of the view, if any is clear; `wide` is the subject with
    /// its surroundings.
    std::optional<Placement> Placed(const CameraView& view, const Bounds& box, const Bounds& wide,
                                    std::span<const Rect> freeParts, unsigned obstacleLayers) const;
    /// The best place from which `shown` fits in one of `freeParts`, `seen` is in clear sight and `box`, the subject,
    /// is as large as a centred view keeps it, if there is one.
    std::optional<Placement> Best(const CameraView& view, const Bounds& shown, const Bounds& seen, const Bounds& box,
                                  std::span<const Rect> freeParts, unsigned obstacleLayers) const;
    static bool IsBlocked(const Bounds& box, Vec3 place, unsigned obstacleLayers);
    /// The share of the way to the wanted view that this frame goes.
    float Share(const Placement& wanted, std::span<const Rect> freeParts, bool snap) const;

    Vec3 shift;
    Vec2 turn;                     ///< degrees round the vertical and down from the view as aimed
    float widening = 0.f;          ///< degrees added to the lens's field of view
    std::optional<Rect> framedIn;  ///< the free part that the subject was last framed in
    std::vector<Vec3> shape;       ///< this frame's outline of the subject, or its box's corners
};

}  // namespace Engine
