#pragma once

#include <variant>

#include "ads/AdTypes.h"
#include "ads/native/PluginRecords.h"
#include "core/Prelude.h"

namespace Game {

/// Starts the marketing-events service and tells it what each ad earned. Its failures never reach a caller.
class TikTokHelper : public Component {
public:
    /// Where an ad came from, by the ads service or by the native-ad plugin, if that is known.
    using ResponseData = std::variant<std::monostate, Platform::AdResponseInfo, AdResponseData>;

    static constexpr std::string_view TAG = "TIKTOK ";
    static inline Ref<TikTokHelper> instance;

    std::string androidTikTokAppId = "7310862954178306519";
    std::string iosTikTokAppId = "7281936405527184063";

    static Routine IEStartSDK();
    static void LogRevenue(AdType adtype, const std::string& adUnitId, const std::optional<Platform::AdValue>& adValue,
                           const ResponseData& responseData);

private:
    void Awake() override { instance = this; }
};

}  // namespace Game
