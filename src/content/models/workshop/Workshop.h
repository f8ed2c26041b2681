#pragma once

#include "content/Prelude.h"

namespace Content {

/// Fills `root` with the garage's room, its lamps and its atmosphere. The top of the round stand is at y = 0 about the
/// origin, and is solid. Every wall is dressed; the neon sign is on the one at -x, behind a bike seen from its right.
/// A camera may circle the stand within 6 m, up to 3.5 m high, without meeting anything.
void BuildWorkshop(SceneObject& root);
/// The boxes that the neon sign's two words fill with their trades, in the space of that root.
std::array<Bounds, 2> NeonSignWords();

}  // namespace Content
