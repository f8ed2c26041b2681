/*
 * Opens and closes the shop through static calls on its one instance, and holds the close button
 * back each time it opens.
 */
#include "garage/shop/PopupIAP.h"

#include "core/ui/OptionalWidgets.h"
#include "data/DataManager.h"

namespace Game {

void PopupIAP::Awake() {
    instance = this;
    if (!anim) anim = GetComponent<UIAnim>();
    slowMotion.Follow(*anim);
}

void PopupIAP::Show() {
    if (DataManager::InReview() || !instance) return;
    const Ref<PopupIAP> shop = instance;
    const auto offerClose = [shop] {
        // Kept in closeDelay for OnDisable to kill, or the timer of a shop closed early could
        // still show the button.
        shop->closeDelay =
            Tween::Call(shop, shop->timeWaitUltillAdLoaded, [shop] { SetShown(shop->buttonClose, true); });
    };
    shop->anim->Show([shop] { SetShown(shop->buttonClose, false); }, offerClose);
}

void PopupIAP::Hide() {
    if (instance) instance->anim->Hide();
}

}  // namespace Game
