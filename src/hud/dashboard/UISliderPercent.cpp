/*
 * Rewrites a percentage label whenever its slider moves or the object is enabled.
 */
#include "hud/dashboard/UISliderPercent.h"

namespace Game {

void UISliderPercent::Awake() {
    slider = GetComponent<Slider>();
    if (slider) slider->onValueChanged.Subscribe(this, &UISliderPercent::UpdateText);
}

void UISliderPercent::OnEnable() {
    if (slider) UpdateText(slider->value());
}

void UISliderPercent::UpdateText(float value) {
    // In a range of 2 to 6, a value of 5 gives 0.75, written as 75.
    const float share = InverseLerp(slider->minValue, slider->maxValue, value);
    if (valueText) valueText->setText(FormatNumber(share * 100.f, "F0") + percentStr);
}

}  // namespace Game
