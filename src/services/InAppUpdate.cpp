/*
 * Checks the store for a newer version, shows the panel that offers it and runs the store's
 * immediate update. A check leaves its result in appUpdateInfo, which UpdateApp then needs.
 * Pressing the update button runs a fresh check first and updates only if that still finds
 * something. DOShow merely waits for the panel to be hidden, so ClosePanel is what lets its caller
 * go on, while the outcome travels through the error callback.
 */
#include "services/InAppUpdate.h"

#include "core/analytics/FirebaseManager.h"
#include "engine/host/App.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Game {
namespace {

using Platform::AppUpdates;
using Platform::UpdateAvailability;
using Platform::UpdateError;

constexpr float ReadingTime = 1.f;  ///< seconds for which a status line stays

std::string Explain(const Platform::AppUpdateInfo& info) {
    switch (info.availability) {
        case UpdateAvailability::UpdateNotAvailable: return "No updates are available.";
        case UpdateAvailability::UpdateAvailable:
            return "An update available with VersionCode: " + ToText(info.availableVersionCode);
        case UpdateAvailability::DeveloperTriggeredUpdateInProgress:
            return "An update has been triggered by the developer and is in progress.";
        default: return "Update availability is unknown.";
    }
}

}  // namespace

void InAppUpdate::Awake() {
    transform().SetParent({});
    Scenes::KeepAcrossLoads(object());
    updateButton->onClick.Subscribe(this, &InAppUpdate::OnUpdateClicked);
    laterButton->onClick.Subscribe(this, &InAppUpdate::OnLaterClicked);
}

void InAppUpdate::Start() {
    // Hiding the panel here would also end a DOShow begun earlier, so the panel should be shown
    // only after Start has run.
    content->SetActive(false);
    updateStatus->setText("It's take a few seconds...");
}

// The callback is called once on each path and must not be empty. A failed check leaves found at
// false, so an error reads as no update.
Routine InAppUpdate::CheckForUpdate(std::function<void(bool)> isAvaiable) {
    updateButton->interactable = false;
    bool found = false;
    if (App::operatingSystem == App::OperatingSystem::Android) {
        FirebaseManager::LogEvent("iau_check");
        co_await EndOfFrame();
        co_await GetUpdateInfo(found);
    } else {
        Log::Info(TAG + "NOT SUPPORT PLATFORM");
    }
    isAvaiable(found);
}

// Writes to isAvailable only after the store has answered without an error. The reference points
// into the caller's frame, which stays alive because the caller awaits this routine.
Routine InAppUpdate::GetUpdateInfo(bool& isAvailable) {
    Log::Info(TAG + "GetAppUpdateInfo");
    updateStatus->setText("Getting Update Info...");
    const auto request = Platform::Get<AppUpdates>().GetUpdateInfo();
    co_await Until([request] { return request->isDone; });
    if (request->error != UpdateError::NoError) {
        const std::string code = EnumName(request->error);
        co_return ShowError("ERROR CODE: " + code, "GetAppUpdateInfo ERROR: " + code);
    }
    if (!request->info) co_return ShowError("ERROR: UpdateInfoResull NULL", "ERROR: UpdateInfoResull NULL");

    // The member keeps the result for UpdateApp, while the local copy keeps the texts and
    // decisions below consistent across the waits, even if another check replaces the member.
    const Platform::AppUpdateInfo info = appUpdateInfo.emplace(*request->info);
    Log::Info(TAG + "GetAppUpdateInfo SUCCESS");
    updateStatus->setText(fmt::format("Status: {} Version Code: {}", info.availability, info.availableVersionCode));
    Log::Info("{}Status: {} AppUpdateStatus: {} VersionCode: {}", TAG, info.availability, info.installStatus,
              info.availableVersionCode);
    co_await Seconds(ReadingTime);

    FirebaseManager::LogEvent("iau_check_" + EnumName(info.availability));
    isAvailable = info.availability == UpdateAvailability::UpdateAvailable;
    // RunUpdateStep sets isUpdating before its own check, so that check cannot turn the button
    // back on in the middle of an update.
    updateButton->interactable = isAvailable && !isUpdating;
    updateStatus->setText(Explain(info));
    co_await Seconds(ReadingTime);
}

Routine InAppUpdate::DOShow(ErrorCallback onUpdateError, bool forceUpdate) {
    FirebaseManager::LogEvent("iau_show");
    OnUpdateError = std::move(onUpdateError);
    laterButton->object().SetActive(!forceUpdate);
    content->SetActive(true);
    while (content->activeSelf()) co_await NextFrame();
}

