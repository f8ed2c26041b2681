/*
 * Turns a camera into a `View` and answers which boxes it can show. `Of` gathers the settings and
 * hands the pose to `Aim`, which derives the matrix and the frustum together; changing the
 * position or rotation directly would leave both stale.
 */
#include "engine/render/pipeline/View.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"

namespace Engine {
namespace {

// Haze lies low, so the view from above it reaches further.
constexpr float HazeLayer = 10.f;       ///< metres
constexpr float SightPerHeight = 2.5f;  ///< metres for each metre above it

// Picks max on an axis where the direction is positive, otherwise min: for a box 0..2 and
// direction (1, -1, 0) it gives (2, 0, 0).
Vec3 FurthestCorner(const Bounds& box, Vec3 direction) {
    return glm::mix(box.min, box.max, glm::greaterThan(direction, Vec3{0.f}));
}

Mat4 ProjectionOf(const Camera& camera, float aspect) {
    if (!camera.orthographic)
        return glm::perspective(camera.fieldOfView * DegToRad, aspect, camera.nearClip, camera.farClip);
    // Half the height: size 5 at aspect 2 shows 20 by 10.
    const float half = camera.orthographicSize;
    return glm::ortho(-half * aspect, half * aspect, -half, half, camera.nearClip, camera.farClip);
}

}  // namespace

// A point is inside when -w <= x <= w, so w + x and w - x must not be negative; y and z work
// alike. The planes face inward and are not normalized, so only the sign of a result counts.
Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        planes[axis * 2] = rows[3] + rows[axis];
        planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& box) const {
    return !box.empty() && std::ranges::all_of(planes, [&](const Vec4& plane) {
        // If even the corner furthest inward lies outside one plane, the whole box does.
        return Dot(Vec3{plane}, FurthestCorner(box, Vec3{plane})) + plane.w >= 0.f;
    });
}

View View::Of(const Camera& camera, int pixelWidth, int pixelHeight) {
    View view{.orthographic = camera.orthographic,
              .layerMask = camera.layerMask,
              .width = pixelWidth,
              .height = pixelHeight,
              .atmosphere = Environment::current(),
              .quality = Graphics::quality()};
    const float aspect = float(pixelWidth) / float(pixelHeight);
    view.Aim(camera.transform().position(), camera.transform().rotation(), ProjectionOf(camera, aspect));
    return view;
}

void View::Aim(Vec3 from, Quat facing, const Mat4& projection) {
    position = from;
    rotation = facing;
    worldToClip = projection * glm::mat4_cast(Inverse(facing)) * glm::translate(Mat4{1.f}, -from);
    // Only a perspective has this term. With near 1 and far 3, a = 2 and b = -3, so depth 1 gives
    // -3 / (1 - 2) = 3 metres.
    if (projection[2][3] != 0.f) depthFromNdc = {projection[2][2] / projection[2][3], projection[3][2]};
    frustum = Frustum(worldToClip);
}

float View::hazeEnd() const {
    // At a height of 50 this adds 40 * 2.5 = 100 metres; from 210 up it stays at 500.
    return atmosphere.hazeEnd * quality.hazeScale + Clamp(position.y - HazeLayer, 0.f, 200.f) * SightPerHeight;
}

bool View::IsLostInHaze(const Bounds& box) const {
    // Tests the corner nearest along the view, so a box counts as lost only when all of it is
    // beyond the haze.
    return !orthographic && Dot(FurthestCorner(box, -forward()) - position, forward()) > hazeEnd();
}

}  // namespace Engine
