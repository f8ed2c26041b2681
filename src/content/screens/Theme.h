#pragma once

#include "content/Prelude.h"
#include "engine/ui/Text.h"

/// The one look of every screen. Lengths are canvas units; a canvas is at least 1920 x 1080 of them.
namespace Content::Theme {

// Colours
inline constexpr Color Accent = Color::Hex(0xFF7A1A);
inline constexpr Color Gold = Color::Hex(0xFFCB3D);  ///< cash
inline constexpr Color Gem = Color::Hex(0x5CD6FF);   ///< the hard currency
inline constexpr Color Nitro = Color::Hex(0x35B9FF);
inline constexpr Color Good = Color::Hex(0x4CD964);
inline constexpr Color Bad = Color::Hex(0xFF453A);
inline constexpr Color Ink = Color::Hex(0xFFFFFF);           ///< text
inline constexpr Color Muted = Color::Hex(0xA9B3C7);         ///< text that matters less
inline constexpr Color Night = Color::Hex(0x0D111C);         ///< the darkest tone, opaque
inline constexpr Color Glass = Color::Hex(0x111726, 0.78f);  ///< a panel over the game
inline constexpr Color Sheet = Color::Hex(0x1A2134, 0.98f);  ///< a popup
inline constexpr Color Card = Color::Hex(0x2A344E, 0.92f);   ///< something that lies on a panel
inline constexpr Color Well = Color::Hex(0x070A12, 0.6f);    ///< a track or a field, sunk into a panel
inline constexpr Color Hairline = Color::Hex(0xFFFFFF, 0.12f);
inline constexpr Color Dim = Color::Hex(0x05070D, 0.7f);  ///< over whatever is behind a popup

/// Light from above: darkens a surface to `foot` of its colour at the bottom.
inline Gradient Sheen(float foot) {
    return {{{0.f, Colors::White.Shaded(foot)}, {1.f, Colors::White}}};
}

// Lengths
inline constexpr float Margin = 36.f;  ///< from the screen's edge
inline constexpr float Gap = 20.f;
inline constexpr float Radius = 22.f;
inline constexpr float TouchSize = 96.f;  ///< the height of a button
inline constexpr float Slant = 0.17f;     ///< of the heavy italics, which buttons and bars lean with

// Text. Each shrinks to fit its rectangle; only `Body` wraps.
/// Canvas units to the em of the smallest text: 11 pixels where the canvas is widest for its window, at 4:3.
inline constexpr float SmallestText = 22.f;
inline constexpr TextStyle Display{.font = Font::Heavy, .size = 104.f};
inline constexpr TextStyle Title{.font = Font::Heavy, .size = 56.f};
inline constexpr TextStyle Heading{.font = Font::Heavy, .size = 38.f};
inline constexpr TextStyle Number{.font = Font::Heavy, .size = 44.f, .tabularDigits = true};
inline constexpr TextStyle Label{.font = Font::Bold, .size = 30.f};
inline constexpr TextStyle Body{.font = Font::Regular, .size = 32.f, .wrap = true};
inline constexpr TextStyle Caption{.font = Font::Bold, .size = 23.f, .letterSpacing = 0.06f};

/// A style with another alignment, and another size if one is given.
constexpr TextStyle Aligned(TextStyle style, Align align, float size = 0.f) {
    style.align = align;
    if (size > 0.f) style.size = size;
    return style;
}
constexpr TextStyle Resized(TextStyle style, float size) {
    return Aligned(style, style.align, size);
}

/// Sorting orders of the canvases.
namespace Order {
inline constexpr int Hud = 0;
inline constexpr int Screens = 10;
inline constexpr int Popups = 20;
inline constexpr int Notices = 30;
inline constexpr int OpenList = 40;
inline constexpr int AdBreak = 50;
inline constexpr int StartUp = 60;
}  // namespace Order

/// Icons that mean the same on every screen. Any other name of the icon font works too.
namespace Icons {
inline constexpr const char* Cash = "paid";
inline constexpr const char* Gem = "diamond";
inline constexpr const char* Video = "smart_display";
inline constexpr const char* Close = "close";
inline constexpr const char* Back = "arrow_back_ios_new";
inline constexpr const char* Settings = "settings";
inline constexpr const char* Garage = "warehouse";
inline constexpr const char* Shop = "shopping_cart";
inline constexpr const char* Bike = "two_wheeler";
inline constexpr const char* Repair = "build";
inline constexpr const char* Nitro = "bolt";
inline constexpr const char* Lock = "lock";
inline constexpr const char* Check = "check";
inline constexpr const char* Star = "star";
inline constexpr const char* Time = "timer";
inline constexpr const char* Trophy = "emoji_events";
}  // namespace Icons

}  // namespace Content::Theme
