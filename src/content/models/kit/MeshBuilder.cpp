/*
 * Turns loft rings, polygons and single faces into coloured triangles, gathered in one mesh per
 * finish. The face calls, lofts and raw mesh copies write through AddVertex and AddTriangle, which
 * apply the current transform, finish and tint, so those settings must be in place before a shape
 * is added. Scope objects change the transform and put it back when they end, so nested ones
 * compose. Loft relies on Skin to decide which way is out and which faces blend into one normal.
 * The calls that remap or shade at the end change only vertices already stored.
 */
#include "content/models/kit/MeshBuilder.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <numeric>

namespace Content {

namespace {

constexpr float tiny = 1e-12f;

// A vector no longer than `tiny` counts as zero; the limit is squared because it is compared with
// a squared length. Callers use the zero result as a mark for a face without area.
Vec3 UnitOrZero(Vec3 v) {
    const float squared = Dot(v, v);
    return squared > tiny * tiny ? v / std::sqrt(squared) : Vec3(0.f);
}

/// Twice the polygon's area, along the direction in which it faces.
Vec3 AreaNormal(const Points& corners) {
    Vec3 sum(0.f);
    // A fan from the first corner works for concave outlines too, since triangles that turn the
    // other way subtract. A unit square gives 1 + 1 = 2. Fewer than three corners give zero.
    for (size_t i = 1; i + 1 < corners.size(); ++i) sum += Cross(corners[i] - corners[0], corners[i + 1] - corners[0]);
    return sum;
}

Vec3 Centroid(const Points& points) {
    return std::accumulate(points.begin(), points.end(), Vec3(0.f)) / float(points.size());
}

/// Ear clipping. Returns three indices into `corners` a triangle, wound as the polygon is.
std::vector<uint32_t> Triangulate(const Points& corners, Vec3 normal) {
    // Positive when a, b, c turn the same way as the polygon, so it serves both as the convexity
    // test and as the side-of-edge test.
    const auto turn = [&](uint32_t a, uint32_t b, uint32_t c) {
        return Dot(Cross(corners[b] - corners[a], corners[c] - corners[a]), normal);
    };
    std::vector<uint32_t> left(corners.size());
    std::iota(left.begin(), left.end(), 0u);
    std::vector<uint32_t> triangles;
    // After a cut the step moves on past the next corner, which spreads the cuts round the
    // outline. A square gives (3, 0, 1), then (1, 2, 3). Each cut removes one corner, so n corners
    // give n - 2 triangles.
    for (size_t at = 0, misses = 0; left.size() >= 3; ++at) {
        const size_t count = left.size();
        at %= count;
        const uint32_t a = left[(at + count - 1) % count], b = left[at], c = left[(at + 1) % count];
        const auto inside = [&](uint32_t p) {
            // Points exactly on an edge count as inside, so an ear is not cut along a line that
            // touches another corner.
            return p != a && p != b && p != c && turn(a, b, p) >= 0.f && turn(b, c, p) >= 0.f && turn(c, a, p) >= 0.f;
        };
        const bool isEar = turn(a, b, c) > 0.f && std::ranges::none_of(left, inside);
        // An outline that touches itself may have no ear left; cutting anywhere still ends the loop.
        if (!isEar && ++misses <= count) continue;
        triangles.insert(triangles.end(), {a, b, c});
        left.erase(left.begin() + ptrdiff_t(at));
        misses = 0;
    }
    return triangles;
}

/// The quads between a loft's rings, turned to face outward.
class Skin {
public:
    // `rings` is kept by reference and must outlive the skin. A sheet has one column fewer than
    // its points because its last point does not join the first.
    Skin(const std::vector<Points>& rings, Ends ends)
        : rings(rings),
          rows(int(rings.size()) - 1),
          columns(int(rings[0].size()) - (ends == Ends::Sheet ? 1 : 0)),
          wraps(ends != Ends::Sheet) {
        Vec3 centre(0.f);
        for (const Points& ring : rings) centre += Centroid(ring) / float(rings.size());
        float volume = 0.f;
        normals.reserve(size_t(rows * columns));
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const Vec3 a = Point(row, column), b = Point(row + 1, column);
                const Vec3 c = Point(row + 1, column + 1), d = Point(row, column + 1);
                const Vec3 area = Cross(c - a, d - b);
                // Sums signed volumes of pyramids from the mean point to each face; a negative
                // total means the quads face inward. For a sheet the same sum tells which way it
                // bulges, and a flat one stays as given.
                volume += Dot(area, (a + b + c + d) * 0.25f - centre);
                normals.push_back(UnitOrZero(area));
            }
        }
        // The lids count as well, even for open ends. With the quads wound as they are, the first
        // ring faces out as given and the last one only when reversed, hence the minus sign.
        if (wraps) {
            volume += Dot(AreaNormal(rings.front()), Centroid(rings.front()) - centre);
            volume -= Dot(AreaNormal(rings.back()), Centroid(rings.back()) - centre);
        }
        insideOut = volume < 0.f;
    }

