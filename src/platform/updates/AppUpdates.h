/*
 * Declares the update service as three operations that are polled instead of calling back. The
 * caller keeps the returned record and reads it frame by frame until `isDone`; the service writes
 * to the same object, which the caller sees as const. The info from the first operation is what
 * the second one takes.
 */
#pragma once

#include <memory>
#include <optional>

#include "engine/base/Enum.h"
#include "platform/Service.h"

namespace Platform {

enum class UpdateAvailability {
    Unknown = 0,
    UpdateNotAvailable = 1,
    UpdateAvailable = 2,
    DeveloperTriggeredUpdateInProgress = 3,
};
NAME_ENUM(UpdateAvailability, Unknown, UpdateNotAvailable, UpdateAvailable, DeveloperTriggeredUpdateInProgress)

enum class InstallStatus { Unknown = 0, Pending = 1, Downloading = 2, Downloaded = 3, Installed = 5, Failed = 6 };
NAME_ENUM(InstallStatus, Unknown, Pending, Downloading, Downloaded, Installed, Failed)

enum class UpdateError { NoError, NoNetwork, StoreUnavailable, DownloadFailed, InstallFailed, Unknown };
NAME_ENUM(UpdateError, NoError, NoNetwork, StoreUnavailable, DownloadFailed, InstallFailed, Unknown)

struct AppUpdateInfo {
    UpdateAvailability availability = UpdateAvailability::Unknown;
    InstallStatus installStatus = InstallStatus::Unknown;
    int availableVersionCode = 0;
};

/// The store's in-app update service. Each operation returns a record that the store fills in on later frames.
class AppUpdates {
public:
    struct InfoRequest {
        bool isDone = false;
        UpdateError error = UpdateError::NoError;
        std::optional<AppUpdateInfo> info;
    };
    // On failure `isDone` comes with the status `Failed`, so being done is no sign of success.
    struct UpdateRequest {
        bool isDone = false;
        UpdateError error = UpdateError::NoError;
        InstallStatus status = InstallStatus::Pending;
        float downloadProgress = 0.f;  ///< 0 to 1
    };
    struct CompleteRequest {
        bool isDone = false;
        bool isSuccessful = false;
        std::optional<UpdateError> error;  ///< a failure may come without one
    };

    virtual ~AppUpdates() = default;

    // Shared ownership lets an operation finish its record even if the caller has dropped it.
    virtual std::shared_ptr<const InfoRequest> GetUpdateInfo() = 0;
    virtual std::shared_ptr<const UpdateRequest> StartImmediateUpdate(const AppUpdateInfo& info,
                                                                      bool allowAssetPackDeletion) = 0;
    virtual std::shared_ptr<const CompleteRequest> CompleteUpdate() = 0;
};

}  // namespace Platform
