#pragma once

#include "core/ui/OptionalWidgets.h"

namespace Game {

/// The lamp of one upgrade level.
class UpgradeStep : public Component {
public:
    Ref<Image> background;
    Ref<SceneObject> check;
    Ref<Image> image;
    Color colorAvaiable = Colors::Green;
    Color colorNotAvaiable = Colors::Red;
    Color colorDisable = Colors::Red;

    /// The level has been bought.
    void setIsOn(bool value) const;
    void setIsAvaiable(bool value) const;
    /// The line has such a level at all.
    void SetIsUpgradeable(bool value) const;
};

}  // namespace Game
