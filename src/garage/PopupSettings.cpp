/*
 * Connects the ride's settings widgets to GameSettings in both directions. Awake makes the widgets
 * write their values there, and each time the popup is enabled it reads them back. The slider of
 * the chosen steering method is the one shown.
 */
#include "garage/PopupSettings.h"

#include "bike/input/GameSettings.h"
#include "core/state/GameStateManager.h"
#include "core/ui/PopupMessage.h"
#include "engine/ui/Ui.h"
#include "gameplay/run/GameplayController.h"
#include "services/UMP.h"

namespace Game {

void PopupSettings::Awake() {
    if (!anim) anim = GetComponent<UIAnim>();
    // Needs the animation to be set, hence the fallback just before it.
    slowMotion.Follow(*anim);

    const auto chooses = [this](MobileController controller) {
        return [this, controller](bool isOn) {
            // A toggle that turns off stores nothing, but it still updates the sliders.
            if (isOn) GameSettings::setController(controller);
            ShowSliders();
        };
    };
    toggleTouch->onValueChanged.Subscribe(this, chooses(MobileController::TouchScreen));
    toggleGyro->onValueChanged.Subscribe(this, chooses(MobileController::Gyro));
    sliderTouch->onValueChanged.Subscribe(this, GameSettings::setButtonSensitivity);
    sliderGyro->onValueChanged.Subscribe(this, GameSettings::setGyroSensitivity);
    SetClick(garage, this, AskBackToGarage);
    SetClick(openPrivacyPolicyButton, this, UMP::OpenPrivacy);
    SetClick(showPrivacyPolicyButton, this, UMP::ShowPrivacyOptionsForm);
}

void PopupSettings::OnEnable() {
    // Any controller other than the gyro shows as touch. The widgets are filled without notifying,
    // so that opening the popup does not write the settings back, and the sliders must then be
    // updated by hand.
    const bool isTilt = GameSettings::controller() == MobileController::Gyro;
    (isTilt ? toggleGyro : toggleTouch)->SetWithoutNotify(true);
    (isTilt ? toggleTouch : toggleGyro)->SetWithoutNotify(false);
    sliderTouch->SetWithoutNotify(GameSettings::buttonSensitivity());
    sliderGyro->SetWithoutNotify(GameSettings::gyroSensitivity());
    ShowSliders();
}

void PopupSettings::ShowSliders() const {
    SetShown(sliderTouch, toggleTouch->isOn());
    SetShown(sliderGyro, toggleGyro->isOn());
}

void PopupSettings::AskBackToGarage() {
    const auto leave = [] {
        // Progress is saved before the switch of state leaves the ride.
        GameplayController::Save();
        GameStateManager::Main();
    };
    PopupMessage::Show("BACK TO GARAGE", "DO YOU WANT BACK TO GARAGE?", "OK", leave, "CANCEL");
}

}  // namespace Game
