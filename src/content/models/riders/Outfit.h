#pragma once

#include "content/models/kit/Sketch.h"

namespace Content {

enum class Headgear { FullFace, Motocross, OpenFace };

/// What sets one character apart, as bits.
enum Extra : unsigned {
    Ponytail = 1 << 0,
    Beard = 1 << 1,
    Moustache = 1 << 2,
    Crest = 1 << 3,
    CatEars = 1 << 4,
    Backpack = 1 << 5,
    Scarf = 1 << 6,
    Armour = 1 << 7,  ///< a hump on the back and sliders on the knees
    Shades = 1 << 8,
};

/// A character's build and colours.
struct Outfit {
    float girth = 1.f;  ///< multiplies the thickness of trunk and limbs
    Headgear headgear = Headgear::FullFace;
    Color helmet;
    Color helmetStripe;
    Color visor = Palette::Ink;
    Color jacket;
    Color yoke;    ///< the shoulders
    Color accent;  ///< bands and the emblem on the back
    Color sleeves;
    Color gloves = Palette::Rubber;
    Color trousers;
    Color boots = Palette::Rubber;
    Color skin = Color::Hex(0xE6AE86);
    Color hair = Color::Hex(0x4A2E1C);
    unsigned extras = 0;

    bool Has(Extra extra) const { return (extras & extra) != 0; }
};

/// The helmet and what shows of the face, where they are on the figure at rest.
Sketch DrawHead(const Outfit& outfit);

}  // namespace Content
