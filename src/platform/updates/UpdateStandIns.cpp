/*
 * Plays the update service and the review prompt from a script. The update operations hand out a
 * record at once, and the reply, which shares ownership of it, fills it in later; a download goes
 * on filling it step by step. The review operations call back instead, and a launch that shows the
 * prompt calls back only when the player closes it.
 */
#include "platform/updates/UpdateStandIns.h"

namespace Platform {
namespace {

using namespace Engine;

constexpr float DownloadStep = 0.25f;  ///< share that arrives each `StepTime`
constexpr float StepTime = 0.4f;       ///< seconds

// Being offline has its own error whatever the operation; any other failure gets the error that
// the caller names.
UpdateError ErrorOf(const Outcome& outcome, UpdateError whenOnline) {
    return outcome == "offline" ? UpdateError::NoNetwork : whenOnline;
}

}  // namespace

AppUpdatesStandIn::AppUpdatesStandIn()
    : StandIn({.name = "updates",
               .requests = {{"check", {"noResult"}}, {"download", {}}, {"complete", {"noResult"}}},
               .values = {{"availability", "UpdateNotAvailable"}, {"versionCode", 2}},
               .choices = {{"availability", EnumTableOf(UpdateAvailability{}).names}}}) {}

std::shared_ptr<const AppUpdates::InfoRequest> AppUpdatesStandIn::GetUpdateInfo() {
    const auto request = std::make_shared<InfoRequest>();
    AlwaysAnswer("check", [this, request](const Outcome& outcome) {
        // Set for each outcome. "noResult" neither fails nor succeeds, so it passes both tests
        // below and leaves a finished request with no error and no info.
        request->isDone = true;
        if (outcome.failed()) request->error = ErrorOf(outcome, UpdateError::StoreUnavailable);
        if (!outcome.ok()) return;
        // The constructor limits the scripted word to the enum's own names, which is what the
        // unchecked dereference relies on. `installStatus` keeps its default.
        request->info = {.availability = *ParseEnum<UpdateAvailability>(Value<std::string>("availability")),
                         .availableVersionCode = Value<int>("versionCode")};
    });
    return request;
}

std::shared_ptr<const AppUpdates::UpdateRequest> AppUpdatesStandIn::StartImmediateUpdate(const AppUpdateInfo& info,
                                                                                         bool) {
    // Recorded when the download is asked for, so a download that then fails has its line too.
    Record("download", {{"versionCode", info.availableVersionCode}});
    const auto request = std::make_shared<UpdateRequest>();
    // A failure overwrites the whole record, which also puts the progress back to 0.
    AlwaysAnswer("download", [this, request](const Outcome& outcome) {
        if (outcome.ok()) return Download(request);
        *request = {true, ErrorOf(outcome, UpdateError::DownloadFailed), InstallStatus::Failed};
    });
    return request;
}

// Looks at the progress first, then adds a step and calls itself again through the clock. From 0
// it takes four steps of 0.25, so the fifth call finds 1 and finishes, after 4 * 0.4 = 1.6 seconds
// of waiting. The share is exact in binary, so the sum reaches 1 without a rounding error.
void AppUpdatesStandIn::Download(std::shared_ptr<UpdateRequest> request) {
    request->isDone = request->downloadProgress >= 1.f;
    request->status = request->isDone ? InstallStatus::Downloaded : InstallStatus::Downloading;
    if (request->isDone) return;
    ServiceClock::Later(this, StepTime, [this, request] {
        request->downloadProgress += DownloadStep;
        Download(request);
    });
}

std::shared_ptr<const AppUpdates::CompleteRequest> AppUpdatesStandIn::CompleteUpdate() {
    const auto request = std::make_shared<CompleteRequest>();
    AlwaysAnswer("complete", [request](const Outcome& outcome) {
        *request = {.isDone = true, .isSuccessful = outcome.ok()};
        // "noResult" ends unsuccessful with `error` still empty, the case that a caller must not
        // dereference.
        if (outcome.failed()) request->error = ErrorOf(outcome, UpdateError::InstallFailed);
    });
    return request;
}

void ReviewsStandIn::RequestFlow(std::function<void(ReviewError, const Ticket&)> onDone) {
    // Uses `Answer`, not `AlwaysAnswer`, so a script can say "silent" and `onDone` is never
    // called. Callers need to cope with that, here and in `LaunchFlow`.
    Answer("request", [onDone](const Outcome& outcome) {
        if (outcome.ok()) return onDone(ReviewError::NoError, "ticket");
        onDone(ReviewError::RequestFailed, {});
    });
}

void ReviewsStandIn::LaunchFlow(const Ticket&, std::function<void(ReviewError)> onDone) {
    Record("launch");
    Answer("launch", [this, onDone](const Outcome& outcome) {
        if (outcome.failed()) return onDone(ReviewError::LaunchFailed);
        // A skipped prompt is reported like a shown one. A launch while a prompt is open ends here
        // too, since a second prompt would replace the first and its `onDone` would be lost.
        if (outcome == "skip" || prompt) return onDone(ReviewError::NoError);
        ShowPrompt([onDone] { onDone(ReviewError::NoError); });
    });
}

void ReviewsStandIn::ShowPrompt(const Action& onClosed) {
    using namespace SystemLook;
    prompt = std::make_unique<StandInView>("ReviewPrompt", StandInView::Layer::Dialog);
    Image& sheet =
        AddSheet(prompt->root(), "star", "Thank you!", "On a phone, the store would ask for your review at this point.",
                 "Test prompt: nothing is published.");
    Button& close = AddPill(sheet, "CloseReview", At(Align::Bottom, {0.f, 72.f}, {400.f, 96.f}), "Done");
    close.onClick.Subscribe(*prompt, [this, onClosed] {
        prompt.reset();
        onClosed();
    });
    // A view starts hidden, so the prompt appears only once it is complete.
    prompt->SetVisible(true);
}

}  // namespace Platform
