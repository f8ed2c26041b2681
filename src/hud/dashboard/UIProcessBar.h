#pragma once

#include "core/Prelude.h"
#include "engine/ui/Ui.h"

namespace Game {

/// The bar that fills while the player stays in a zone. The static operations do nothing without one.
class UIProcessBar : public Component {
public:
    static inline Ref<UIProcessBar> instance;

    Ref<Image> imageFiller;
    Ref<Text> titleText;  ///< optional

    static void Show(std::string_view title);
    /// `progress` is 0..1.
    static void Update(float progress);
    static void Hide();

private:
    void Awake() override;
};

}  // namespace Game
