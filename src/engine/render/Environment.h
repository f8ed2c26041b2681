#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The sun, the sky and the air. The defaults are a clear late afternoon.
struct Atmosphere {
    Vec3 toSun{-0.66f, 0.5f, -0.56f};
    Color sunColor = Color::Hex(0xFFDBA0);
    float sunIntensity = 0.8f;
    Color skyLight = Color::Hex(0xB9C0D4);     ///< falls on what faces up
    Color groundLight = Color::Hex(0xC6AC96);  ///< falls on what faces down

    Color zenithColor = Color::Hex(0x3C7FDB);
    Color horizonColor = Color::Hex(0xDCE3EC);  ///< also the haze; the backdrop where there is no sky
    Color sunGlowColor = Color::Hex(0xFFD9A4);  ///< the horizon below the sun
    bool hasSky = true;
    float cloudCover = 0.42f;  ///< 0..1

    float hazeStart = 60.f;  ///< metres
    float hazeEnd = 1250.f;  ///< metres at the highest quality; nothing is drawn beyond it

    /// Neutral light from the front, for thumbnails and rooms.
    static Atmosphere Studio();
};

/// Gives a scene its atmosphere. The one enabled last holds.
class Environment : public Component {
public:
    Atmosphere atmosphere;

    /// The defaults when none is enabled.
    static const Atmosphere& current();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