    // The remainder brings the extra column at the seam back to the first point, so the seam has
    // two grid corners at one position.
    Vec3 Point(int row, int column) const { return rings[row][column % rings[row].size()]; }

    /// Zero for a quad that is not there.
    Vec3 FaceNormal(int row, int column) const {
        if (wraps) column = (column + columns) % columns;
        if (row < 0 || row >= rows || column < 0 || column >= columns) return Vec3(0.f);
        return normals[row * columns + column] * (insideOut ? -1.f : 1.f);
    }

    /// The mean of the faces round a point that lie within the crease angle of `face`.
    Vec3 CornerNormal(int row, int column, Vec3 face, float creaseCosine) const {
        // Missing and collapsed quads have a zero normal and add nothing. The visiting order is
        // fixed, so two faces that select the same neighbours get exactly equal sums, which Loft
        // needs for its comparison.
        Vec3 sum(0.f);
        for (int r = row - 1; r <= row; ++r) {
            for (int c = column - 1; c <= column; ++c) {
                const Vec3 other = FaceNormal(r, c);
                if (Dot(other, face) >= creaseCosine) sum += other;
            }
        }
        return UnitOrZero(sum);
    }

    const std::vector<Points>& rings;
    const int rows;
    const int columns;
    const bool wraps;
    bool insideOut = false;

private:
    std::vector<Vec3> normals;
};

}  // namespace

MeshBuilder::Scope::Scope(MeshBuilder& builder, const Mat4& local) : builder(builder), outer(builder.transform) {
    // `local` applies first and the outer transform after it. Nested scopes must end in reverse
    // order, since each restores the matrix it found.
    builder.SetTransform(outer * local);
}

MeshBuilder::Scope::~Scope() {
    builder.SetTransform(outer);
}

void MeshBuilder::SetTransform(const Mat4& matrix) {
    transform = matrix;
    const glm::mat3 linear(matrix);
    // The inverse transpose keeps normals perpendicular under uneven scaling; it needs a matrix
    // that does not flatten space. A negative determinant means that a mirroring has reversed the
    // winding, which AddTriangle undoes.
    normalTransform = glm::transpose(glm::inverse(linear));
    mirrored = glm::determinant(linear) < 0.f;
}

MeshBuilder& MeshBuilder::Use(Finish newFinish, Color newTint) {
    finish = newFinish;
    return Tint(newTint);
}

MeshBuilder& MeshBuilder::Tint(Color newTint) {
    tint = newTint;
    return *this;
}

MeshBuilder& MeshBuilder::Smooth(float angle) {
    creaseAngle = angle;
    return *this;
}

MeshBuilder::Scope MeshBuilder::At(Vec3 position, Vec3 euler, Vec3 scale) {
    return {*this, Compose(position, Euler(euler), scale)};
}

MeshBuilder::Scope MeshBuilder::Along(Vec3 from, Vec3 to) {
    const Vec3 y = from == to ? Axis::Up : UnitOrZero(to - from);
    const Vec3 level = Cross(Axis::Up, y);
    // The squared length of `level` is the squared sine of the angle to the vertical, so 0.25
    // marks 30 degrees. Nearer than that the cross product gets too short to be a steady x axis,
    // and Forward takes the place of Up. Otherwise x is level, and y has unit length, so sizes
    // stay in metres.
    const bool nearlyUpright = Dot(level, level) < 0.25f;
    const Vec3 x = UnitOrZero(nearlyUpright ? Cross(y, Axis::Forward) : level);
    return {*this, Mat4(Vec4(x, 0.f), Vec4(y, 0.f), Vec4(Cross(x, y), 0.f), Vec4(from, 1.f))};
}

MeshBuilder& MeshBuilder::Mirrored(const std::function<void()>& shapes) {
    const Finish firstFinish = finish;
    const Color firstTint = tint;
    shapes();
    // The first run may have changed finish or tint, so both are reset to make the two halves
    // match. The mirror plane is that of the current transform, not of the finished model.
    Use(firstFinish, firstTint);
    const Scope other = At(Vec3(0.f), Vec3(0.f), {-1.f, 1.f, 1.f});
    shapes();
    return *this;
}

