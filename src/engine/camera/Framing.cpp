#include "engine/camera/Framing.h"

#include "engine/camera/TargetTracker.h"
#include "engine/host/App.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

constexpr float LeastDepth = 0.5f;   ///< metres in front of the camera that every point of the subject keeps
constexpr float Clearance = 0.2f;    ///< metres kept between the camera and an obstacle
constexpr float LeastHeight = 0.4f;  ///< metres above the bottom of the subject that the camera keeps
/// Degrees round and down from the authored view at which a centred camera looks for a clear place, in turn.
constexpr std::pair<float, float> Angles[] = {{0.f, 0.f},    {0.f, 20.f},   {0.f, 40.f},   {45.f, 20.f},
                                              {-45.f, 20.f}, {90.f, 20.f},  {-90.f, 20.f}, {180.f, 20.f},
                                              {45.f, 45.f},  {-45.f, 45.f}, {180.f, 45.f}};
/// Degrees down from the horizontal beyond which the search does not tilt a view: straight down a view has no heading,
/// and past it the picture is upside down.
constexpr float Steepest = 80.f;
/// Degrees by which a view that only keeps its subject in sight widens its lens, in turn, where stepping back to fit
/// its subject would put the camera in a wall.
constexpr float Widenings[] = {8.f, 16.f, 24.f};
constexpr float SmallestFree = 0.15f;  ///< share of the screen's width and height below which a free part is a gap
/// Share of its distance from the subject at which a centred view that takes the part where its subject shows largest
/// counts the part it is framed in: a subject still settling would otherwise swing it between two that show it alike.
constexpr float KeptPartNearness = 0.9f;
/// Metres in front of a centred camera within which nothing but the ground may stand: a post or a wall that close
/// would fill the picture, wherever in it the subject is seen.
constexpr float NearestSolid = 3.f;
/// Share of the way to its subject that a centred camera keeps clear in front of it, where that is less: what stands
/// further lies round the subject, in the shot.
constexpr float OwnRoom = 0.5f;
/// The least upward share of a surface's normal that makes it ground, which a camera may look down on however near.
constexpr float GroundSlope = 0.7f;
/// Shares of half the picture's width and of half its height at which a centred camera looks for something close in
/// front of it: a post in the middle of the picture and the corner of a wall at its side alike.
constexpr float Glances[] = {-0.7f, 0.f, 0.7f};

/// The part lies in no free part, give or take a pixel: a cover has come up over it, rather than gone from beside it.
bool IsCoveredOver(const Rect& part, std::span<const Rect> freeParts) {
    return std::ranges::none_of(freeParts,
                                [&](const Rect& free) { return free.Contains(part, ScreenCover::SameEdge); });
}

/// The lowest and highest offsets along one axis that keep every point within [low, high] of the picture, in the
/// tangent's units, once the camera has stepped `back` metres back.
std::pair<float, float> Window(std::span<const Vec3> points, int axis, float tangent, float low, float high,
                               float back) {
    float least = -Infinity, most = Infinity;
    for (const Vec3& point : points) {
        least = std::max(least, point[axis] - high * tangent * (point.z + back));
        most = std::min(most, point[axis] - low * tangent * (point.z + back));
    }
    return {least, most};
}

/// A free part of the screen, in shares of it from its lower left corner.
Rect InShares(const Rect& pixels, Vec2 screen) {
    return {pixels.min / screen, pixels.size / screen};
}

bool IsRoomy(const Rect& free) {
    return free.size.x >= SmallestFree && free.size.y >= SmallestFree;
}

/// A subject belongs in a part across the middle of the screen's height: fitted into a strip along its top or bottom
/// edge it is drawn small, so such a strip is taken only where the covers leave no part across the middle.
bool CrossesTheMiddle(const Rect& free) {
    return IsRoomy(free) && free.min.y < 0.5f && free.max().y > 0.5f;
}

