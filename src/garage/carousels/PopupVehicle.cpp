/*
 * Drives the bike popup, the customising popup and the buttons that recolour materials. Both
 * popups register themselves as the shared instance when they wake. The bike popup redraws on each
 * change event of the bike catalogue, and its play button hands the ride out to the hide animation
 * as a callback.
 */
#include "garage/carousels/PopupVehicle.h"

#include "data/DataManager.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "garage/levels/PopupStageLevel.h"

namespace Game {

void PopupVehicle::Awake() {
    instance = this;
    if (!anim) anim = GetComponent<UIAnim>();
    VehicleDatas::OnChanged.Subscribe(this, &PopupVehicle::UpdateInfo);
    SetClick(buttonPlay, this, [this] { anim->Hide(RideOut); });
}

void PopupVehicle::RideOut() {
    // In stage list mode the level select opens and its cards start the game; any other mode
    // starts it directly.
    DataManager::GameConfig->gameFlowMode == GameFlowMode::StageList ? PopupStageLevel::Show()
                                                                     : GameStateManager::Init();
}

void PopupVehicle::UpdateInfo(std::shared_ptr<VehicleBase> current) {
    if (!current) return;
    ShowBike(current);
    SetSprite(currentStar, stars, current->star);
    const int most = current->totalMaxUpgradeLevel();
    // A bike with 9 possible upgrades shows the first 9 lamps and hides the rest.
    for (int level = 0; const Ref<UpgradeStep>& lamp : upgradeSteps) SetShown(lamp, level++ < most);
    // Stages count from one, so 3 upgrades out of 9 read "STAGE 04/10".
    SetText(currentDescriptionLabel, fmt::format("STAGE {:02}/{:02}", current->totalUpgradeLevel() + 1, most + 1));
}

void PopupVehicleCustomization::Awake() {
    instance = this;
    anim = GetComponent<UIAnim>();
}

void PopupVehicleCustomization::ShowClick() {
    // Does nothing until a popup has woken.
    if (instance) instance->anim->Show();
}

void PopupVehicleCustomization::HideClick() {
    if (instance) instance->anim->Hide();
}

void ButtonColor::Awake() {
    button->onClick.Subscribe(this, [this] { Paint(); });
}

void ButtonColor::Paint() const {
    static constexpr std::string_view property = "_DiffuseColor";
    for (const auto& material : materials) {
        // Read before the new colour is written, because the fade starts from it.
        const Color before = material->GetColor(property);
        material->SetColor(property, color);
        Tween::Value<Color>(*material, before, color, 0.5f,
                            [target = Ref(*material)](Color now) { target->SetColor(property, now); });
    }
}

}  // namespace Game