MeshBuilder& MeshBuilder::Around(Vec3 axis, int count, const std::function<void()>& shapes) {
    const Finish firstFinish = finish;
    const Color firstTint = tint;
    for (int i = 0; i < count; ++i) {
        const float angle = glm::radians(360.f * float(i) / float(count));
        // The scope ends with each pass, so turns are measured from the start and do not pile up:
        // a count of 4 gives 0, 90, 180 and 270 degrees.
        const Scope turned(*this, glm::rotate(Mat4(1.f), angle, axis));
        Use(firstFinish, firstTint);
        shapes();
    }
    return *this;
}

// The index returned counts within the current finish's mesh, so the finish must not change before
// the triangles that use it are added.
uint32_t MeshBuilder::AddVertex(Vec3 position, Vec3 normal, Vec2 uv) {
    std::vector<Vertex>& vertices = Data(finish).vertices;
    vertices.push_back({.position = Vec3(transform * Vec4(position, 1.f)),
                        .normal = UnitOrZero(normalTransform * normal),
                        .uv = uv,
                        .color = tint});
    return uint32_t(vertices.size() - 1);
}

void MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    MeshData& mesh = Data(finish);
    const Vec3 pa = mesh.vertices[a].position, pb = mesh.vertices[b].position, pc = mesh.vertices[c].position;
    // Triangles with two corners in one place are dropped, as where a ring shrinks to a point.
    // Their vertices stay, so indices already handed out remain valid.
    if (pa == pb || pb == pc || pa == pc) return;
    mesh.indices.insert(mesh.indices.end(), {a, mirrored ? c : b, mirrored ? b : c});
}

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = Cross(b - a, c - a);
    const uint32_t first = AddVertex(a, normal, {0.f, 0.f});
    AddVertex(b, normal, {0.5f, 1.f});
    AddVertex(c, normal, {1.f, 0.f});
    AddTriangle(first, first + 1, first + 2);
    return *this;
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, UvRect uv) {
    // The cross product of the diagonals still gives a normal when two neighbouring corners
    // coincide; the quad then yields a single triangle.
    const Vec3 normal = Cross(c - a, d - b);
    const uint32_t first = AddVertex(a, normal, uv.min);
    AddVertex(b, normal, {uv.min.x, uv.max.y});
    AddVertex(c, normal, uv.max);
    AddVertex(d, normal, {uv.max.x, uv.min.y});
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
    return *this;
}

MeshBuilder& MeshBuilder::Polygon(const Points& corners) {
    const Vec3 normal = UnitOrZero(AreaNormal(corners));
    // Catches empty, collinear and self-cancelling outlines before any vertex is added.
    if (normal == Vec3(0.f)) return *this;
    const auto first = uint32_t(Data(finish).vertices.size());
    for (const Vec3& corner : corners) AddVertex(corner, normal, {0.f, 0.f});
    const std::vector<uint32_t> triangles = Triangulate(corners, normal);
    for (size_t i = 0; i < triangles.size(); i += 3)
        AddTriangle(first + triangles[i], first + triangles[i + 1], first + triangles[i + 2]);
    return *this;
}

MeshBuilder& MeshBuilder::Polygon(Points corners, Vec3 toward) {
    if (Dot(AreaNormal(corners), toward) < 0.f) std::ranges::reverse(corners);
    return Polygon(corners);
}

MeshBuilder& MeshBuilder::Card(Vec3 centre, Vec2 size, UvRect uv) {
    const Vec3 x(size.x / 2.f, 0.f, 0.f), y(0.f, size.y / 2.f, 0.f);
    return Quad(centre - x - y, centre - x + y, centre + x + y, centre + x - y, uv);
}

MeshBuilder& MeshBuilder::Floor(Vec3 centre, Vec2 size, UvRect uv) {
    const Vec3 x(size.x / 2.f, 0.f, 0.f), z(0.f, 0.f, size.y / 2.f);
    return Quad(centre - x - z, centre - x + z, centre + x + z, centre + x - z, uv);
}

