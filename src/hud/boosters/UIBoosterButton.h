#pragma once

#include "core/Prelude.h"
#include "engine/ui/Ui.h"

namespace Game {

struct PlayerVehicleStats;
class VehicleStatsComponent;

/// Fires a booster and shows how many are left, or offers more for a video.
class UIBoosterButton : public Component, public PressHandler, public ContactHandler {
public:
    enum class BoosterType { None = 0, Nitro = 1, Shield = 2 };
    enum class ActiveBy {
        AnyContact = 0,  ///< a touch, or a finger that slides onto it
        Click = 1,       ///< a release over it
    };
    using OnAmountUpdateDelegate = Event<BoosterType, int>;

    /// Keeps all buttons of one type showing the same count.
    static inline OnAmountUpdateDelegate OnAmountUpdate;

    std::shared_ptr<PlayerVehicleStats> playerStats;
    BoosterType type = BoosterType::Nitro;
    ActiveBy activeBy = ActiveBy::AnyContact;
    int getByAds = 2;              ///< boosters for one video
    float activeSpaceTime = 0.1f;  ///< seconds of game time between two presses

    Ref<SceneObject> ownerGroup;
    Ref<Text> ownerContent;
    Ref<Button> buttonGetByAds;  ///< only a badge: it must not take pointers
    Ref<Text> buttonGetByAdsContent;
    Ref<Image> processImage;
    Ref<Image> iconImage;
    std::shared_ptr<Sprite> normalSprite, activeSprite;

    // The on-screen controls set these.
    Action BoosterActiveTrigger;
    std::function<void(int)> RequestByAdsSuccess;

    int amount() const { return owned; }
    void setAmount(int value);
    float progress() const { return processImage->fillAmount(); }
    void setProgress(float value) { processImage->setFillAmount(value); }
    /// Announces the bike's count to every button of this type.
    void UpdateData();

    // For a scene to bind.
    void OnValueUpdate(float value) { setProgress(value); }
    /// 1 blocks presses; 0 also empties the fill.
    void OnStateUpdate(float value);
    void AddItem(int value);

    void OnPointerDown(const Pointer&) override { Touch(); }
    void OnPointerEnter(const Pointer&) override { Touch(); }
    void OnPointerUp(const Pointer&) override;
    void OnPointerExit(const Pointer&) override { isEnter = false; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Follow(Ref<VehicleStatsComponent> stats);
    void Touch();
    void ActiveBuff();
    void ShowIcon(const std::shared_ptr<Sprite>& sprite) const;

    Ref<VehicleStatsComponent> followed;
    int owned = 0;
    float lastTimeActive = -Infinity;
    bool isBoosterActive = false;
    bool isEnter = false;
};
NAME_ENUM(UIBoosterButton::BoosterType, None, Nitro, Shield)

/// Shows either the count of a booster or, when there is none, what a video would give.
void ShowBoosterStock(int count, SceneObject& badge, Text& countLabel, int offered, Button& offer, Text& offerLabel);

}  // namespace Game
