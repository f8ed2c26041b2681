/*
 * Drives the single ad overlay through static calls that are passed on to the instance registered
 * on waking. Showing a message places the panel, sets the text and starts the bar, and the bar is
 * also the timer: when it is full, its completion takes the overlay down. One tween handle is
 * shared by showing, hiding and progress updates, so the latest call replaces the bar movement of
 * the one before. A flag remembers whether a notice or the loading view is up, which decides who
 * may hide it.
 */
#include "ads/AdsToast.h"

#include "core/ui/UIToast.h"
#include "data/currency/CurrencyManager.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"

namespace Base::Ads {
namespace {

constexpr float HideTime = 0.25f;  ///< seconds in which the bar runs full before the overlay goes

/// The entry at `index`, which then moves on, round and round.
const std::string& TakeInTurn(const std::vector<std::string>& entries, int& index) {
    // Wrapping comes before the read, so the stored index may equal the size: with 3 entries,
    // index 2 returns the last one and leaves 3, which becomes 0 next time. The list must not be
    // empty, or this divides by zero; both callers check first.
    index %= int(entries.size());
    return entries[index++];
}

}  // namespace

void AdsToast::Awake() {
    instance = this;
    // The picture hides the wallet: coins that set off while it is up would fly over it.
    Game::CurrencyManager::walletCover = loadingObject;
    content->SetActive(false);
    loadingSlider->setValue(0.f);
}

bool AdsToast::Announce(std::string_view operation) {
    if (instance) {
        Log::Info("AdsToast {}", operation);
    } else {
        Log::Warning("AdsToast NULL");
    }
    return bool(instance);
}

void AdsToast::ShowLoading(const std::string& message, float durationAutoHide, bool changeImage) {
    if (Announce("ShowLoading")) instance->DOShow(message, durationAutoHide, true, changeImage);
}

void AdsToast::ShowNotice(const std::string& message, float durationAutoHide) {
    if (Announce("ShowNotice")) instance->DOShow(message, durationAutoHide, false, false);
}

void AdsToast::HideLoading() {
    if (Announce("HideLoading")) instance->Hide(HideTime);
}

void AdsToast::HideNotice() {
    // Returns without a log entry if the loading view is up, as the flag is set only while a
    // notice shows.
    if (instance && instance->showsNotice) instance->Hide(HideTime);
}

void AdsToast::SetUpdate(const std::string& message, float process, float durationTime, bool showLoadingImage) {
    if (!instance) return;
    instance->content->SetActive(true);
    instance->loadingObject->SetActive(showLoadingImage);
    // Also clears the notice flag, so a later `HideNotice` leaves this progress view alone.
    instance->PlaceStatusLine(false);
    instance->SetMessage(message);
    // No completion is attached here, which is what keeps the overlay up once the bar arrives.
    instance->MoveBar(process, durationTime);
}

void AdsToast::ChangeImage() {
    if (instance) instance->NextPicture();
}

void AdsToast::Preview() {
    NextPicture();
    if (!messages.empty()) SetMessage(messages.front());
}

void AdsToast::DOShow(std::string text, float durationAutoHide, bool showLoadingImage, bool changeImage) {
    // The picture covers the wallet: coins that fly to it would otherwise go on over the picture.
    if (showLoadingImage) Game::CurrencyManager::LandCoins();
    if (showLoadingImage && changeImage) NextPicture();
    loadingObject->SetActive(showLoadingImage);
    PlaceStatusLine(!showLoadingImage);
    FitPicture();
    // Falls back in two steps: an empty text takes the next of `messages`, and if that gives
    // nothing either, `messageDefault` is used.
    if (text.empty() && !messages.empty()) text = TakeInTurn(messages, messageIndex);
    SetMessage(text.empty() ? messageDefault : text);
    content->SetActive(true);
    // Without a positive duration `MoveBar` starts no tween to carry the completion, so the
    // overlay is taken down at once.
    if (durationAutoHide <= 0.f) return Reset();
    MoveBar(1.f, durationAutoHide).OnComplete([this] { Reset(); });
}

void AdsToast::Hide(float durationTime) {
    // A full bar has nothing left to run, so the overlay goes without the short delay.
    if (loadingSlider->value() >= 1.f) return Reset();
    MoveBar(1.f, durationTime).OnComplete([this] { Reset(); });
}

void AdsToast::Reset() {
    showsNotice = false;
    // Replaces any tween still running and empties the bar for the next showing.
    MoveBar(0.f, 0.f);
    loadingObject->SetActive(false);
    content->SetActive(false);
}

void AdsToast::SetMessage(const std::string& text) {
    message->setText(isToUpperCase ? ToUpper(text) : text);
}

void AdsToast::PlaceStatusLine(bool isNotice) {
    // Set before the early return, so `HideNotice` works even when no panel is assigned.
    showsNotice = isNotice;
    if (!statusLine) return;
    // A copy: the shift below starts from the laid-out place each time and does not add up over
    // repeated notices.
    Place place = isNotice ? statusOnNotice : statusOnLoading;
    const UIAnimStatus shared = UIToast::Status();
    if (isNotice && (shared == UIAnimStatus::IsShowing || shared == UIAnimStatus::IsShow))
        place.position.y -= belowSharedNotice;
    statusLine->setPlace(place);
}

void AdsToast::NextPicture() {
    if (loadingSpriteInReoucesFolder.empty()) return;
    loadingImage->sprite = Resources::Load<Sprite>(TakeInTurn(loadingSpriteInReoucesFolder, loadingSpriteIndex));
    FitPicture();
}

void AdsToast::FitPicture() {
    if (!loadingImage->sprite || !aspectRatioFitter) return;
    const Vec2 size = loadingImage->sprite->rect.size;
    // Width over height, so a 1600 by 900 picture gives about 1.78.
    aspectRatioFitter->aspectRatio = size.x / size.y;
    Layout::MarkDirty(loadingImage->rectTransform());
}

/// On real time, so that neither a pause nor a popup's slow motion holds the overlay up.
Tween AdsToast::MoveBar(float value, float duration) {
    // The member is emptied before the old tween is killed, so with a zero duration the handle
    // returned is an empty one.
    std::exchange(barTween, {}).Kill();
    if (duration > 0.f) {
        barTween = UiTween::Value(loadingSlider, value, duration).SetClock(Clock::Real).SetOwner(this);
    } else {
        loadingSlider->setValue(value);
    }
    return barTween;
}

}  // namespace Base::Ads
