#pragma once

#include "garage/upgrade/UpgradeListener.h"

namespace Engine {
class Material;
}

namespace Game {

/// A popup with a bike's upgrades and a button that rides out.
class PopupVehicle : public Component, public UpgradeSheet {
public:
    static inline Ref<PopupVehicle> instance;

    Ref<UIAnim> anim;  ///< the one on this object unless set
    Ref<Button> buttonPlay;

    void ShowClick() const { anim->SetShow(); }
    void HideClick() const { anim->SetHide(); }
    void UpdateInfo(std::shared_ptr<VehicleBase> current);

private:
    void Awake() override;
    static void RideOut();
};

/// A popup for customising, whose buttons its scene binds.
class PopupVehicleCustomization : public Component {
public:
    static inline Ref<PopupVehicleCustomization> instance;

    Ref<Button> buttonBuyPlay, buttonEquid, buttonBuySoft, buttonBuyHard, buttonBuyAds, buttonBuyVip;

    static void ShowClick();
    static void HideClick();

private:
    void Awake() override;

    Ref<UIAnim> anim;
};

/// Holds the two popups for a scene's buttons.
class UIManager : public Component {
public:
    static inline Ref<UIManager> instance;

    Ref<Game::PopupVehicle> popupVehicle;
    Ref<Game::PopupVehicleCustomization> popupVehicleCustomization;

    /// Both are empty without a live manager.
    static Ref<Game::PopupVehicle> PopupVehicle() { return instance ? instance->popupVehicle : nullptr; }
    static Ref<Game::PopupVehicleCustomization> PopupVehicleCustomization() {
        return instance ? instance->popupVehicleCustomization : nullptr;
    }

private:
    void Awake() override { instance = this; }
};

/// A button that fades materials to its colour.
class ButtonColor : public Component {
public:
    Ref<Button> button;
    Color color;
    std::vector<std::shared_ptr<Material>> materials;

private:
    void Awake() override;
    void Paint() const;
};

}  // namespace Game
