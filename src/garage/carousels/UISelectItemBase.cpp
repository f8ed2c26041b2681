/*
 * Shows a card's selection as a check mark that is set at once on waking and fades afterwards.
 */
#include "garage/carousels/UISelectItemBase.h"

#include "engine/ui/Ui.h"

namespace Game {

void CheckedCard::Awake() {
    ItemCard::Awake();
    SetShown(checkmark, isSelected());
}

void CheckedCard::ShowSelectionMark(bool isOn) {
    if (!checkmark) return;
    // Completing the running fade lets its callback finish now, so it can't hide a mark shown
    // after it.
    Tween::KillByTarget(checkmark, KillMode::Complete);
    if (isOn) {
        checkmark->color.a = 0.f;
        SetShown(checkmark, true);
    }
    UiTween::FadeGraphic(checkmark, isOn ? 1.f : 0.f, 0.25f).OnComplete([mark = checkmark, isOn] {
        SetShown(mark, isOn);
    });
}

}  // namespace Game
