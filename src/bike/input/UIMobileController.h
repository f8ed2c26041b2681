#pragma once

#include "bike/input/GameSettings.h"
#include "bike/input/UIControllerButton.h"

namespace Game {

class PlayerMobileControlInput;
class UIBoosterButton;

/// One layout of the on-screen controls, steered by two buttons. Any button may be missing.
class UIMobileController : public Component {
public:
    MobileController controller = MobileController::TouchScreen;  ///< the choice that it serves
    Ref<UIControllerButton> gasButton, reverseButton, leftButton, rightButton;
    Ref<UIControllerButton> driftButton, wheelieButton, stoppieButton;
    Ref<UIControllerButton> jumpButton, ragdollButton;  ///< one-shots
    Ref<UIBoosterButton> NOSButton;

    virtual void Enable(PlayerMobileControlInput&) { object().SetActive(true); }
    virtual void Disable() { object().SetActive(false); }
    /// Call it once a frame.
    virtual float GetHorizontaInput() { return InputOf(rightButton) - InputOf(leftButton); }

    static float InputOf(const Ref<UIControllerButton>& button) { return button ? button->input : 0.f; }
};

/// The layout that is steered by tilting the phone.
class UIMobileControllerGyro : public UIMobileController {
public:
    Curve gyroCurve;  ///< a factor, by the tilt in g

    void Enable(PlayerMobileControlInput& holder) override;
    void Disable() override;
    float GetHorizontaInput() override;

private:
    bool accelerometer = false;  ///< in use
    float gyroInput = 0.f;
};

}  // namespace Game
