#pragma once

#include "core/Prelude.h"
#include "engine/ui/Ui.h"

namespace Game {

/// Writes the value of the slider beside it as a percentage of its range.
class UISliderPercent : public Component {
public:
    Ref<Text> valueText;
    std::string percentStr = "%";

    void UpdateText(float value);

private:
    void Awake() override;
    void OnEnable() override;

    Ref<Slider> slider;
};

}  // namespace Game
