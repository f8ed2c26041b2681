#pragma once

#include "core/ui/OptionalWidgets.h"
#include "core/ui/PopupSlowMotion.h"

namespace Game {

/// The ride's settings: how to steer, privacy, and the way back to the garage. The scene's buttons open and close it.
class PopupSettings : public Component {
public:
    Ref<UIAnim> anim;  ///< the one on this object unless set
    Ref<Toggle> toggleTouch;
    Ref<Toggle> toggleGyro;
    Ref<Slider> sliderTouch;
    Ref<Slider> sliderGyro;
    Ref<Button> garage;
    Ref<Button> openPrivacyPolicyButton;
    Ref<Button> showPrivacyPolicyButton;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override { slowMotion.Release(); }
    void ShowSliders() const;
    static void AskBackToGarage();

    PopupSlowMotion slowMotion;
};

}  // namespace Game
