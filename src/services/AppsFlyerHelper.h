#pragma once

#include <optional>

#include "core/Prelude.h"

namespace Game {

/// Starts the install-attribution service, and marks a player who came through a campaign as non-organic.
class AppsFlyerHelper : public Component {
public:
    static inline Ref<AppsFlyerHelper> instance;

    bool getConversionData = true;  ///< listen for where the install came from

    /// Does nothing without a live helper.
    static Routine IEStartSDK();
    /// An id that stays the same from run to run.
    static std::string UserId();
    static const std::string& devKey();
    static const std::string& appID();

    // For the service to call.
    void onConversionDataSuccess(const std::string& conversionData);
    static void onConversionDataFail(const std::string& error);
    static void onAppOpenAttribution(const std::string& attributionData);
    static void onAppOpenAttributionFailure(const std::string& error);

private:
    void Awake() override;
    void Start() override;

    void MarkPlayer();

    std::optional<bool> pendingMark;  ///< held until the save has been loaded
};

}  // namespace Game
