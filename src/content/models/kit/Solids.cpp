/*
 * Builds solid shapes by reducing them to flat outlines, placing those as rings of points in space
 * and passing the rings to Loft or FlatLoft to be skinned. Rings of one solid need the same number
 * of points in the same order, which is why they come from one outline or from Inset, which keeps
 * the count. Shapes that run between two points are built up the y axis inside a scope from Along.
 * Round shapes raise the crease angle while they are built and then put the caller's value back.
 * Patch and the plain Box write their faces directly.
 */
#include <algorithm>
#include <cmath>

#include "content/models/kit/MeshBuilder.h"

namespace Content {

namespace {

Vec2 Direction(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

float Fraction(int step, int steps) {
    return float(step) / float(steps);
}

// Keeps the outline's order and count, so rings placed from the same outline match point by point.
template <class Place>
Points Placed(const Outline& outline, Place place) {
    Points ring;
    ring.reserve(outline.size());
    for (const Vec2& point : outline) ring.push_back(place(point));
    return ring;
}

/// The rings of an outline given depth from `from` to `to`, with both rims cut back by `bevel`.
template <class Place>
std::vector<Points> Layers(const Outline& outline, float from, float to, float bevel, Place place) {
    const auto ring = [&](const Outline& shape, float depth) {
        return Placed(shape, [&](Vec2 point) { return place(point, depth); });
    };
    if (bevel <= 0.f) return {ring(outline, from), ring(outline, to)};
    const Outline inner = Inset(outline, bevel);
    // The end rings are cut back and the full outline sits one bevel in from each: 0 to 10 with a
    // bevel of 1 gives rings at 0, 1, 9 and 10. A bevel above half the depth would put the middle
    // rings in the wrong order.
    return {ring(inner, from), ring(outline, from + bevel), ring(outline, to - bevel), ring(inner, to)};
}

/// A level rectangle with its corners cut off.
Points CutRectangle(Vec3 centre, Vec2 half, float cut) {
    // With a half size of (4, 3) and a cut of 1, the corners lie at 3 and 2 along the sides. A cut
    // of 0 makes them coincide in pairs but still gives eight points, so Box can join such a ring
    // to a cut one.
    const Vec2 in = half - cut;
    const Outline corners = {{half.x, in.y},   {in.x, half.y},   {-in.x, half.y}, {-half.x, in.y},
                             {-half.x, -in.y}, {-in.x, -half.y}, {in.x, -half.y}, {half.x, -in.y}};
    return Placed(corners, [&](Vec2 p) { return centre + Vec3(p.x, 0.f, p.y); });
}

}  // namespace

Outline Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, int steps) {
    Outline points;
    // Both ends are included, so there are steps + 1 points, and a full turn repeats its first
    // point. `steps` must be at least 1, as Fraction divides by it.
    for (int i = 0; i <= steps; ++i)
        points.push_back(centre + radius * Direction(glm::mix(fromDegrees, toDegrees, Fraction(i, steps))));
    return points;
}

Outline Circle(float radius, int sides) {
    // Starting half a side round turns a flat side, not a corner, to the x axis. Four sides give
    // corners at 45, 135, 225 and 315 degrees; one step fewer than the sides avoids repeating the
    // first.
    const float first = 180.f / float(sides);
    return Arc({0.f, 0.f}, radius, first, 360.f - first, sides - 1);
}

Outline Inset(const Outline& outline, float distance) {
    const size_t count = outline.size();
    float area = 0.f;
    for (size_t i = 0; i < count; ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % count];
        // The sign of the area tells which way the outline runs, so a positive distance moves
        // inward for either direction.
        area += a.x * b.y - a.y * b.x;
    }
    const auto inward = [&](Vec2 from, Vec2 to) {
        // Neighbouring points must differ, or this normalizes a zero vector.
        const Vec2 along = glm::normalize(to - from);
        return Vec2(-along.y, along.x) * (area < 0.f ? -1.f : 1.f);
    };
    Outline moved(count);
    for (size_t i = 0; i < count; ++i) {
        // Moves each corner so that both its edges shift by `distance`. At a square corner the
        // inward directions are (1, 0) and (0, 1), their dot product is 0, and the corner moves by
        // (distance, distance).
        const Vec2 before = inward(outline[(i + count - 1) % count], outline[i]);
        const Vec2 after = inward(outline[i], outline[(i + 1) % count]);
        // The floor keeps a needle-sharp corner from shooting across the shape.
        moved[i] = outline[i] + (before + after) * distance / std::max(1.f + Dot(before, after), 0.2f);
    }
    return moved;
}

