#pragma once

#include <array>

#include "engine/render/Graphics.h"

namespace Engine {

/// The six planes around what a projection shows.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Mat4& worldToClip);

    /// May be true for a box just outside an edge.
    bool Touches(const Bounds& box) const;

private:
    std::array<Vec4, 6> planes;
};

/// Where a picture is taken from, and in what light.
struct View {
    Vec3 position;
    Quat rotation;
    Mat4 worldToClip{1.f};
    Frustum frustum;
    bool orthographic = false;
    uint32_t layerMask = ~0u;
    int width = 0;   ///< pixels
    int height = 0;  ///< pixels
    Atmosphere atmosphere;
    QualityProfile quality;
    Vec2 depthFromNdc;  ///< a perspective's (a, b): metres in front of the camera = b / (depth in -1..1 - a)

    static View Of(const Camera& camera, int pixelWidth, int pixelHeight);
    /// Sets the pose, and all that follows from it and the projection.
    void Aim(Vec3 from, Quat facing, const Mat4& projection);

    Vec3 right() const { return rotation * Axis::Right; }
    Vec3 up() const { return rotation * Axis::Up; }
    Vec3 forward() const { return rotation * Axis::Forward; }

    /// Metres in front of the camera at which the haze hides everything.
    float hazeEnd() const;
    bool IsLostInHaze(const Bounds& box) const;
    float DistanceTo(const Bounds& box) const { return Distance(position, box.ClosestPoint(position)); }
};

}  // namespace Engine
