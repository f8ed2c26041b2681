/*
 * Gives models and painted pictures one set of compile-time colours to draw from, as six-digit hex
 * values grouped by what they suit. Being inline constexpr, they can be included in many source
 * files without their definitions clashing.
 */
#pragma once

#include "engine/base/Color.h"

/// The colours that the whole world is painted from.
namespace Content::Palette {

using Engine::Color;

// Neutrals, light to dark
inline constexpr Color White = Color::Hex(0xF4F3EF);
inline constexpr Color Cream = Color::Hex(0xEFE2C4);
inline constexpr Color Concrete = Color::Hex(0xB4B0A8);
inline constexpr Color Slate = Color::Hex(0x667080);
inline constexpr Color Asphalt = Color::Hex(0x44474F);
inline constexpr Color Charcoal = Color::Hex(0x30333B);
inline constexpr Color Rubber = Color::Hex(0x232428);
inline constexpr Color Ink = Color::Hex(0x14151A);

// Metals
inline constexpr Color Chrome = Color::Hex(0xE9EDF2);
// Besides direct use, this is the starting colour of the Rim finish in NewMaterial and the colour
// of the sign in NobodySprite, so a change here shows in both.
inline constexpr Color Alloy = Color::Hex(0xB3B8C0);
inline constexpr Color Steel = Color::Hex(0x848B96);
inline constexpr Color Gunmetal = Color::Hex(0x4A4F59);
inline constexpr Color Gold = Color::Hex(0xF0B83A);
inline constexpr Color Bronze = Color::Hex(0xB08254);

// Materials
inline constexpr Color Wood = Color::Hex(0xC08F57);
inline constexpr Color Leather = Color::Hex(0x7B4A2B);
inline constexpr Color Brick = Color::Hex(0xA85640);
inline constexpr Color Sand = Color::Hex(0xDDC28C);
inline constexpr Color Grass = Color::Hex(0x74A845);
inline constexpr Color Leaf = Color::Hex(0x4C8B3E);
inline constexpr Color Water = Color::Hex(0x2F7FA3);
// An ordinary colour that does not make a surface see-through; that is up to the finish, such as
// Glass.
inline constexpr Color Window = Color::Hex(0x22344A);

// Paints
inline constexpr Color Orange = Color::Hex(0xFF6A13);
// The digit pairs are red, green and blue: D8, 26 and 2F are 216, 38 and 47 out of 255.
inline constexpr Color Red = Color::Hex(0xD8262F);
inline constexpr Color Yellow = Color::Hex(0xFFC81E);
inline constexpr Color Green = Color::Hex(0x35B85A);
inline constexpr Color Teal = Color::Hex(0x14A8A2);
inline constexpr Color Blue = Color::Hex(0x2273E0);
inline constexpr Color Navy = Color::Hex(0x24345C);
inline constexpr Color Violet = Color::Hex(0x8148E0);
inline constexpr Color Pink = Color::Hex(0xFF5C9F);

// Lights
inline constexpr Color WarmLight = Color::Hex(0xFFF1CF);
// These are plain colours and light nothing by themselves; Finish::Glow gives a surface an unlit
// material.
inline constexpr Color CoolLight = Color::Hex(0xE2F3FF);
inline constexpr Color RedLight = Color::Hex(0xFF2A22);
inline constexpr Color AmberLight = Color::Hex(0xFFA21A);
inline constexpr Color CyanLight = Color::Hex(0x2FE0FF);

}  // namespace Content::Palette
