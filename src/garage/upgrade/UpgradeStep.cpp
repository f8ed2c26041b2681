/*
 * Paints the lamp of one level by whether the line has that level and whether it is bought.
 */
#include "garage/upgrade/UpgradeStep.h"

#include "engine/ui/Image.h"

namespace Game {

void UpgradeStep::setIsOn(bool value) const {
    SetShown(check, value);
    setIsAvaiable(value);
}

void UpgradeStep::setIsAvaiable(bool value) const {
    image->color = value ? colorAvaiable : colorNotAvaiable;
}

void UpgradeStep::SetIsUpgradeable(bool value) const {
    // Turns the check on for a level not yet bought too; setIsOn corrects it afterwards.
    SetShown(check, value);
    image->setEnabled(value);
    if (background) background->color = value ? colorNotAvaiable : colorDisable;
}

}  // namespace Game
