#pragma once

#include <span>

#include "content/models/kit/MeshBuilder.h"

namespace Content {

/// A cut across a raised track.
struct DeckSection {
    Vec3 position;  ///< the middle of the riding surface
    Quat rotation;
    float width = 0.f;      ///< metres
    bool hasRails = false;  ///< on the stretch that ends here
    bool isKicker = false;  ///< likewise

    Vec3 At(float across, float up = 0.f, float ahead = 0.f) const {
        return position + rotation * Vec3{across, up, ahead};
    }
};

struct DeckColors {
    Color surface;
    Color accent;  ///< kerbs, rails and the girder
    Color light;   ///< the strip on the rails, and the arrows
};

/// Metres from the riding surface down to the girder's keel.
inline constexpr float DeckDepth = 1.4f;

/// Adds one unbroken run of track to what is drawn and to what is ridden on.
void AddDeck(MeshBuilder& shown, MeshBuilder& solid, std::span<const DeckSection> run, const DeckColors& colors);

}  // namespace Content
