#pragma once

#include "garage/info/UIGarageElement.h"

namespace Game {

class VehicleBase;

/// Names a bike and shows its grade.
class UIVehicleInfo : public UIGarageElement {
public:
    Ref<Image> rankImage;
    Ref<Text> rankText;
    Ref<Text> typeText;
    Ref<Text> nameText;
    Ref<Text> brandText;
    Ref<Image> starImage;
    SpriteList starSprites;  ///< from two stars up

    virtual void SetInfo(const VehicleBase& vehicle);
};

}  // namespace Game
