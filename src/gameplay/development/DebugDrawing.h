#pragma once

#include <span>

#include "core/Prelude.h"

// Shapes for looking into the game while working on it. Nothing in a play run draws them.

namespace Game {

class AIBikeController;
class BreakManager;

struct DebugLine {
    Vec3 from;
    Vec3 to;
    Color color;
};
using DebugLines = std::vector<DebugLine>;

/// Draws the lines in the running game, for this frame only.
void ShowDebugLines(std::span<const DebugLine> lines);

namespace DrawArrow {
/// The shaft, then the two barbs: for a tool to draw as it likes.
DebugLines ForEditor(Vec3 position, Vec3 direction, Color color = Colors::White, float arrowHeadLength = 0.25f,
                     float arrowHeadAngle = 20.f);
void ForDebug(Vec3 position, Vec3 direction, Color color = Colors::White, float arrowHeadLength = 0.25f,
              float arrowHeadAngle = 20.f);
}  // namespace DrawArrow

namespace DrawString {
/// A label for an editor's view. The game has no such view, so this draws nothing.
inline void Text(std::string_view /*text*/, Vec3 /*position*/, Color = {}, Vec2 /*anchor*/ = {},
                 float /*size*/ = 15.f) {}
}  // namespace DrawString

/// A rival's obstacle rays, red where they hit and green elsewhere, and then the line to its target point.
DebugLines DebugShapes(const AIBikeController& rival);
/// A small wire ball at the centre of a prop's blast, and then a line to each of its pieces.
DebugLines DebugShapes(const BreakManager& prop);

}  // namespace Game
