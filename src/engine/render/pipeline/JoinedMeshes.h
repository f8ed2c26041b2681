#pragma once

#include "engine/render/pipeline/DrawList.h"

/// The parts of render groups, joined into one buffer each. Models made of the same meshes share one.
namespace Engine::JoinedMeshes {

const GpuMesh& For(std::span<const DrawItem> parts);
/// Once a picture: lets go of those that have not been drawn for a while.
void Age();

}  // namespace Engine::JoinedMeshes
