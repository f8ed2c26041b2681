#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace Game {

/// Shows its object on the minimap while it is active and enabled.
class MinimapMarker : public Engine::Component {
public:
    enum class Kind {
        Player,  ///< an arrow; the map is centred on it
        Dot,
        Badge,  ///< a disc with an icon
    };

    Kind kind = Kind::Badge;
    std::string icon;  ///< a name in the icon font, for a badge
    Engine::Color color;
    float size = 40.f;         ///< canvas units
    bool staysInView = false;  ///< beyond the map's rim it waits on the rim, to steer by

    /// Oldest first.
    static const std::vector<Engine::Ref<MinimapMarker>>& all();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Game
