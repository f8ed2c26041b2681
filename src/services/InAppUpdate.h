#pragma once

#include "core/Prelude.h"
#include "platform/updates/AppUpdates.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Game {

/// Asks the store for a newer version and offers it on a panel. It moves to the top level and survives scene loads, so
/// it must carry its own canvas.
class InAppUpdate : public Component {
public:
    /// Hears how an update ended: an empty text means that it succeeded.
    using ErrorCallback = std::function<void(const std::string&)>;

    Ref<SceneObject> content;
    Ref<Button> updateButton;
    Ref<Button> laterButton;
    Ref<Text> updateStatus;
    std::string TAG = "IN_APP_UPDATE ";

    /// Answers true only for an update that is available; false at once off Android.
    Routine CheckForUpdate(std::function<void(bool)> isAvaiable);
    /// Shows the panel, and ends when it has closed. A forced update offers no way round it.
    Routine DOShow(ErrorCallback onUpdateError, bool forceUpdate);
    /// Runs the store's own update, with what the last check found.
    Routine UpdateApp(ErrorCallback onUpdateError);

private:
    void Awake() override;
    void Start() override;

    Routine GetUpdateInfo(bool& isAvailable);
    Routine CompleteUpdate(ErrorCallback onUpdateError);
    Routine RunUpdateStep();
    void OnUpdateClicked();
    void OnLaterClicked();
    void ClosePanel(const std::string& reason);
    void SetButtonsInteractable(bool value);
    void ShowError(const std::string& status, const std::string& logLine);

    std::optional<Platform::AppUpdateInfo> appUpdateInfo;
    ErrorCallback OnUpdateError;
    bool isUpdating = false;  ///< from the press of the update button until that has failed
};

}  // namespace Game