void InAppUpdate::OnUpdateClicked() {
    FirebaseManager::LogEvent("iau_click_update");
    updateStatus->setText("Getting Update info...");
    // Both buttons go off before the work starts, so a second press cannot start another update or
    // close the panel under this one.
    SetButtonsInteractable(false);
    StopAllRoutines();
    StartRoutine(RunUpdateStep());
}

// Ends in one of three ways: nothing available closes the panel with "not_available", success
// closes it with an empty text, and an error reports its text but keeps the panel open with both
// buttons on for another try. The callback may therefore be called several times for one DOShow.
Routine InAppUpdate::RunUpdateStep() {
    isUpdating = true;
    bool isAvailable = false;
    co_await CheckForUpdate([&isAvailable](bool answer) { isAvailable = answer; });
    std::string error;
    // Both callbacks capture locals by reference. That holds because each routine is awaited to
    // its end before the locals are read.
    if (isAvailable) co_await UpdateApp([&error](const std::string& text) { error = text; });
    isUpdating = false;

    if (!isAvailable) co_return ClosePanel("not_available");
    if (error.empty()) co_return ClosePanel("");
    if (OnUpdateError) OnUpdateError(error);
    SetButtonsInteractable(true);
}

void InAppUpdate::OnLaterClicked() {
    FirebaseManager::LogEvent("iau_click_later");
    SetButtonsInteractable(false);
    ClosePanel("later");
}

// Reports through onUpdateError once on each path: here when no check result is held or the
// request failed, otherwise at the end of CompleteUpdate. It is called without a test, so it must
// not be empty.
Routine InAppUpdate::UpdateApp(ErrorCallback onUpdateError) {
    co_await EndOfFrame();
    if (!appUpdateInfo) {
        const std::string error = "appUpdateManager or appUpdateInfo is NULL";
        onUpdateError(error);
        co_return Log::Error(TAG + error);
    }
    FirebaseManager::LogEvent("iau_update_start");
    updateStatus->setText("Start update...");
    Log::Info(TAG + "StartUpdate");
    const auto request = Platform::Get<AppUpdates>().StartImmediateUpdate(*appUpdateInfo, true);
    while (!request->isDone) {
        const std::string progress = FormatNumber(request->downloadProgress, "#0.0");
        updateStatus->setText(fmt::format("Update {} Download Process {}", request->status, progress));
        Log::Info("{}StartUpdate: {} {}", TAG, request->status, progress);
        co_await Seconds(0.25f);
    }
    // The loop ends on isDone, which does not yet mean success. Any status but Failed goes on to
    // CompleteUpdate, which asks for the final result.
    if (request->status != Platform::InstallStatus::Failed) co_return co_await CompleteUpdate(onUpdateError);

    const std::string error = EnumName(request->error);
    FirebaseManager::LogEvent("iau_update_request_" + error);
    ShowError("UPDATE REQUEST ERROR CODE: " + error, "UPDATE REQUEST ERROR CODE: " + error);
    // Keeps the error line on screen for a moment before the callback lets the panel change.
    co_await Seconds(ReadingTime);
    onUpdateError(error);
}

Routine InAppUpdate::CompleteUpdate(ErrorCallback onUpdateError) {
    updateStatus->setText("Get update result...");
    Log::Info(TAG + "GetUpdateResult");
    const auto request = Platform::Get<AppUpdates>().CompleteUpdate();
    co_await Until([request] { return request->isDone; });

    // A failure always has a text, as an empty one reads as success.
    const std::string error = request->isSuccessful ? "" : EnumName(request->error.value_or(UpdateError::Unknown));
    if (request->isSuccessful) {
        FirebaseManager::LogEvent("iau_update_success");
        updateStatus->setText("Update Success!");
        Log::Info(TAG + "SUCCESS");
    } else {
        FirebaseManager::LogEvent("iau_update_" + error);
        ShowError("ERROR CODE: " + error, "ERROR: " + error);
    }
    co_await Seconds(ReadingTime);
    onUpdateError(error);
}

void InAppUpdate::ClosePanel(const std::string& reason) {
    // The reason is delivered before the panel is hidden, so whoever waits on DOShow already has
    // it when the wait ends.
    if (OnUpdateError) OnUpdateError(reason);
    content->SetActive(false);
}

void InAppUpdate::SetButtonsInteractable(bool value) {
    updateButton->interactable = value;
    laterButton->interactable = value;
}

void InAppUpdate::ShowError(const std::string& status, const std::string& logLine) {
    updateStatus->setText(status);
    Log::Error(TAG + logLine);
}

}  // namespace Game