/// The free parts along the screen's top or bottom edge, clear of its middle.
std::vector<Rect> StripsOf(std::span<const Rect> freeParts) {
    const Vec2 screen = glm::max(App::screenSize, Vec2{1.f});
    std::vector<Rect> strips;
    std::ranges::copy_if(freeParts, std::back_inserter(strips),
                         [screen](const Rect& pixels) { return !CrossesTheMiddle(InShares(pixels, screen)); });
    return strips;
}

/// The points in the camera's axes, from `from`.
std::vector<Vec3> Seen(std::span<const Vec3> points, Quat rotation, Vec3 from) {
    std::vector<Vec3> seen;
    seen.reserve(points.size());
    for (const Vec3& point : points) seen.push_back(Inverse(rotation) * (point - from));
    return seen;
}

/// The corners of the box in the camera's axes, from `from`.
std::vector<Vec3> CornersSeen(const Bounds& box, Quat rotation, Vec3 from) {
    return Seen(box.Corners(), rotation, from);
}

/// Calls `visit` with each mesh renderer shown at and below `root`.
template <class Visit>
void ForEachShownMesh(const SceneObject& root, Visit visit) {
    if (!root.activeInHierarchy()) return;
    const auto walk = [&visit](const SceneObject& object, auto& self) -> void {
        for (const Ref<MeshRenderer>& renderer : object.GetComponents<MeshRenderer>())
            if (renderer->enabled()) visit(*renderer);
        for (const Transform* child : object.transform().children())
            if (child->object().activeSelf()) self(child->object(), self);
    };
    walk(root, walk);
}

/// Where a point in the camera's axes, in front of it, lands on the picture: from -1 to 1 across it, for the tangents
/// of half the field of view across and up.
Vec2 Landing(Vec3 point, Vec2 tangent) {
    return Vec2{point.x / tangent.x, point.y / tangent.y} / point.z;
}

/// The larger of the shares of the free part's width and height that the points span, once the camera has moved by
/// `shift`; the points are in front of it.
float SpanIn(std::span<const Vec3> points, Vec3 shift, float fieldOfView, float aspect, const Rect& free) {
    const float tanY = std::tan(fieldOfView * 0.5f * DegToRad);
    const Vec2 tangent{tanY * aspect, tanY};
    Vec2 least{Infinity}, most{-Infinity};
    for (const Vec3& point : points) {
        const Vec2 landing = Landing(point - shift, tangent) * 0.5f;
        least = glm::min(least, landing);
        most = glm::max(most, landing);
    }
    const Vec2 spans = (most - least) / free.size;
    return std::max(spans.x, spans.y);
}

/// Whether every point is in front of the view and lands within `pixels`, give or take a pixel.
bool LiesWithin(std::span<const Vec3> points, const CameraView& view, const Rect& pixels) {
    const Vec2 screen = glm::max(App::screenSize, Vec2{1.f});
    const float tanY = std::tan(view.lens.fieldOfView * 0.5f * DegToRad);
    const Vec2 tangent{tanY * screen.x / screen.y, tanY};
    const Rect kept{pixels.min - ScreenCover::SameEdge, pixels.size + ScreenCover::SameEdge * 2.f};
    return std::ranges::all_of(Seen(points, view.rotation, view.position), [&](const Vec3& corner) {
        return corner.z > 0.f && kept.Contains((Landing(corner, tangent) * 0.5f + 0.5f) * screen);
    });
}

/// Whether anything but the ground stands close in front of the view, somewhere across its picture: within
/// `NearestSolid`, and within `OwnRoom` of the way to the subject.
bool IsSolidAhead(const CameraView& view, const Bounds& subject, float aspect, unsigned obstacleLayers) {
    const Vec3 place = view.position;
    const float reach = std::min(NearestSolid, OwnRoom * Distance(subject.ClosestPoint(place), place));
    if (obstacleLayers == 0 || reach <= 0.f) return false;
    const float tanY = std::tan(view.lens.fieldOfView * 0.5f * DegToRad);
    for (const float across : Glances) {
        for (const float up : Glances) {
            const Vec3 direction = view.rotation * Normalized(Vec3{across * tanY * aspect, up * tanY, 1.f});
            const auto hit = Physics::Raycast(place, direction, reach, obstacleLayers);
            if (hit && hit->normal.y < GroundSlope) return true;
        }
    }
    return false;
}

