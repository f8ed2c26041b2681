/*
 * Builds debug shapes as lists of coloured segments and can show such a list for one frame. The
 * builders only return data, so a caller may draw it in its own way; ShowDebugLines is the step
 * that creates scene objects. ForDebug joins the two for arrows.
 */
#include "gameplay/development/DebugDrawing.h"

#include "bike/control/BikeControlConnecter.h"
#include "bike/stats/PathStatsComponent.h"
#include "engine/render/LineRenderer.h"
#include "gameplay/props/BreakManager.h"
#include "gameplay/racing/AIBikeController.h"

namespace Game {

void ShowDebugLines(std::span<const DebugLine> lines) {
    SceneObject& holder = SceneObject::Create("Debug lines");
    for (const DebugLine& line : lines) {
        // Each line needs its own ribbon, as points in one ribbon would be joined up.
        auto& ribbon = holder.AddComponent<LineRenderer>();
        ribbon.points = {line.from, line.to};
        ribbon.width = 0.03f;
        ribbon.flat = false;
        ribbon.gradient = {{{0.f, line.color}}};
    }
    holder.SetActive(true);
    // Handing the holder to Destroy straight away is what limits the lines to this frame.
    Destroy(holder);
}

DebugLines DrawArrow::ForEditor(Vec3 position, Vec3 direction, Color color, float arrowHeadLength,
                                float arrowHeadAngle) {
    const Vec3 tip = position + direction;
    // The yaw is applied in the arrow's own frame, where 0 points along the shaft. With the
    // default angle the barbs lie at 200 and 160 degrees, pointing back from the tip.
    const auto barb = [&](float yaw) {
        return DebugLine{tip, tip + LookRotation(direction) * Euler(0.f, yaw, 0.f) * Axis::Forward * arrowHeadLength,
                         color};
    };
    return {{position, tip, color}, barb(180.f + arrowHeadAngle), barb(180.f - arrowHeadAngle)};
}

void DrawArrow::ForDebug(Vec3 position, Vec3 direction, Color color, float arrowHeadLength, float arrowHeadAngle) {
    ShowDebugLines(ForEditor(position, direction, color, arrowHeadLength, arrowHeadAngle));
}

DebugLines DebugShapes(const AIBikeController& rival) {
    DebugLines lines;
    // A rival that is not wired up yields an empty list.
    if (!rival.connector || !rival.rayPoint) return lines;
    const VehicleStatsComponent& stats = *rival.connector->vehicleStats;
    const Vec3 origin = rival.rayPoint->position();
    for (int i = 0; i < std::ssize(rival.rays.rayHits); ++i) {
        // The fan turns about the ground normal, so the rays tilt with the slope under the bike.
        const Vec3 direction = AngleAxis(rival.rays.AngleOf(i), stats.groundNormal) * rival.rayPoint->forward();
        const Color color = rival.rays.rayHits[i] ? Colors::Red : Colors::Green;
        lines.push_back({origin, origin + direction * rival.rays.Reach(stats.velocityMagnitude), color});
    }
    lines.push_back(
        {rival.transform().position(), rival.connector->pathStats->targetPoint.point.position, Colors::Yellow});
    return lines;
}

DebugLines DebugShapes(const BreakManager& prop) {
    constexpr float radius = 0.2f, step = 30.f;  // metres, degrees
    // The offset is given in the prop's own axes and is turned into world axes before it is added.
    const Vec3 centre = prop.transform().position() + prop.transform().TransformDirection(prop.extraPosForce);
    DebugLines lines;
    // Each spoke is perpendicular to its axis, so turning it traces a full circle; the three
    // circles make the ball.
    for (const auto& [axis, spoke] :
         {std::pair{Axis::Up, Axis::Right}, {Axis::Right, Axis::Forward}, {Axis::Forward, Axis::Up}}) {
        const auto at = [&](float angle) { return centre + AngleAxis(angle, axis) * spoke * radius; };
        // Twelve chords of 30 degrees; the last runs from 330 to 360 and closes the circle.
        for (float angle = 0.f; angle < 360.f; angle += step)
            lines.push_back({at(angle), at(angle + step), Colors::Red});
    }
    for (const Ref<BreakObj>& piece : prop.breakObjs)
        if (piece) lines.push_back({centre, piece->transform().position(), Colors::Yellow});
    return lines;
}

}  // namespace Game
