#pragma once

#include "content/Prelude.h"

namespace Content {

/// Metres from the stand within which a camera may circle it, up to 3.5 high, without meeting anything.
inline constexpr float workshopClearRadius = 6.f;

/// Fills `root` with the garage's room, its lamps and its atmosphere. The top of the round stand is at y = 0 about the
/// origin, and is solid. Every wall is dressed; the neon sign is on the one at -x, behind a bike seen from its right.
void BuildWorkshop(SceneObject& root);

}  // namespace Content