/// The least share of the way, from `share` up to all of it, at which `holds`, to within a sixty-fourth of the way
/// left: `share` itself where it holds there already or nowhere on the way.
template <class Holds>
float LeastShareWhere(float share, Holds holds) {
    if (holds(share) || !holds(1.f)) return share;
    float high = 1.f;
    for (int step = 0; step < 6; ++step) {
        const float middle = (share + high) * 0.5f;
        (holds(middle) ? high : share) = middle;
    }
    return high;
}

/// Degrees down from the horizontal.
float PitchOf(Quat rotation) {
    return -std::asin(Clamp((rotation * Axis::Forward).y, -1.f, 1.f)) * RadToDeg;
}

}  // namespace

/// A point at (x, z) lands at x / (z tangent) in -1..1; shifting by s and stepping back by b moves it to
/// (x - s) / ((z + b) tangent). Each point bounds s from both sides, and the gap between the bounds grows linearly
/// with b, so the least step back is found at once.
Vec3 ShiftToFit(std::span<const Vec3> points, float fieldOfView, float aspect, Rect free) {
    if (points.empty()) return {};
    const float tanY = std::tan(fieldOfView * 0.5f * DegToRad);
    const Vec2 tangent{tanY * aspect, tanY};
    const Vec2 low = free.min * 2.f - 1.f;
    const Vec2 high = free.max() * 2.f - 1.f;

    float back = 0.f;
    for (const Vec3& point : points) back = std::max(back, LeastDepth - point.z);
    for (const int axis : {0, 1}) {
        const auto [least, most] = Window(points, axis, tangent[axis], low[axis], high[axis], back);
        const float growth = (high[axis] - low[axis]) * tangent[axis];
        if (least > most) back += (least - most) / growth;
    }
    Vec3 shift{0.f, 0.f, -back};
    for (const int axis : {0, 1}) {
        const auto [least, most] = Window(points, axis, tangent[axis], low[axis], high[axis], back);
        shift[axis] = Clamp(0.f, least, std::max(least, most));
    }
    return shift;
}

Bounds ShownMeshBounds(const SceneObject& root) {
    Bounds box;
    ForEachShownMesh(root, [&box](const MeshRenderer& renderer) { box.Add(renderer.bounds()); });
    return box;
}

std::vector<Vec3> ShownMeshCorners(const SceneObject& root) {
    std::vector<Vec3> corners;
    ForEachShownMesh(root, [&corners](const MeshRenderer& renderer) {
        if (!renderer.mesh || renderer.mesh->bounds().empty()) return;
        // The mesh's own box turned with it, which a limb lying aslant fills far better than a box along the axes.
        const Mat4 toWorld = renderer.transform().localToWorld();
        for (const Vec3& corner : renderer.mesh->bounds().Corners())
            corners.push_back(Vec3(toWorld * Vec4(corner, 1.f)));
    });
    return corners;
}

