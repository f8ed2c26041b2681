#pragma once

#include <span>
#include <string_view>

#include "content/Prelude.h"

namespace Engine {
class Animator;
}

namespace Content {

/// The middle of a fist, from its hand bone. The fist closes round a bar that runs along the bone's x axis, with the
/// back of the hand toward +z: pitch the bone by about -70 degrees to lay it on a grip.
inline constexpr Vec3 fistCentre{0.f, -0.075f, -0.015f};
/// Where a peg meets the sole, from the foot bone.
inline constexpr Vec3 soleArch{0.f, -0.08f, 0.05f};

/// The riders, then the passengers.
std::span<const std::string_view> CharacterIds();

/// Hangs a character's rigid parts on the bones of a humanoid skeleton. The helmet hangs on the head bone alone.
/// Throws for an unknown id.
void DressRider(Animator& skeleton, std::string_view characterId);

}  // namespace Content
