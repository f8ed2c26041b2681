/*
 * Checks that the mediation flags and the network list in AdsSettings mirror each other, that keys
 * stay out of the log, and how a package's file name follows from its address.
 */
#include "ads/PackageInfo.h"
#include "core/debug/DebugMode.h"
#include "services/AppsFlyerHelper.h"
#include "support/Ads.h"

namespace Testing {
namespace {

using enum AdMediation;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(AdsSettings, FlagsAndTheNetworkListFollowEachOther) {
    AdsSettings settings;
    EXPECT_EQ(settings.flagsNetWork(), IRON | ADMOB);
    settings.setFlagsNetWork(MAX | ADMOB);
    EXPECT_THAT(settings.adsNetWork, ElementsAre(MAX, ADMOB));

    ExpectError("NOT SUPPORT");
    // IRON with MAX is refused as a whole: the earlier MAX and ADMOB go too, so the flags read
    // back as NONE.
    settings.setFlagsNetWork(IRON | MAX);
    EXPECT_THAT(settings.adsNetWork, IsEmpty());
    EXPECT_EQ(settings.flagsNetWork(), NONE);
}

TEST(AdsSettings, KeysStayOutOfTheLogInDeveloperMode) {
    DebugMode::SetIsOn(true);
    CreateAds();
    AdsSettings& settings = AdsManager::SettingsAds();
    settings.ironAndroidAppKey = settings.AppsFlyerDevKey = "hush";
    settings.adsNetWork = {IRON};
    settings.useBanner = IRON;
    StartAds();
    Spawn<AppsFlyerHelper>().StartRoutine(AppsFlyerHelper::IEStartSDK());
    AdsManager::InitBanner();
    AdsManager::ShowBanner();
    AdsManager::DestroyBanner();
    EXPECT_EQ(LogCount("IRON Banner"), 4);
    EXPECT_EQ(LogCount("[AppsFlyer] Started"), 1);
    // Both keys hold the same word, so one count covers them. The counts of 4 and 1 above show
    // that logging did take place, without which a zero would prove nothing.
    EXPECT_EQ(LogCount("hush"), 0);
}

TEST(PackageInfo, NamesItsFileAfterItsAddress) {
    for (const auto& [address, file] : {std::pair{"https://a.example/x.package", "kit-1.2..package"},
                                        {"https://a.example/get?export=download", "kit-1.2..package"},
                                        {"https://a.example/v1/kit.tgz", "kit.tgz"},
                                        {"", "kit-1.2"}}) {
        EXPECT_EQ((PackageInfo{.name = "kit", .version = "1.2", .dowloadUrl = address}.fileName()), file);
    }
}

}  // namespace
}  // namespace Testing
