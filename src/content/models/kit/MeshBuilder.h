#pragma once

#include <array>
#include <functional>
#include <vector>

#include "content/Prelude.h"
#include "content/models/kit/Finish.h"
#include "content/models/kit/Palette.h"
#include "engine/base/MeshData.h"

namespace Content {

using Points = std::vector<Vec3>;
using Outline = std::vector<Vec2>;

/// One cross-section of a hull that runs along z.
struct Station {
    float z = 0.f;
    float bottom = 0.f;
    float top = 0.f;
    float halfWidth = 0.f;
    float taper = 0.f;  ///< above 0 narrows the top, below 0 the bottom; 1 narrows it to a ridge
    float shear = 0.f;  ///< metres by which the top lies ahead of the bottom
};

/// Which edges of a loft are joined up.
enum class Ends {
    Capped,  ///< closed rings, a lid on the first and the last
    Open,    ///< closed rings, no lids
    Sheet,   ///< open rows: a one-sided surface that faces the way it bulges
};

/// A rectangle of a texture.
struct UvRect {
    Vec2 min{0.f, 0.f};
    Vec2 max{1.f, 1.f};
};

/// Builds vertex-coloured meshes from simple solids, in metres and degrees. Solids face outward whichever way round
/// their points are given. Calls chain:
///
///     MeshBuilder m;
///     m.Use(Finish::Matte, Palette::Wood).Box({0, 0.5f, 0}, {1, 1, 1}, 0.04f);
///     m.Mirrored([&] { m.Tint(Palette::Steel).Rod({0.5f, 0, 0}, {0.5f, 2, 0}, 0.05f); });
///     Model(m).AddTo(object);
class MeshBuilder {
public:
    /// Holds a transform for as long as it lives.
    class [[nodiscard]] Scope {
    public:
        Scope(MeshBuilder& builder, const Mat4& local);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        MeshBuilder& builder;
        Mat4 outer;
    };

    // ---- What the next shapes look like.

    /// Each finish is gathered into a mesh of its own. A new builder uses white `Matte`.
    MeshBuilder& Use(Finish newFinish, Color newTint = Colors::White);
    MeshBuilder& Tint(Color newTint);
    /// Faces of a loft that meet at less than this angle are shaded as one curve. Boxes are always flat.
    MeshBuilder& Smooth(float angle = defaultCrease);
    MeshBuilder& Flat() { return Smooth(0.f); }

    // ---- Where they go.

    Scope At(Vec3 position, Vec3 euler = {}, Vec3 scale = Vec3(1.f));
    /// Puts the origin at `from`, with y pointing at `to`.
    Scope Along(Vec3 from, Vec3 to);
    /// Runs `shapes` as given and again mirrored in x.
    MeshBuilder& Mirrored(const std::function<void()>& shapes);
    /// Runs `shapes` `count` times, turned evenly about `axis`.
    MeshBuilder& Around(Vec3 axis, int count, const std::function<void()>& shapes);

    // ---- Faces, seen from the side on which their corners run clockwise.

    MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c);
    /// Corners: bottom left, top left, top right, bottom right.
    MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, UvRect uv = {});
    /// May be concave.
    MeshBuilder& Polygon(const Points& corners);
    /// A polygon that faces `toward` whichever way round it is given.
    MeshBuilder& Polygon(Points corners, Vec3 toward);
    /// An upright picture, read by someone who looks along +z.
    MeshBuilder& Card(Vec3 centre, Vec2 size, UvRect uv = {});
    /// A level rectangle that faces up; `size` is x by z.
    MeshBuilder& Floor(Vec3 centre, Vec2 size, UvRect uv = {});

    // ---- Solids.

    /// 12 triangles, or 44 with a bevel.
    MeshBuilder& Box(Vec3 centre, Vec3 size, float bevel = 0.f);
    /// A bar between two points; `section` is its width (kept level) and its depth.
    MeshBuilder& Beam(Vec3 from, Vec3 to, Vec2 section, float bevel = 0.f);
    MeshBuilder& Rod(Vec3 from, Vec3 to, float radius, int sides = 8);
    MeshBuilder& Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 8);
    MeshBuilder& Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 8);
    MeshBuilder& Ball(Vec3 centre, Vec3 radii, int sides = 10);
    MeshBuilder& Ball(Vec3 centre, float radius, int sides = 10) { return Ball(centre, Vec3(radius), sides); }
    /// A piece of an ellipsoid's skin between two headings (0 is +z, 90 is +x) and two latitudes.
    MeshBuilder& Patch(Vec3 centre, Vec3 radii, Vec2 headings, Vec2 latitudes, glm::ivec2 steps);
    /// A ring about the y axis.
    MeshBuilder& Torus(float radius, float thickness, int segments = 24, int sides = 6);
    MeshBuilder& Tube(const Points& path, float radius, int sides = 6);
    /// Sweeps `section` (x sideways, y up) along a path.
    MeshBuilder& Sweep(const Points& path, const Outline& section);
    /// Turns a profile (x radius, y height) about the y axis; a part turn starts at +z and is capped.
    /// u runs round the axis, v along the profile.
    MeshBuilder& Revolve(const Outline& profile, int segments = 12, float degrees = 360.f);
    /// Gives an outline in the xy plane a depth about z = 0.
    MeshBuilder& Extrude(const Outline& outline, float depth, float bevel = 0.f);
    /// Raises a ground plan (x, z) between two heights.
    MeshBuilder& Prism(const Outline& plan, float bottom, float top, float bevel = 0.f);
    /// A body drawn from the side: each point of `edge` gives its half width as x. The flanks stand out from the edge
    /// by `bulge`, starting `inset` inside it.
    MeshBuilder& Slab(const Points& edge, float inset = 0.f, float bulge = 0.f);
    /// A rounded body along z. `squareness` 2 gives elliptic sections, 4 and up rounded boxes.
    MeshBuilder& Hull(const std::vector<Station>& stations, float squareness = 2.5f, int sides = 12);
    /// Skins rings that have equally many points. u runs round a ring, v from the first ring to the last.
    MeshBuilder& Loft(const std::vector<Points>& rings, Ends ends = Ends::Capped);
    /// Copies a mesh in under the current transform, finish and tint.
    MeshBuilder& Add(const MeshData& mesh);
    /// Copies all of another builder in under the current transform, in its own finishes and colours.
    MeshBuilder& Add(const MeshBuilder& other);

    // ---- The result.

    MeshData& Data(Finish layer = Finish::Matte) { return layers[size_t(layer)]; }
    const MeshData& Data(Finish layer = Finish::Matte) const { return layers[size_t(layer)]; }
    /// Rewrites the texture coordinates of one finish from each vertex's position.
    MeshBuilder& MapUv(Finish mapped, const std::function<Vec2(Vec3)>& map);
    /// Darkens everything so far toward `strength` at height `bottom`, fading out at `top`: light that fails to reach.
    MeshBuilder& ShadeUpward(float bottom, float top, float strength);
    /// Fades the alpha of one finish from full at height `bottom` to nothing at `top`.
    MeshBuilder& FadeUpward(Finish faded, float bottom, float top);

private:
    static constexpr float defaultCrease = 50.f;  ///< degrees

    uint32_t AddVertex(Vec3 position, Vec3 normal, Vec2 uv);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    void SetTransform(const Mat4& matrix);
    MeshBuilder& FlatLoft(const std::vector<Points>& rings);

    std::array<MeshData, finishCount> layers;
    Finish finish = Finish::Matte;
    Color tint;
    float creaseAngle = defaultCrease;
    Mat4 transform{1.f};
    glm::mat3 normalTransform{1.f};
    bool mirrored = false;
};

/// The path with each corner replaced by an arc that starts up to `radius` before it.
Points Rounded(const Points& path, float radius, int steps = 3);
/// The outline moved inward by `distance`.
Outline Inset(const Outline& outline, float distance);
/// Points of a circle, anticlockwise from +x, both ends included.
Outline Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, int steps);
/// A regular polygon about the origin.
Outline Circle(float radius, int sides);

}  // namespace Content
