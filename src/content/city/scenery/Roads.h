#pragma once

#include "content/city/scenery/Scenery.h"

namespace Content::City {

inline constexpr Color AsphaltColor = Color::Hex(0x74757B);
inline constexpr Color PavingColor = Color::Hex(0xDDD3C4);
inline constexpr Color LawnColor = Color::Hex(0x86B552);
inline constexpr Color RoadPaint = Color::Hex(0xF2F0E8);

/// Asphalt, markings, kerbs and pavements, with their lamps, trees and signals.
void BuildRoads(Scenery& scenery);

/// The outline of a block inside its pavement.
Points InnerEdge(const Streets::Block& block);

}  // namespace Content::City