Points Rounded(const Points& path, float radius, int steps) {
    Points rounded = {path.front()};
    for (size_t i = 1; i + 1 < path.size(); ++i) {
        const auto toward = [&](Vec3 other) {
            // `radius` is how far from the corner the curve starts. The cap of 0.48 lets two
            // corners share an edge without their curves meeting: together they use at most 0.96
            // of it.
            return glm::mix(path[i], other, std::min(radius / Distance(path[i], other), 0.48f));
        };
        const Vec3 from = toward(path[i - 1]), to = toward(path[i + 1]);
        for (int step = 0; step <= steps; ++step) {
            const float t = Fraction(step, steps);
            // A quadratic curve with the corner as its control point. Halfway along it is a
            // quarter `from`, half the corner and a quarter `to`.
            rounded.push_back(glm::mix(glm::mix(from, path[i], t), glm::mix(path[i], to, t), t));
        }
    }
    rounded.push_back(path.back());
    return rounded;
}

MeshBuilder& MeshBuilder::Box(Vec3 centre, Vec3 size, float bevel) {
    const Vec3 half = size / 2.f;
    if (bevel > 0.f) {
        // Keeps the lid from shrinking to nothing. A box of 2 by 1 by 4 has a shortest half side
        // of 0.5, so its bevel stops at 0.475.
        bevel = std::min(bevel, 0.95f * std::min({half.x, half.y, half.z}));
        const Vec2 plan(half.x, half.z);
        const Vec3 lid(0.f, half.y, 0.f), wall(0.f, half.y - bevel, 0.f);
        return FlatLoft({CutRectangle(centre - lid, plan - bevel, 0.f), CutRectangle(centre - wall, plan, bevel),
                         CutRectangle(centre + wall, plan, bevel), CutRectangle(centre + lid, plan - bevel, 0.f)});
    }
    const Vec3 x(half.x, 0.f, 0.f), y(0.f, half.y, 0.f), z(0.f, 0.f, half.z);
    // The corner order sets which way a face winds. The calls below flip one axis for the opposite
    // face, so that all six wind alike when seen from outside.
    const auto face = [&](Vec3 out, Vec3 right, Vec3 up) {
        const Vec3 c = centre + out;
        Quad(c - right - up, c - right + up, c + right + up, c + right - up);
    };
    face(-z, x, y);
    face(z, -x, y);
    face(x, z, y);
    face(-x, -z, y);
    face(y, x, z);
    face(-y, x, -z);
    return *this;
}

MeshBuilder& MeshBuilder::Beam(Vec3 from, Vec3 to, Vec2 section, float bevel) {
    const float length = Distance(from, to);
    // Inside this scope y runs from `from` towards `to`, so the box is centred half its length up.
    // The scope needs a name to last until Box has run.
    const Scope along = Along(from, to);
    return Box({0.f, length / 2.f, 0.f}, {section.x, length, section.y}, bevel);
}

MeshBuilder& MeshBuilder::Rod(Vec3 from, Vec3 to, float radius, int sides) {
    return Cone(from, to, radius, radius, sides);
}

MeshBuilder& MeshBuilder::Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    const Scope along = Along(from, to);
    const auto ring = [&](float radius, float y) {
        return Placed(Circle(radius, sides), [&](Vec2 p) { return Vec3(p.x, y, p.y); });
    };
    // However few its sides, a rod is meant to look round.
    const float usual = creaseAngle;
    // With four sides the neighbouring faces turn by 90 degrees, still under 100. A crease angle
    // of 0 is left at 0, so a caller who asked for hard edges keeps them.
    Smooth(usual > 0.f ? 100.f : 0.f).Loft({ring(fromRadius, 0.f), ring(toRadius, Distance(from, to))});
    return Smooth(usual);
}

