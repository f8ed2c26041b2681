/*
 * Puts one mission offer on screen and answers it by a button or when its countdown ends. Request
 * fills in the popup and starts the countdown. The buttons lead to Answer, which hides the popup,
 * runs the action and then asks for an ad break. The countdown carries the instance id, by which
 * Hide and a newer offer stop it.
 */
#include "hud/popups/UIMissionRequest.h"

#include "core/state/GameStateManager.h"
#include "data/DataManager.h"
#include "hud/HudAds.h"
#include "hud/popups/UIMissionReward.h"

namespace Game {

void UIMissionRequest::Awake() {
    instance = this;
    anim = GetComponent<UIAnim>();
    slowMotion.Follow(*anim);
    acceptButton->onClick.Subscribe(this, [this] { Answer(onAccept, "accept_"); });
    decilineButton->onClick.Subscribe(this, [this] { Answer(onDeciline, "deciline_"); });
    GameStateManager::OnGameStateChanged.Subscribe(this, [](GameState current, GameState, Payload) {
        if (current == GameState::Main) Hide();
    });
}

void UIMissionRequest::Request(std::string_view description, std::string id, GameMode, Action onAcceptSuccess,
                               Action onDeciline, int autoAcceptTime) {
    if (!instance || UIMissionReward::isShow) return;
    UIMissionRequest& popup = *instance;
    if (!popup.anim->isUp() && !popup.anim->CanShow()) return;

    popup.onAccept = std::move(onAcceptSuccess);
    popup.onDeciline = std::move(onDeciline);
    popup.missionId = std::move(id);
    popup.descriptionText->setText(ToUpper(description));
    if (popup.icon && !popup.iconSprites.empty()) popup.icon->sprite = Random.Pick(popup.iconSprites);
    if (!popup.anim->isUp()) popup.anim->Show();
    popup.StartCountdown(autoAcceptTime);
}

void UIMissionRequest::Hide() {
    if (!instance) return;
    Tween::KillById(instance->instanceId());
    instance->anim->Hide();
}

void UIMissionRequest::StartCountdown(int seconds) {
    const auto write = [this](int left) {
        textAutoAccept->setText(left > 0 ? ToUpper(fmt::format("Automatically accept quest in {} seconds", left))
                                         : "ADS BREAKING!");
    };
    // With ads removed or VIP the offer lapses here and neither action runs; without user data it
    // is accepted.
    const auto end = [this] {
        const auto& user = DataManager::UserData;
        user && (user->isRemovedAds() || user->isVIP()) ? Hide() : Answer(onAccept, "accept_");
    };
    write(seconds);
    // A replaced offer's countdown would otherwise run on and accept the new offer early.
    Tween::KillById(instanceId());
    Tween::Value<int>(this, seconds, 0, float(seconds), write)
        .SetClock(Clock::Real)
        .SetId(instanceId())
        .OnComplete(end);
}

// `action` is a copy, as it may make a new Request that overwrites the member it came from.
void UIMissionRequest::Answer(Action action, std::string_view itemPrefix) {
    // The buttons can still be tapped while the popup fades.
    if (!anim->isUp()) return;
    Hide();
    if (action) action();
    ShowAdBreak(name(), std::string(itemPrefix) + missionId, transform());
}

}  // namespace Game
