/*
 * Decides when to ask for a rating and handles the answer. Leaving the Complete state leads to
 * OfferIfDue, which compares wins and play time with a threshold kept in the preferences. Before
 * showing, it moves the threshold on from 3 to 5 and then to -1. Submit asks for the review, while
 * Close leads on to the feedback popup when the offer came from here.
 */
#include "core/ui/PopupReview.h"

#include "core/analytics/FirebaseManager.h"
#include "core/ui/PopupFeedback.h"
#include "data/DataManager.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "garage/offers/PopupSelectFTUE.h"
#include "services/InAppReview.h"

namespace Base::UI {
namespace {

using Game::DataManager;

constexpr char ThresholdKey[] = "winToShow";
constexpr int FirstThreshold = 3;
constexpr int ThresholdStep = 2;
constexpr int LastThreshold = 5;
constexpr int SecondsForAWin = 100;

void LogAnswer(std::string_view eventName) {
    FirebaseManager::LogEvent(eventName, {{"total_play", DataManager::UserData->totalPlay()}});
}

}  // namespace

void PopupReview::Awake() {
    instance = this;
    if (!anim) anim = GetComponent<UIAnim>();
    if (message) message->setText(messageContent);
    submitButton->onClick.Subscribe(this, &PopupReview::Submit);
    closeButton->onClick.Subscribe(this, &PopupReview::Close);
    GameStateManager::OnGameStateChanged.Subscribe(this, [this](GameState, GameState last, const Payload&) {
        if (last == GameState::Complete) OfferIfDue();
    });
}

int PopupReview::WinToShow() {
    if (!instance) return Preferences::GetInt(ThresholdKey, FirstThreshold);
    // The stored value wins; the component's own number serves only until one has been stored.
    return instance->winToShow = Preferences::GetInt(ThresholdKey, instance->winToShow);
}

void PopupReview::SetWinToShow(int value) {
    if (instance) instance->winToShow = value;
    Preferences::SetInt(ThresholdKey, value);
    Preferences::Save();
}

void PopupReview::OfferIfDue() {
    const int threshold = WinToShow();
    if (DataManager::InReview() || IsShowed || threshold < 0) return;
    if (!Game::PopupSelectFTUE::IsShowed()) return;
    const Game::UserData& user = *DataManager::UserData;
    // Either measure is enough: at threshold 3, three wins or 300 seconds of play. The product is
    // taken in 64 bits to avoid overflow.
    if (user.totalWin < threshold && user.totalTimePlay() < int64_t(threshold) * SecondsForAWin) return;

    // Stored before the popup shows, so an offer counts even if the app ends before an answer.
    // Threshold 3 meets 3 <= 5 - 2 and becomes 5; 5 does not, and becomes -1, which stops later
    // offers.
    SetWinToShow(threshold <= LastThreshold - ThresholdStep ? threshold + ThresholdStep : -1);
    Show({}, [] { PopupFeedback::ShowFeedback(0); });
}

void PopupReview::Show(Action onRate, Action onHide) {
    IsShowed = true;
    actionOnRate = std::move(onRate);
    actionOnClose = std::move(onHide);
    anim->Show();
}

void PopupReview::Submit() {
    // Ignores taps while the popup is hiding, so that one offer logs one answer and runs one
    // action.
    if (anim->isLeaving()) return;
    Game::InAppReview::Review();
    LogAnswer("rate_submit");
    anim->Hide(actionOnRate);
}

void PopupReview::Close() {
    if (anim->isLeaving()) return;
    LogAnswer("rate_close");
    anim->Hide(actionOnClose);
}

void PopupReview::Hide() {
    // Goes through Close, so hiding from code is also logged as a refusal and runs the close
    // action.
    if (anim->status() == UIAnimStatus::IsShow) Close();
}

}  // namespace Base::UI
