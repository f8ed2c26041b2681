#pragma once

#include "core/Prelude.h"
#include "platform/consent/Consent.h"

namespace Engine {
class Button;
}

namespace Base::Ads {
class AdsSettings;
}

namespace Game {

/// The consent gate: no ad is requested before it allows it. It also holds the tracking-permission panel.
class UMP : public Component {
public:
    static inline Ref<UMP> instance;
    static constexpr char TAG[] = "UMP ";
    /// A consent step failed, or tracking was denied. Ads are let through from then on.
    static inline bool HasError = false;

    Platform::DebugGeography debugGeography = Platform::DebugGeography::Disabled;
    std::vector<std::string> testDeviceIds;
    Ref<SceneObject> content;  ///< the tracking-permission panel
    Ref<Button> continueButton;
    Ref<Button> privacyPolicyButton;

    static bool CanRequestAds();
    /// One consent check, which waits for the player where a form is due. With `reset`, earlier answers are dropped.
    static Routine IECheck(bool reset);
    static void ShowPrivacyOptionsForm();
    static void ResetConsentInformation();
    static void OpenPrivacy();

    /// Throws when the asset is missing.
    static AdsSettings& SettingsAds();
    static void SetSettingsAds(std::shared_ptr<AdsSettings> settings) { settingsAds = std::move(settings); }

private:
    void Awake() override;

    Routine AskTrackingPermission();
    static void OnConsentUpdated(const std::optional<std::string>& error);
    static void OnFormDismissed(const std::optional<std::string>& error);

    static inline std::shared_ptr<AdsSettings> settingsAds;
    static inline bool isChecking = false;
};

}  // namespace Game
