/*
 * Builds the test ground as two meshes. One holds the ground, walls and ramps, and serves for
 * drawing, collision and navigation; the other holds the painted lines, which are only drawn, so
 * no wheel meets them. The places to start are added last as named children, and `SpawnBike` finds
 * them by those names.
 */
#include "support/PracticeYard.h"

#include "content/models/kit/MeshBuilder.h"
#include "content/models/kit/Model.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"

namespace Content::PracticeYard {
namespace {

constexpr float PaintHeight = 0.02f;  ///< metres above the ground
constexpr Vec3 CurveStart{20.f, 0.f, 150.f};

void AddWall(MeshBuilder& solid, Vec3 from, Vec3 to) {
    constexpr float height = 4.f, thickness = 0.3f;
    // A beam runs along its middle line, so raising both ends by half the height, 2 m, stands the
    // wall on the ground.
    const Vec3 lift = Axis::Up * (height / 2.f);
    solid.Tint(Palette::Concrete).Beam(from + lift, to + lift, {thickness, height});
}

void AddCorner(MeshBuilder& solid) {
    constexpr float reach = 50.f;
    for (const float side : {-1.f, 1.f}) {
        // For -1 the bend is at x 53, z 67, on the outer wall; for 1 it is at x 67, z 53, on the
        // inner one. Both arms are thus 14 m wide.
        const Vec3 bend = cornerCentre + Vec3(side, 0.f, -side) * (streetWidth / 2.f);
        AddWall(solid, {bend.x, 0.f, cornerCentre.z - reach}, bend);
        AddWall(solid, bend, {cornerCentre.x + reach, 0.f, bend.z});
    }
}

/// A kicker that curves up from the ground, so that its foot is no bump.
void AddRamp(MeshBuilder& solid, Vec3 foot, float radius, float degrees) {
    constexpr float width = 8.f;
    Outline side = Arc({0.f, radius}, radius, -90.f, degrees - 90.f, 8);
    // Drops from the lip to the ground to close the profile. With radius 50 and 15 degrees the lip
    // is about 12.9 m along and 1.7 m up.
    side.push_back({side.back().x, 0.f});
    const auto placed = solid.At(foot, {0.f, -90.f, 0.f});
    solid.Tint(Palette::Orange).Extrude(side, width);
}

void PaintLines(MeshBuilder& paint) {
    paint.Tint(Palette::White);
    for (float z = 0.f; z < straightLength; z += 12.f) paint.Floor({0.f, PaintHeight, z}, {0.3f, 5.f});
    for (const float x : {-12.f, 12.f}) paint.Floor({x, PaintHeight, straightLength / 2.f}, {0.3f, straightLength});

    constexpr float radius = 35.f;
    paint.Tint(Palette::Yellow);
    for (float angle = 0.f; angle < 360.f; angle += 8.f) {
        // Turning about the circle's centre puts the first dash on `CurveStart`, pointing along
        // +z, so a bike from there begins on the line. Steps of 8 degrees give 45 dashes.
        const auto turned = paint.At(CurveStart + Axis::Right * radius, {0.f, angle, 0.f});
        paint.Floor({-radius, PaintHeight, 0.f}, {0.3f, 2.5f});
    }
}

}  // namespace

void Build(SceneObject& root) {
    MeshBuilder solid;
    // Reaches 100 m past both ends of the straight, from z = -100 to 1600.
    solid.Tint(Palette::Asphalt).Floor({0.f, 0.f, straightLength / 2.f}, {300.f, straightLength + 200.f});
    AddCorner(solid);
    AddRamp(solid, rampFoot, 50.f, 15.f);
    AddRamp(solid, rampFoot + Axis::Left * 15.f, 45.f, 25.f);
    AddWall(solid, wallFoot + Axis::Left * 15.f, wallFoot + Axis::Right * 15.f);
    Model(solid).AddTo(root);
    root.AddComponent<MeshCollider>().mesh = CollisionMesh::Create(solid.Data());
    root.AddComponent<NavSurface>().mesh = NavMesh::Bake(solid.Data(), {.agentRadius = 3.f, .cellSize = 3.f});

    MeshBuilder paint;
    PaintLines(paint);
    Model(paint).AddTo(root);

    root.AddChild("Straight", straightStart);
    root.AddChild("Corner", {cornerCentre.x, 0.f, 0.f});
    root.AddChild("Curve", CurveStart);
    root.AddChild("Ramp", {rampFoot.x, 0.f, 0.f});
    root.AddChild("Wall", {wallFoot.x, 0.f, 0.f});
}

}  // namespace Content::PracticeYard