std::optional<Framing::Placement> Framing::Placed(const CameraView& view, const Bounds& box, const Bounds& wide,
                                                  std::span<const Rect> freeParts, unsigned obstacleLayers) const {
    const bool takesInMore = wide.min != box.min || wide.max != box.max;
    // None where the companions are all covers anyway.
    const std::span<const Rect> clearOfAll =
        (companions & ~covers) != 0 ? ScreenCover::FreeRects(covers | companions) : std::span<const Rect>{};
    const auto alone = [&](std::span<const Rect> ofAll, std::span<const Rect> parts) -> std::optional<Placement> {
        for (const std::span<const Rect> within : {ofAll, parts})
            if (const auto placed = Best(view, box, box, box, within, obstacleLayers)) return placed;
        return std::nullopt;
    };
    // Surroundings that would leave the subject too small are drawn in toward it, a third at a time.
    const auto withSurroundings = [&]() -> std::optional<Placement> {
        for (const float kept :
             takesInMore ? std::initializer_list<float>{1.f, 2.f / 3.f, 1.f / 3.f} : std::initializer_list<float>{}) {
            const Bounds shown{Lerp(box.min, wide.min, kept), Lerp(box.max, wide.max, kept)};
            // Seen from over the subject, clear above what lies round it.
            Bounds sight = box;
            sight.max.y = std::max(box.max.y, shown.max.y + Clearance);
            for (const std::span<const Rect> parts : {clearOfAll, freeParts})
                if (const auto placed = Best(view, shown, sight, box, parts, obstacleLayers)) return placed;
        }
        return std::nullopt;
    };
    const std::optional<Placement> surrounded = withSurroundings();
    if (!surrounded) return alone(clearOfAll, freeParts);
    // Seen at its pitch, the subject alone in a strip, too low for its surroundings, may still show larger than with
    // them in a narrow part across the middle; the view takes whichever shows it larger.
    const Vec2 screen = glm::max(App::screenSize, Vec2{1.f});
    if (centring && centring->pitch && surrounded->free && CrossesTheMiddle(InShares(*surrounded->free, screen))) {
        const auto nearness = [&](const Placement& placed) {
            const float kept = placed.free == framedIn ? KeptPartNearness : 1.f;
            return Distance(view.position + placed.shift, box.center()) * kept;
        };
        const auto strip = alone(StripsOf(clearOfAll), StripsOf(freeParts));
        if (strip && nearness(*strip) < nearness(*surrounded)) return strip;
    }
    return surrounded;
}

