/*
 * Runs a booster button by messages alone. During play a press posts the booster's event if any
 * are held, or else asks for a video and raises AddMoreItem. The progress of the boost comes back
 * through the Start, Update and End methods, which set the fill and block further presses until
 * the end. The stock changes only through setTotal, never by the press itself.
 */
#include "hud/boosters/UIButtonBoost.h"

#include "core/device/HapticFeedback.h"
#include "core/state/GameStateManager.h"
#include "core/ui/UIToast.h"
#include "core/util/EventDispatcher.h"
#include "data/DataManager.h"
#include "hud/HudAds.h"
#include "hud/boosters/UIBoosterButton.h"

namespace Game {

void UIButtonBoost::OnEnable() {
    if (!DataManager::GameConfig) return;
    const GameState state = GameStateManager::CurrentState();
    if (state == GameState::Play) button->interactable = true;
    isBoosterActive = false;
    // Only a fresh run clears the fill. Play entered from a state other than Ready counts as a run
    // resumed, and keeps it.
    const bool runBegins = state == GameState::Init || state == GameState::Ready ||
                           (state == GameState::Play && GameStateManager::Last() == GameState::Ready);
    if (runBegins) ShowBoost(0.f);
    activeBooter->SetActive(held > 0);
    Refresh();
}

void UIButtonBoost::Start() {
    button->onClick.Subscribe(this, &UIButtonBoost::Press);
    button->interactable = true;
    ShowBoost(0.f);
}

void UIButtonBoost::setTotal(int value) {
    if (std::exchange(held, value) != value) Refresh();
}

void UIButtonBoost::Press() {
    if (GameStateManager::CurrentState() != GameState::Play || isBoosterActive)
        return UIToast::ShowNotice("Booster is Active...");
    if (held > 0) {
        HapticFeedback::PlayImpact(ImpactStyle::Light);
        return EventDispatcher::PostEvent(int(activeByEventId));
    }
    const std::string placement = ToText(activeByEventId);
    // The reward is only announced here; the count on the button waits for setTotal.
    ShowVideo(placement, placement + "_" + CurrentModeName(), Guarded(this, [this] { AddMoreItem.Raise(getByAds); }));
}

void UIButtonBoost::StartBoosterValue(const MessageBooster& message) {
    if (message.eventID != activeByEventId) return;
    // Until the first update the button still takes clicks, but the flag turns them into the
    // notice.
    isBoosterActive = button->interactable = true;
    ShowBoost(message.process);
    buttonGetByAds->object().SetActive(false);
}

void UIButtonBoost::UpdateBoosterValue(const MessageBooster& message) {
    if (message.eventID != activeByEventId) return;
    button->interactable = false;
    ShowBoost(message.process);
}

void UIButtonBoost::EndBoosterValue(const MessageBooster& message) {
    if (message.eventID != activeByEventId) return;
    button->interactable = true;
    isBoosterActive = false;
    ShowBoost(message.process);
    // Start hid the offer, so the stock is drawn again to bring it back if nothing is held.
    Refresh();
}

void UIButtonBoost::ChangeSprite(std::shared_ptr<Sprite> sprite) {
    if (iconImage && sprite) iconImage->sprite = std::move(sprite);
}

void UIButtonBoost::Refresh() const {
    ShowBoosterStock(held, *ownerGroup, *ownerContent, getByAds, *buttonGetByAds, *buttonGetByAdsContent);
}

// At 0 the marker is hidden as well as the fill emptied; 0.4 shows it with the bar at 40%.
void UIButtonBoost::ShowBoost(float process) const {
    activeBooter->SetActive(process > 0.f);
    processImage->setFillAmount(process);
}

}  // namespace Game