MeshBuilder& MeshBuilder::Loft(const std::vector<Points>& rings, Ends ends) {
    if (rings.size() < 2 || rings[0].size() < 2) return *this;
    const Skin skin(rings, ends);
    // The floor of half a degree matters for flat shading: with a cosine of exactly 1, rounding
    // could make a face fail the test against its own normal.
    const float creaseCosine = std::cos(glm::radians(std::max(creaseAngle, 0.5f)));

    // Quads that agree on a corner's normal share its vertex.
    struct Corner {
        Vec3 normal{0.f};
        uint32_t index = 0;
    };
    // One slot per grid corner, remembering only the latest vertex. The seam has slots of its own,
    // so u can end at 1 there while the next quad starts at 0.
    std::vector<Corner> made(size_t((skin.rows + 1) * (skin.columns + 1)));
    const auto corner = [&](int row, int column, Vec3 face) {
        const Vec3 normal = skin.CornerNormal(row, column, face, creaseCosine);
        Corner& last = made[row * (skin.columns + 1) + column];
        const Vec2 uv = Vec2(column, row) / Vec2(skin.columns, skin.rows);
        if (last.normal != normal) last = {normal, AddVertex(skin.Point(row, column), normal, uv)};
        return last.index;
    };
    for (int row = 0; row < skin.rows; ++row) {
        for (int column = 0; column < skin.columns; ++column) {
            const Vec3 face = skin.FaceNormal(row, column);
            if (face == Vec3(0.f)) continue;
            const uint32_t a = corner(row, column, face), c = corner(row + 1, column + 1, face);
            uint32_t b = corner(row + 1, column, face), d = corner(row, column + 1, face);
            // Swapping b and d reverses both triangles, to agree with the normals that FaceNormal
            // has already flipped.
            if (skin.insideOut) std::swap(b, d);
            AddTriangle(a, b, c);
            AddTriangle(a, c, d);
        }
    }

    if (ends == Ends::Capped) {
        Points first = rings.front(), last = rings.back();
        // Exactly one lid needs reversing, by the same rule as in Skin's volume sum.
        std::ranges::reverse(skin.insideOut ? first : last);
        Polygon(first).Polygon(last);
    }
    return *this;
}

MeshBuilder& MeshBuilder::FlatLoft(const std::vector<Points>& rings) {
    const float usual = creaseAngle;
    return Flat().Loft(rings).Smooth(usual);
}

MeshBuilder& MeshBuilder::Add(const MeshData& mesh) {
    const auto first = uint32_t(Data(finish).vertices.size());
    const Color base = tint;
    for (const Vertex& vertex : mesh.vertices) {
        // AddVertex reads the member `tint`, so it is set to the product for each vertex and
        // restored after the loop. `mesh` must not be this builder's layer for the current finish,
        // because that grows during the loop.
        tint = base * vertex.color.ToColor();
        AddVertex(vertex.position, vertex.normal, vertex.uv);
    }
    tint = base;
    for (size_t i = 0; i < mesh.indices.size(); i += 3)
        AddTriangle(first + mesh.indices[i], first + mesh.indices[i + 1], first + mesh.indices[i + 2]);
    return *this;
}

MeshBuilder& MeshBuilder::Add(const MeshBuilder& other) {
    for (size_t i = 0; i < finishCount; ++i) layers[i].Append(other.layers[i], transform);
    return *this;
}

MeshBuilder& MeshBuilder::MapUv(Finish mapped, const std::function<Vec2(Vec3)>& map) {
    // Positions are already transformed, so `map` sees the builder's outermost coordinates.
    for (Vertex& vertex : Data(mapped).vertices) vertex.uv = map(vertex.position);
    return *this;
}

MeshBuilder& MeshBuilder::ShadeUpward(float bottom, float top, float strength) {
    for (const Finish lit : {Finish::Matte, Finish::Glossy, Finish::Metal, Finish::Paint}) {
        for (Vertex& vertex : Data(lit).vertices) {
            const float height = InverseLerp(bottom, top, vertex.position.y);
            // With strength 0.4 the factor is 0.6 at `bottom`, 0.8 halfway and 1 at `top`. It
            // works on the stored colour, so repeated calls build up.
            vertex.color = vertex.color.ToColor().Shaded(1.f - strength * (1.f - height));
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::FadeUpward(Finish faded, float bottom, float top) {
    // The limits are passed in reverse so that the factor is 1 at `bottom` and 0 at `top`; an
    // alpha of 200 becomes 100 halfway up.
    for (Vertex& vertex : Data(faded).vertices)
        vertex.color.a = uint8_t(float(vertex.color.a) * InverseLerp(top, bottom, vertex.position.y));
    return *this;
}

}  // namespace Content