/// A centred subject takes the largest free part of the screen, or with a pitch the part in which it shows largest; one
/// that is only kept in sight, the part that asks the least movement of the camera, the one it is framed in counted at
/// `keptPartShare`. Either way, from a place that is clear: the best are cast for first, so that a clear view usually
/// costs one cast. Of equal ones, the first part wins.
std::optional<Framing::Placement> Framing::Best(const CameraView& view, const Bounds& shown, const Bounds& seen,
                                                const Bounds& box, std::span<const Rect> freeParts,
                                                unsigned obstacleLayers) const {
    if (freeParts.empty()) return std::nullopt;
    const bool keepsItLarge = centring && (shown.min != box.min || shown.max != box.max);
    // Seen at the view's pitch wherever it is framed, a subject alone is drawn in a strip as large as the strip lets
    // it be. Not so with its surroundings: the share of a strip's little height that it keeps says nothing of its size.
    const bool takesStrips = centring && centring->pitch && !keepsItLarge;
    const Vec2 screen = glm::max(App::screenSize, Vec2{1.f});
    const float aspect = screen.x / screen.y;
    const float tanY = std::tan(view.lens.fieldOfView * 0.5f * DegToRad);
    // The view as it looks at one free part. Carried right up to the subject, it is then stepped back just far enough
    // to fit it.
    struct Aim {
        float tilt = 0.f;  ///< degrees further down than the view
        Quat rotation;
        Vec3 carried, from;
        std::vector<Vec3> corners, subjectCorners;
    };
    const auto aimAt = [&](const Rect& free) {
        Aim aim;
        if (takesStrips && !CrossesTheMiddle(free))
            aim.tilt =
                std::min(std::atan((free.center().y * 2.f - 1.f) * tanY) * RadToDeg, Steepest - PitchOf(view.rotation));
        aim.rotation = aim.tilt != 0.f ? view.rotation * Euler(aim.tilt, 0.f, 0.f) : view.rotation;
        if (centring) aim.carried = shown.center() - (view.position + aim.rotation * Axis::Forward * LeastDepth);
        aim.from = view.position + aim.carried;
        // The subject alone is fitted by its outline.
        aim.corners = keepsItLarge || !centring ? CornersSeen(shown, aim.rotation, aim.from)
                                                : Seen(shape, aim.rotation, aim.from);
        aim.subjectCorners = keepsItLarge ? Seen(shape, aim.rotation, aim.from) : aim.corners;
        return aim;
    };

    const float share = centring ? centring->fill : 1.f - 2.f * margin;
    struct Candidate {
        float score;
        size_t order;  ///< of its part among the free parts
        Vec3 fit;
        Rect pixels;
        Rect inner;  ///< of the free part, in shares of the screen, that the subject is fitted into
        Aim aim;
    };
    std::vector<Candidate> candidates;
    const bool keepsToTheMiddle = !takesStrips && std::ranges::any_of(freeParts, [screen](const Rect& pixels) {
        return CrossesTheMiddle(InShares(pixels, screen));
    });
    for (const Rect& pixels : freeParts) {
        const Rect free = InShares(pixels, screen);
        if (!IsRoomy(free) || (keepsToTheMiddle && !CrossesTheMiddle(free))) continue;
        const Rect inner{free.center() - free.size * share * 0.5f, free.size * share};
        Aim aim = aimAt(free);
        const Vec3 fit = ShiftToFit(aim.corners, view.lens.fieldOfView, aspect, inner);
        const Vec3 place = aim.from + aim.rotation * fit;
        // Lower than the subject's feet, it would look up from under the ground.
        if (Length(fit) > largestShift || place.y < seen.min.y + LeastHeight) continue;
        if (keepsItLarge &&
            SpanIn(aim.subjectCorners, fit, view.lens.fieldOfView, aspect, free) < centring->leastSubjectShare)
            continue;
        const float movement = Length(fit) * (pixels == framedIn ? keptPartShare : 1.f);
        // The nearer the view stands, the larger its subject shows.
        const float nearness = Distance(place, box.center()) * (pixels == framedIn ? KeptPartNearness : 1.f);
        const float score = !centring ? movement : (takesStrips ? nearness : -free.size.x * free.size.y);
        candidates.push_back({score, candidates.size(), fit, pixels, inner, std::move(aim)});
    }
    std::ranges::sort(candidates, {},
                      [](const Candidate& candidate) { return std::pair(candidate.score, candidate.order); });
    // A centred view stands clear of what is in front of it too, not only of what is between it and its subject.
    const auto isClear = [&](const Aim& aim, Vec3 fit) {
        CameraView placed = view;
        placed.rotation = aim.rotation;
        placed.position = aim.from + aim.rotation * fit;
        return placed.position.y >= seen.min.y + LeastHeight && !IsBlocked(seen, placed.position, obstacleLayers) &&
               !(centring && IsSolidAhead(placed, box, aspect, obstacleLayers));
    };
    for (const Candidate& candidate : candidates) {
        const Aim& aim = candidate.aim;
        if (isClear(aim, candidate.fit))
            return Placement{aim.carried + aim.rotation * candidate.fit, candidate.pixels, 0.f, aim.tilt};
        // A wider lens takes the subject in from nearer, in the same part.
        for (const float wider : centring ? std::span<const float>{} : std::span<const float>{Widenings}) {
            const Vec3 fit = ShiftToFit(aim.corners, view.lens.fieldOfView + wider, aspect, candidate.inner);
            if (isClear(aim, fit)) return Placement{aim.carried + aim.rotation * fit, candidate.pixels, wider};
        }
    }
    return std::nullopt;
}

