/*
 * Lets any code drive the one progress bar through static calls, which reach the instance set in
 * Awake.
 */
#include "hud/dashboard/UIProcessBar.h"

namespace Game {

void UIProcessBar::Awake() {
    instance = this;
    Hide();
}

void UIProcessBar::Show(std::string_view title) {
    if (!instance) return;
    instance->object().SetActive(true);
    // The fill left from the last use is cleared.
    Update(0.f);
    if (instance->titleText) instance->titleText->setText(title);
}

void UIProcessBar::Update(float progress) {
    if (instance) instance->imageFiller->setFillAmount(progress);
}

void UIProcessBar::Hide() {
    if (instance) instance->object().SetActive(false);
}

}  // namespace Game
