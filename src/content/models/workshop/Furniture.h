#pragma once

#include "content/models/kit/MeshBuilder.h"

/// What stands in the workshop. Each piece is drawn on the floor with its back against a wall at z = 0, and faces -z.
namespace Content::Furniture {

/// 3.2 wide, with a board of tools above it.
void Workbench(MeshBuilder& m);
void ToolChest(MeshBuilder& m, float width, int drawers, Color color);
/// 2.4 wide, stocked by `seed`.
void Shelves(MeshBuilder& m, uint64_t seed);
/// 2.6 wide.
void TyreRack(MeshBuilder& m);
/// 2.2 wide.
void Lockers(MeshBuilder& m);
/// 2.3 wide.
void Sofa(MeshBuilder& m);
void DrinksMachine(MeshBuilder& m);
/// 5 wide.
void RollerDoor(MeshBuilder& m);
/// 2.6 wide, full of evening sky.
void Window(MeshBuilder& m);
/// A shaded lamp high on the wall, with the light that it throws down it.
void WallLamp(MeshBuilder& m);

}  // namespace Content::Furniture