MeshBuilder& MeshBuilder::Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    const int steps = std::max(sides / 4, 2);
    // Two quarter circles, one round each end point; the gap between them becomes the straight
    // side. The domes reach past `from` and `to` by their own radii.
    Outline profile = Arc({0.f, 0.f}, fromRadius, -90.f, 0.f, steps);
    const Outline dome = Arc({0.f, Distance(from, to)}, toRadius, 0.f, 90.f, steps);
    profile.insert(profile.end(), dome.begin(), dome.end());
    // The cosine of 90 degrees is not exactly zero in floats, so the poles are put on the axis by
    // hand to close the shape.
    profile.front().x = profile.back().x = 0.f;
    const Scope along = Along(from, to);
    const float usual = creaseAngle;
    return Smooth(usual > 0.f ? 100.f : 0.f).Revolve(profile, sides).Smooth(usual);
}

MeshBuilder& MeshBuilder::Ball(Vec3 centre, Vec3 radii, int sides) {
    Outline profile = Arc({0.f, 0.f}, 1.f, -90.f, 90.f, std::max(sides / 2, 3));
    profile.front().x = profile.back().x = 0.f;
    // The profile is a unit circle; the scale in this scope stretches it to the three radii.
    const Scope placed = At(centre, Vec3(0.f), radii);
    const float usual = creaseAngle;
    return Smooth(usual > 0.f ? 100.f : 0.f).Revolve(profile, sides).Smooth(usual);
}

