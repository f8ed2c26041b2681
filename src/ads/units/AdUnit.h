#pragma once

#include "ads/networks/UnitWaterfall.h"
#include "core/Prelude.h"
#include "platform/ads/AdValue.h"

namespace Base::Ads {

/// A component that holds one ad of its own, and reports each change of its status to the hub.
class AdUnit : public Component {
public:
    AdMediation mediation = AdMediation::ADMOB;
    AdType type;  ///< the format that the hub and the callers hear
    std::string placementName = "default";
    std::string itemName = "default";

    AdEvent status() const { return currentStatus; }
    void setStatus(AdEvent value);
    virtual std::string adUnitId() = 0;

protected:
    explicit AdUnit(AdType format) : type(format) {}

    AdEvent currentStatus = AdEvent::None;
};

/// A unit of the mobile ads service, which walks its own list of ids.
class AdmobUnit : public AdUnit {
public:
    std::string TAG;

    /// Leaves the unit without ids for a player who sees no ads.
    void InitAd(std::vector<std::string> ids, std::string placement, std::string item);
    std::string adUnitId() override { return units.adUnitId; }

protected:
    static constexpr float LoadTimeLimit = 30.f;  ///< seconds of game time

    AdmobUnit(AdType format, std::string tag) : AdUnit(format), TAG(std::move(tag)) {}

    /// Repeats `tryOne` down the list until an ad has loaded; the next walk starts from the top again.
    Routine WalkUnits(std::function<Routine()> tryOne);
    /// Picks the id to load. An empty one is passed over, and gives false.
    bool SelectUnit(AdType format);
    /// Ends when the status has left `LoadRequest`, or after `limit` seconds of game time.
    Routine AwaitLoad(float limit);
    Wait UntilOffScreen();
    void ReportPaid(const std::string& placement, const Platform::AdValue& value, Platform::AdResponseInfo response);

    UnitWaterfall units;
};

}  // namespace Base::Ads
