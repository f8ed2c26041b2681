/*
 * Puts a text on the one live toast and takes it down after a countdown. The static calls go
 * through the instance set in Awake, and Show leaves the movement to the animator and the waiting
 * to a routine hosted by UIAnimManager. Each new text replaces the countdown of the one before.
 */
#include "core/ui/UIToast.h"

#include "core/audio/SoundManager.h"
#include "core/ui/UIAnimManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Base::UI {
namespace {

void ShowOnLiveToast(std::string_view text, bool blockTouch, float duration, std::shared_ptr<Sprite> picture) {
    if (!UIToast::instance) return Log::Warning("UIToast NULL");
    UIToast::instance->Show(text, blockTouch, duration, std::move(picture));
}

}  // namespace

void UIToast::Awake() {
    instance = this;
}

void UIToast::ShowNotice(std::string_view text, float durationAutoHide, std::shared_ptr<Sprite> picture) {
    ShowOnLiveToast(text, false, durationAutoHide, std::move(picture));
}

void UIToast::ShowError(std::string_view text, float durationAutoHide, std::shared_ptr<Sprite> picture) {
    ShowNotice(text, durationAutoHide, std::move(picture));
}

void UIToast::ShowLoading(std::string_view text, float durationAutoHide, std::shared_ptr<Sprite> picture) {
    ShowOnLiveToast(text, true, durationAutoHide, std::move(picture));
}

void UIToast::Hide() {
    if (!instance) return;
    instance->countdown.Stop();
    instance->anim->Hide();
}

UIAnimStatus UIToast::Status() {
    return instance ? instance->anim->status() : UIAnimStatus::IsHide;
}

ToastType UIToast::Type() {
    return instance ? instance->type : ToastType::Notice;
}

void UIToast::Show(std::string_view text, bool blockTouch, float durationAutoHide, std::shared_ptr<Sprite> picture) {
    // A toast on its way out is finished first, so it reads hidden and plays its entrance again,
    // even for the same text.
    anim->FinishHide();
    const bool isUp = anim->status() != UIAnimStatus::IsHide;
    // A repeat does not extend the time: a 3 second notice repeated after 2 seconds still leaves
    // at 3.
    if (isUp && ToLower(message->text()) == ToLower(text)) return;

    if (disableTouch) disableTouch->SetActive(blockTouch);
    if (icon && picture) icon->sprite = std::move(picture);
    message->setText(text);
    // Left running, the old countdown would hide the new text early.
    countdown.Stop();
    // A toast that is already up swaps its text without a new entrance or sound.
    if (!isUp) anim->Show({}, [this] { PlaySound(); });
    countdown = UIAnimManager::StartDoCoroutine(Countdown(durationAutoHide));
}

void UIToast::PlaySound() const {
    SoundManager::PlayClip(type == ToastType::Error ? soundError
                                                    : (type == ToastType::Loading ? soundLoading : soundNotice));
}

Routine UIToast::Countdown(float seconds) {
    if (seconds > 0.f) co_await Seconds(seconds);
    // If the animator refused the show, it still reads hidden and this does nothing.
    anim->Hide();
}

}  // namespace Base::UI