bool Framing::IsBlocked(const Bounds& box, Vec3 place, unsigned obstacleLayers) {
    // From over the subject, since a subject on the ground touches it.
    const Vec3 centre = box.center() + Axis::Up * (box.size().y * 0.5f + Clearance);
    const Vec3 away = place - centre;
    const float distance = Length(away);
    if (obstacleLayers == 0 || distance <= Clearance) return false;
    return Physics::SphereCast(centre, Clearance, away / distance, distance, obstacleLayers).has_value();
}

/// The view jumps where the part that the subject was last framed in, the whole screen where it was framed nowhere, no
/// longer lies in a free part: a panel or a banner has come up over it, rather than gone from beside it. It goes there
/// at once, under the panel's own entrance. One that keeps to the same free part follows its subject there closely,
/// smoothed only enough to calm a subject that shakes, and faster where a thrown rider would otherwise fly out of it;
/// a change of free part, and the way back when the covers go, is eased.
float Framing::Share(const Placement& wanted, std::span<const Rect> freeParts, bool snap) const {
    const Rect screen{{}, App::screenSize};
    if (snap || (wanted.free && IsCoveredOver(framedIn.value_or(screen), freeParts))) return 1.f;
    const bool keepsItsPart = wanted.free && wanted.free == framedIn;
    // In real time: a popup may slow the game down or pause it.
    return DampingShare(keepsItsPart ? followTime : settleTime, Time::realDelta());
}

void Framing::Adjust(CameraView& view, unsigned obstacleLayers, bool snap) {
    const std::vector<Rect>& freeParts = ScreenCover::FreeRects(covers);
    // With nothing in the way, a view that does not centre is as it was aimed, wherever its subject is.
    const bool isClear = !centring && freeParts.size() == 1 && freeParts.front() == Rect{{}, App::screenSize};
    const Bounds box = subject && !isClear ? subject() : Bounds{};
    shape = centring && outline && !box.empty() ? outline() : std::vector<Vec3>{};
    if (shape.empty() && !box.empty()) std::ranges::copy(box.Corners(), std::back_inserter(shape));
    Bounds wide = box;
    if (centring && centring->surroundings && !box.empty()) wide.Add(centring->surroundings(box));
    Placement wanted;
    Vec2 wantedTurn;
    if (!box.empty()) {
        const float aimed = PitchOf(view.rotation);
        const float levelling = centring && centring->pitch ? *centring->pitch - aimed : 0.f;
        const float steepest = std::max(levelling, Steepest - aimed);
        for (const auto& [yaw, tilt] : Angles) {
            const float down = std::min(tilt + levelling, steepest);
            CameraView turned = view;
            turned.rotation = Euler(0.f, yaw, 0.f) * view.rotation * Euler(down, 0.f, 0.f);
            if (const auto placed = Placed(turned, box, wide, freeParts, obstacleLayers)) {
                std::tie(wanted, wantedTurn) = std::tuple(*placed, Vec2{yaw, down + placed->tilt});
                break;
            }
            if (!centring) break;
        }
    }
    const auto eased = [&](float share) {
        CameraView moved = view;
        const Vec2 turned = Lerp(turn, wantedTurn, share);
        moved.lens.fieldOfView += Lerp(widening, wanted.widening, share);
        moved.rotation = Euler(0.f, turned.x, 0.f) * view.rotation * Euler(turned.y, 0.f, 0.f);
        moved.position += Lerp(shift, wanted.shift, share);
        return moved;
    };
    float share = Share(wanted, freeParts, snap);
    // A subject that keeps to its free part is followed closely enough that it never leaves it on the way.
    if (wanted.free && wanted.free == framedIn)
        share = LeastShareWhere(share, [&](float tried) { return LiesWithin(shape, eased(tried), *wanted.free); });
    framedIn = wanted.free;
    view = eased(share);
    shift = Lerp(shift, wanted.shift, share);
    turn = Lerp(turn, wantedTurn, share);
    widening = Lerp(widening, wanted.widening, share);
}

}  // namespace Engine
