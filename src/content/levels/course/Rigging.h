#pragma once

// What holds a raised track up, and what floats round it.

#include "content/levels/course/Deck.h"

namespace Content {

void HangFromBalloons(MeshBuilder& shown, std::span<const DeckSection> run, const DeckColors& colors);
/// In the sea.
void StandOnPiles(MeshBuilder& shown, std::span<const DeckSection> run);
/// On the ground, where a bike can hit them.
void StandOnTrestles(MeshBuilder& shown, MeshBuilder& solid, std::span<const DeckSection> run);

/// A lit ring to fly through along the rotation's forward axis.
void AddHoop(MeshBuilder& shown, Vec3 centre, Quat rotation, float radius, Color color);
/// A striped balloon whose neck is at `neck`.
void AddBalloon(MeshBuilder& shown, Vec3 neck, float radius, Color color);
/// A lattice tower from the ground up to `top`; `size` is its width and its depth.
void AddTower(MeshBuilder& shown, Vec3 top, float heading, Vec2 size, Color color);

}  // namespace Content
