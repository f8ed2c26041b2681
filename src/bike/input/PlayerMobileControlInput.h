#pragma once

#include "bike/input/UIMobileController.h"

namespace Game {

/// The on-screen control set: its layouts, of which the settings choose one, and the buttons that all of them share.
/// While it is enabled, the player's input controller wires it.
class PlayerMobileControlInput : public Component {
public:
    std::vector<Ref<UIMobileController>> UIMobileControllers;
    // Each of these may be missing.
    Ref<Button> slowMotionButton, teleport, changeCameraButton, turnLightbutton, headLightButton;
    Ref<Button> buttonResetBike, skipMission, RepairBike, jumpButton;

    MobileController currentControl = MobileController::TouchScreen;
    Ref<UIMobileController> current;

    float forwardInput() const { return Read(&UIMobileController::gasButton); }
    float backInput() const { return Read(&UIMobileController::reverseButton); }
    float stoppieInput() const { return Read(&UIMobileController::stoppieButton); }
    float wheelieInput() const { return Read(&UIMobileController::wheelieButton); }
    float driftInput() const { return Read(&UIMobileController::driftButton); }
    /// Call it once a frame.
    float horizontalInput() { return current ? current->GetHorizontaInput() : 0.f; }

    void ChooseLayout(MobileController kind);
    void ClearAllListener();
    /// Lights the head-light button up while the light is on.
    void HeadLightStageChanged(bool on);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    float Read(Ref<UIControllerButton> UIMobileController::* button) const;

    Color headLightNormalColor, headLightPressedColor;
};

}  // namespace Game