MeshBuilder& MeshBuilder::Patch(Vec3 centre, Vec3 radii, Vec2 headings, Vec2 latitudes, glm::ivec2 steps) {
    const auto stride = uint32_t(steps.x + 1);
    for (int row = 0; row <= steps.y; ++row) {
        const Vec2 latitude = Direction(glm::mix(latitudes.x, latitudes.y, Fraction(row, steps.y)));
        for (int column = 0; column <= steps.x; ++column) {
            const Vec2 heading = Direction(glm::mix(headings.x, headings.y, Fraction(column, steps.x)));
            // Heading 0 faces +z and heading 90 faces +x, as in Revolve; latitude 90 points
            // straight up.
            const Vec3 out(heading.y * latitude.x, latitude.y, heading.x * latitude.x);
            // Dividing by the radii, not multiplying, gives the direction of an ellipsoid's
            // normal: a flatter axis pulls the normal towards itself.
            const uint32_t corner = AddVertex(centre + out * radii, out / radii, Vec2(column, row) / Vec2(steps));
            if (row == 0 || column == 0) continue;
            // Joins this vertex to the previous column and row, which the first of each lack. It
            // relies on indices rising by one: with steps of (2, 1) the stride is 3, and vertex 4
            // makes triangles 4, 3, 0 and 4, 0, 1.
            AddTriangle(corner, corner - 1, corner - stride - 1);
            AddTriangle(corner, corner - stride - 1, corner - stride);
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::Torus(float radius, float thickness, int segments, int sides) {
    const float usual = creaseAngle;
    // The section starts and ends at the same point on the inner side, which closes the tube
    // although Revolve leaves its ends open. `thickness` is the radius of the tube, not its width.
    Smooth(usual > 0.f ? 100.f : 0.f).Revolve(Arc({radius, 0.f}, thickness, 180.f, 540.f, sides), segments);
    return Smooth(usual);
}

MeshBuilder& MeshBuilder::Tube(const Points& path, float radius, int sides) {
    const float usual = creaseAngle;
    return Smooth(usual > 0.f ? 100.f : 0.f).Sweep(path, Circle(radius, sides)).Smooth(usual);
}

MeshBuilder& MeshBuilder::Sweep(const Points& path, const Outline& section) {
    std::vector<Points> rings;
    Vec3 side(0.f);
    for (size_t i = 0; i < path.size(); ++i) {
        const Vec3 before = i > 0 ? glm::normalize(path[i] - path[i - 1]) : Vec3(0.f);
        const Vec3 after = i + 1 < path.size() ? glm::normalize(path[i + 1] - path[i]) : Vec3(0.f);
        // Halves the angle at a bend, while the end points use their single neighbour. The path
        // needs two points or more, no repeated neighbours and no turn straight back, or a zero
        // vector would be normalized.
        const Vec3 ahead = glm::normalize(before + after);
        // Up crossed with a nearly vertical direction almost vanishes, so such a path starts from
        // a fixed side instead.
        if (i == 0) side = std::abs(ahead.y) > 0.99f ? Axis::Right : Cross(Axis::Up, ahead);
        // Carrying the side vector along keeps the section from twisting.
        side = glm::normalize(side - ahead * Dot(side, ahead));
        const Vec3 up = Cross(ahead, side);
        rings.push_back(Placed(section, [&](Vec2 p) { return path[i] + side * p.x + up * p.y; }));
    }
    return Loft(rings);
}

MeshBuilder& MeshBuilder::Revolve(const Outline& profile, int segments, float degrees) {
    const auto turned = [&](Vec2 point, int step) {
        const Vec2 direction = Direction(degrees * Fraction(step, segments));
        return Vec3(direction.y * point.x, point.y, direction.x * point.x);
    };
    std::vector<Points> rings;
    // A part turn makes one ring for each step, each a whole profile: 90 degrees in 3 segments
    // gives rings at 0, 30, 60 and 90.
    if (degrees < 360.f) {
        for (int step = 0; step <= segments; ++step)
            rings.push_back(Placed(profile, [&](Vec2 point) { return turned(point, step); }));
        return Loft(rings);
    }
    // A full turn makes one ring for each profile point, without repeating the first step. The
    // ends stay open, so a closed solid needs a profile that ends on the axis, as in Ball, or
    // meets itself, as in Torus.
    for (const Vec2& point : profile) {
        Points& ring = rings.emplace_back();
        for (int step = 0; step < segments; ++step) ring.push_back(turned(point, step));
    }
    return Loft(rings, Ends::Open);
}

MeshBuilder& MeshBuilder::Extrude(const Outline& outline, float depth, float bevel) {
    return FlatLoft(Layers(outline, -depth / 2.f, depth / 2.f, bevel, [](Vec2 p, float z) { return Vec3(p, z); }));
}

MeshBuilder& MeshBuilder::Prism(const Outline& plan, float bottom, float top, float bevel) {
    return FlatLoft(Layers(plan, bottom, top, bevel, [](Vec2 p, float y) { return Vec3(p.x, y, p.y); }));
}

MeshBuilder& MeshBuilder::Slab(const Points& edge, float inset, float bulge) {
    Outline side;
    // The side view takes z across and y up, while each point's x stays behind as the half width
    // there, so the slab may vary in width along its edge.
    for (const Vec3& point : edge) side.emplace_back(point.z, point.y);
    const auto ring = [&](const Outline& shape, float sign, float extra) {
        Points points;
        for (size_t i = 0; i < edge.size(); ++i)
            points.emplace_back(sign * (edge[i].x + extra), shape[i].y, shape[i].x);
        return points;
    };
    if (inset <= 0.f) return FlatLoft({ring(side, -1.f, 0.f), ring(side, 1.f, 0.f)});
    const Outline flank = Inset(side, inset);
    // The flanks are cut back by `inset` and pushed out by `bulge`: a half width of 0.1 with a
    // bulge of 0.02 puts them at 0.12.
    return FlatLoft({ring(flank, -1.f, bulge), ring(side, -1.f, 0.f), ring(side, 1.f, 0.f), ring(flank, 1.f, bulge)});
}

MeshBuilder& MeshBuilder::Hull(const std::vector<Station>& stations, float squareness, int sides) {
    Outline unit = Circle(1.f, sides);
    // A squareness of 2 leaves the circle as it is; 4 takes square roots, moving 0.71 out to 0.84
    // and so filling the corners. The sign is put back because the power is taken of the absolute
    // value.
    for (Vec2& point : unit) point = glm::sign(point) * glm::pow(glm::abs(point), Vec2(2.f / squareness));
    // Stretch the section so that it reaches its stated bounds however few sides it has.
    Vec2 reach(0.f);
    for (const Vec2& point : unit) reach = glm::max(reach, glm::abs(point));
    std::vector<Points> rings;
    for (const Station& s : stations) {
        rings.push_back(Placed(unit, [&](Vec2 p) {
            p /= reach;
            const float height = (p.y + 1.f) / 2.f;
            // A positive taper narrows the top and a negative one the bottom: 0.2 leaves the top
            // 80% of its width, -0.2 the bottom.
            const float narrowing = s.taper > 0.f ? s.taper * height : -s.taper * (1.f - height);
            // Shear tilts the section about its middle height, moving the top by half of it in z
            // and the bottom by half the other way.
            return Vec3(p.x * s.halfWidth * (1.f - narrowing), glm::mix(s.bottom, s.top, height),
                        s.z + s.shear * (height - 0.5f));
        }));
    }
    return Loft(rings);
}

}  // namespace Content
