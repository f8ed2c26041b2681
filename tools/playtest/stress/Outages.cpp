#include "playtest/stress/Outages.h"

#include <nlohmann/json.hpp>

#include "platform/StandIns.h"

namespace Playtest {
namespace {

constexpr const char* Services[] = {"ads",     "nativeAds", "consent", "attribution", "marketing",
                                    "updates", "reviews",   "store",   "analytics",   "remote"};
constexpr const char* Troubles[] = {"slow", "fail", "silent", "offline"};
constexpr const char* ShowRequests[] = {"rewarded.show", "interstitial.show", "appOpen.show"};

}  // namespace

void UpsetServices(RandomStream& random) {
    // Starts empty each time, so a service that isn't drawn has no entry. A draw may give no more
    // than a slow store and an offline network.
    nlohmann::json script = nlohmann::json::object();
    // Indexing a missing key creates it, so the nested entries need no setting up. Each service
    // has a 30% chance of trouble.
    for (const char* service : Services)
        if (random.Chance(0.3f)) script[service]["mode"] = random.Pick(Troubles);
    // Separate from the mode above, so ads can be both slow and closed early.
    for (const char* request : ShowRequests)
        if (random.Chance(0.2f)) script["ads"]["outcomes"][request] = random.Chance(0.5f) ? "fail" : "closeEarly";
    if (random.Chance(0.1f)) script["ads"]["values"]["expirySeconds"] = random.Range(0, 3);
    if (random.Chance(0.2f)) script["nativeAds"]["outcomes"]["show"] = "fail";
    if (random.Chance(0.2f)) script["consent"]["values"]["refusalForbidsAds"] = true;
    if (random.Chance(0.3f)) script["attribution"]["values"]["conversionData"]["af_status"] = "Non-organic";
    if (random.Chance(0.1f)) script["network"] = "offline";
    Platform::ScriptStandIns(script.dump());
}

void AllowServiceErrors(Tester& tester) {
    for (const char* text : {"No network connection", "consent service is not available", "CHECKING --> RETURN",
                             "A form is already showing", "marketing service is not available",
                             "GetAppUpdateInfo ERROR", "DoFetchRemoteData", "CheckDependencies", "Firebase NULL",
                             "AdRequest loaded: ERROR", "loading review prompt"}) {
        // Allowed for the whole test, whether or not a service is out at the time.
        tester.AllowError(text);
    }
}

}  // namespace Playtest
