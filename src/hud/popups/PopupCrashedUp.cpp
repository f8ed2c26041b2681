/*
 * Shows a popup that offers a repair for a video or for cash, and tells the caller how it went.
 * The first Show fixes the price, packs it with the caller's callback into a Request and gives the
 * second Show three closures, each with its own copy. A button starts the hide and hands its
 * action to it. That action tests the game state again before it shows a video or takes cash. One
 * static instance serves all offers, so nothing shows before Awake has set it.
 */
#include "hud/popups/PopupCrashedUp.h"

#include "ads/AdsManager.h"
#include "bike/control/GameplayUtilities.h"
#include "bike/control/ICharacterController.h"
#include "bike/stats/VehicleStatsComponent.h"
#include "core/state/GameStateManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "garage/Checkout.h"
#include "hud/HudAds.h"

namespace Game {
namespace {

using RepairResult = PopupCrashedUp::RepairResult;

/// One offer to repair a bike.
struct Request {
    PopupCrashedUp::ResultAction report;
    std::string placement;
    std::string modeSuffix;
    int price = 0;

    void RepairByVideo() const {
        // The run may have ended while the popup was up; then the caller hears no more than the
        // Cancel.
        if (!PopupCrashedUp::RepairCondition()) return;
        // Holds its own copy of the callback, as the video can outlast this Request. Every status
        // but ShowSuccess counts as Failed.
        const auto onStatus = [report = report](AdEvent status, AdType) {
            report(status == AdEvent::ShowSuccess ? RepairResult::Success : RepairResult::Failed);
        };
        AdsManager::ShowVideoReward(onStatus, placement, "repair_car_popup" + modeSuffix);
    }

    void RepairByCash() const {
        if (!PopupCrashedUp::RepairCondition() || !Checkout::PayCash(price)) return;
        ShowAdBreak(placement, "repair_car_popup_" + modeSuffix);
        report(RepairResult::Success);
    }
};

}  // namespace

void PopupCrashedUp::Awake() {
    instance = this;
    if (!anim) anim = GetComponent<UIAnim>();
}

bool PopupCrashedUp::IsShowing() {
    return instance && instance->activeAndEnabled() && instance->anim->isUp();
}

bool PopupCrashedUp::RepairCondition() {
    using enum GameState;
    const GameState state = GameStateManager::CurrentState();
    return state != WaitGameOver && state != GameOver && state != WaitComplete && state != Complete;
}

void PopupCrashedUp::Show(Ref<ICharacterController> controller, std::string placement, ResultAction OnDone) {
    if (IsShowing() || !RepairCondition()) return;
    const VehicleStatsComponent& stats = *controller->vehicleStats;
    const Request request{OnDone ? std::move(OnDone) : [](RepairResult) {}, std::move(placement),
                          "_" + CurrentModeName(), GameplayUtilities::GetRepairPrice(stats.hpPercent(), stats.id)};
    Show(
        "SERIOUSLY DAMAGED!", "<i>WATCH VIDEO ADS TO FREE REPAIR!</i>", [request] { request.RepairByVideo(); },
        fmt::format("-{} $", request.price), [request] { request.RepairByCash(); },
        [request] { request.report(RepairResult::Cancel); });
}

void PopupCrashedUp::Show(std::string_view titleText, std::string_view messageText, Action confirmAction,
                          std::string_view contentCancelButton, Action cancelAction, Action onHide) {
    if (!instance) return;
    PopupCrashedUp& popup = *instance;
    popup.anim->FinishHide();
    popup.isAnswered = false;
    popup.title->setText(titleText);
    popup.message->setText(messageText);
    popup.repairByAdsButtonContent->setText("FREE");
    popup.Bind(*popup.repairByAdsButton, std::move(confirmAction));
    // Hidden only when both are missing: with a label and no action, a tap just closes the popup.
    popup.repairByCashButton->object().SetActive(cancelAction || !contentCancelButton.empty());
    popup.repairByCashButtonContent->setText(contentCancelButton);
    popup.Bind(*popup.repairByCashButton, std::move(cancelAction));
    popup.anim->Show({}, {}, std::move(onHide));
}

void PopupCrashedUp::Bind(Button& button, Action action) {
    // Subscriptions add up, so the previous offer's action has to go first.
    button.onClick.Clear();
    button.onClick.Subscribe(this, [this, action = std::move(action)] {
        // Both buttons share the flag, so the first tap wins.
        if (!std::exchange(isAnswered, true)) anim->Hide(action);
    });
}

}  // namespace Game
