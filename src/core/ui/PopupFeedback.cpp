/*
 * Runs the feedback popup from opening to sending. Feedback clears the input and binds the button
 * with the star count, and SubmitFeedback logs the text, then queues Post if a form is configured.
 * The popup hides without waiting for the upload, whose outcome appears as a toast.
 */
#include "core/ui/PopupFeedback.h"

#include "core/analytics/FirebaseManager.h"
#include "core/ui/OptionalWidgets.h"
#include "core/ui/UIToast.h"
#include "core/util/MainThreadDispatcher.h"
#include "data/DataManager.h"
#include "engine/host/App.h"
#include "engine/storage/RecordJson.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/web/WebRequest.h"

namespace Base::UI {
namespace {

constexpr size_t ShortestFeedback = 12;  ///< UTF-16 units

bool IsLongEnough(std::string_view text) {
    // Characters outside the basic plane count as two units, so six emoji of that kind are enough.
    return Utf16Length(text) >= ShortestFeedback;
}

const char* PlatformName() {
    if (!App::isMobile()) return "Linux";
    return App::operatingSystem == App::OperatingSystem::Android ? "Android" : "iOS";
}

void Thank() {
    UIToast::ShowLoading("Thank you for taking out the time!");
}

}  // namespace

void PopupFeedback::Awake() {
    instance = this;
    if (!anim) anim = GetComponent<UIAnim>();
    if (message) message->setText(messageContent);
    // The length checks need an input field; without one the rest of the popup still works.
    if (!contentFeedback) return;
    contentFeedback->onValueChanged.Subscribe(
        this, [this](const std::string& text) { submitFeedbackButton->interactable = IsLongEnough(text); });
    contentFeedback->onEndEdit.Subscribe(this, [](const std::string& text) {
        if (!text.empty() && !IsLongEnough(text)) UIToast::ShowNotice("Feedback should be more than 12 characters");
    });
}

void PopupFeedback::ShowFeedback(int star) {
    if (instance) instance->Feedback(star);
}

void PopupFeedback::Feedback(int star) {
    anim->Show([this, star] {
        if (contentFeedback) contentFeedback->setText("");
        // Set after the text is cleared, so the popup opens with the button enabled. Submitting an
        // empty text just closes it.
        submitFeedbackButton->interactable = true;
        Game::SetClick(submitFeedbackButton, this, [this, star] { SubmitFeedback(star); });
    });
}

void PopupFeedback::SubmitFeedback(int star) {
    // Disabled first, so that a second tap during the hide cannot send the text again.
    submitFeedbackButton->interactable = false;
    const std::string text = contentFeedback ? contentFeedback->text() : "";
    if (text.empty()) return anim->Hide();

    FirebaseManager::LogEvent(
        "feedback_submit",
        {{"appBundleID", App::identifier}, {"platform", PlatformName()}, {"content", text}, {"star", star}});
    // With no form to post to, the thanks follow the hide. Otherwise they wait until Post has
    // succeeded.
    if (googleFormID.empty() || entryFeedbackId.empty()) return anim->Hide(Thank);
    MainThreadDispatcher::Enqueue(Post(text));
    anim->Hide();
}

// The text is taken by value because the coroutine outlives the call that queued it.
Routine PopupFeedback::Post(std::string text) {
    Game::UserData& user = *Game::DataManager::UserData;
    WebRequest::Form form{
        {entryFeedbackId, text}, {entryUserId, user.id}, {entryFacebookeId, ""}, {entryUserData, RecordToJson(user)}};
    // Drops the fields whose key is configured as empty. The feedback key cannot be one of them,
    // as SubmitFeedback has checked it.
    std::erase_if(form, [](const auto& field) { return field.first.empty(); });

    const WebRequest request = WebRequest::Post(ReplaceAll(urlGoogleForm, "{0}", googleFormID), form);
    // The user record and this popup's members are read before this wait; nothing after it touches
    // either.
    co_await request;
    if (request.succeeded()) {
        Log::Info("Form upload complete!");
        Thank();
    } else {
        Log::Error(request.error());
        UIToast::ShowError("Sorry, your feedback could not be sent.");
    }
}

void PopupFeedback::Hide() {
    if (anim->status() == UIAnimStatus::IsShow) anim->Hide();
}

}  // namespace Base::UI
