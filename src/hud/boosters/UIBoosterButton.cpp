/*
 * Turns contacts on a booster button into a fired booster or a request for a video, and keeps its
 * count in step with the bike. Presses pass through Touch and OnPointerUp to ActiveBuff, which
 * checks the game state and the time since the last press. The count comes from the bike that
 * Follow subscribes to, and goes on through the static OnAmountUpdate to enabled buttons of the
 * same type. Update moves the subscriptions when the bike changes.
 */
#include "hud/boosters/UIBoosterButton.h"

#include "bike/stats/VehicleStatsComponent.h"
#include "core/device/HapticFeedback.h"
#include "core/state/GameStateManager.h"
#include "data/DataManager.h"
#include "gameplay/run/PlayerVehicleStats.h"
#include "hud/HudAds.h"

namespace Game {

namespace {

constexpr float SpentEnergy = 0.01f;

}  // namespace

// A count of 2 shows the badge with "2"; a count of 0 or less with 3 offered shows "+3". Only the
// visible label is written, so the hidden one keeps its old text.
void ShowBoosterStock(int count, SceneObject& badge, Text& countLabel, int offered, Button& offer, Text& offerLabel) {
    badge.SetActive(count > 0);
    offer.object().SetActive(count <= 0);
    count > 0 ? countLabel.setText(ToText(count)) : offerLabel.setText("+" + ToText(offered));
}

void UIBoosterButton::OnEnable() {
    setProgress(0.f);
    isBoosterActive = isEnter = false;
    ShowIcon(normalSprite);
    OnAmountUpdate.Subscribe(this, [this](BoosterType changed, int value) {
        // A button that already shows this count skips the redraw.
        if (changed == type && value != owned) setAmount(value);
    });
    Follow(playerStats ? playerStats->vehicleStats : nullptr);
}

void UIBoosterButton::OnDisable() {
    Follow({});
    OnAmountUpdate.Unsubscribe(this);
}

void UIBoosterButton::Update() {
    // The bike spawns after the HUD, and may be swapped.
    if (playerStats && playerStats->vehicleStats != followed) Follow(playerStats->vehicleStats);
}

void UIBoosterButton::Follow(Ref<VehicleStatsComponent> stats) {
    // The old bike must be let go first, or it would go on writing its count and charge to this
    // button.
    if (followed) {
        followed->boostAmountChanged.Unsubscribe(this);
        followed->OnBoostValueChanged.Unsubscribe(this);
    }
    followed = stats;
    setAmount(stats ? stats->boostAmount() : 0);
    if (!stats) return;

    stats->boostAmountChanged.Subscribe(this, [this](int value) {
        setAmount(value);
        OnAmountUpdate.Raise(BoosterType::Nitro, value);
    });
    stats->OnBoostValueChanged.Subscribe(this, [this](float percent) {
        setProgress(percent);
        if (percent < SpentEnergy) ShowIcon(normalSprite);
    });
    if (type != BoosterType::None) UpdateData();
}

void UIBoosterButton::setAmount(int value) {
    owned = value;
    ShowBoosterStock(owned, *ownerGroup, *ownerContent, getByAds, *buttonGetByAds, *buttonGetByAdsContent);
}

void UIBoosterButton::UpdateData() {
    if (playerStats && playerStats->vehicleStats) OnAmountUpdate.Raise(type, playerStats->vehicleStats->boostAmount());
}

void UIBoosterButton::OnStateUpdate(float value) {
    // The two exact values act as signals: 0.5 would unblock presses and leave the fill alone.
    isBoosterActive = value == 1.f;
    if (value == 0.f) setProgress(0.f);
}

void UIBoosterButton::AddItem(int value) {
    if (type == BoosterType::Nitro && DataManager::UserData) {
        // The sum stops at the integer's limit where a plain addition would overflow.
        DataManager::UserData->nitro = SaturatingSum(DataManager::UserData->nitro, value);
    }
    UpdateData();
}

void UIBoosterButton::Touch() {
    // In Click mode a contact only arms the button, and leaving it disarms it. In the other mode
    // the booster fires here at once.
    isEnter = activeBy == ActiveBy::Click;
    if (!isEnter) ActiveBuff();
}

void UIBoosterButton::OnPointerUp(const Pointer&) {
    if (std::exchange(isEnter, false)) ActiveBuff();
}

void UIBoosterButton::ActiveBuff() {
    if (GameStateManager::CurrentState() != GameState::Play || isBoosterActive) return;
    // One touch can report both a press and an entry, and this gap drops the second. The initial
    // minus infinity lets the first press through.
    if (Time::now() - lastTimeActive <= activeSpaceTime) return;
    lastTimeActive = Time::now();

    if (owned <= 0) {
        return ShowVideo(ToText(type), ToText(type) + "_" + CurrentModeName(), Guarded(this, [this] {
                             if (RequestByAdsSuccess) RequestByAdsSuccess(getByAds);
                         }));
    }
    HapticFeedback::PlayImpact(ImpactStyle::Light);
    ShowIcon(activeSprite);
    if (BoosterActiveTrigger) BoosterActiveTrigger();
    // Announced after the trigger, so that a booster spent within it is already counted.
    UpdateData();
}

void UIBoosterButton::ShowIcon(const std::shared_ptr<Sprite>& sprite) const {
    if (iconImage && sprite) iconImage->sprite = sprite;
}

}  // namespace Game
