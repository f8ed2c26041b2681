/*
 * Loads the ad configuration and answers what depends on the running platform or on the mix of
 * networks. A table file is copied field by field over the defaults declared in the class, while
 * the running game gets its settings as a resource. The network choice is held twice, as an
 * ordered list and as flags: the getter derives the flags from the list when none are stored, and
 * the setter rewrites both together. Code that changes one has to keep the other in step.
 */
#include "ads/AdsSettings.h"

#include "core/Prelude.h"
#include "engine/host/App.h"
#include "engine/storage/Table.h"

namespace Base::Ads {
namespace {

void ReadUnits(const Table& table, AdUnitIdBase& units) {
    table.Read("bannerUnitId", units.bannerUnitId);
    table.Read("interUnitId", units.interUnitId);
    // Each key repeats its field's name letter for letter, so a renamed field needs its old key
    // kept here or the tables changed too.
    table.Read("rewaredUnitId", units.rewaredUnitId);
    table.Read("appOpenUnitId", units.appOpenUnitId);
    table.Read("mrecUnitId", units.mrecUnitId);
}

void ReadUnits(const Table& table, AdUnitId& units) {
    table.Read("appId", units.appId);
    table.Read("bannerIds", units.bannerIds);
    table.Read("interIds", units.interIds);
    table.Read("rewardIds", units.rewardIds);
    table.Read("mrecIds", units.mrecIds);
    table.Read("appOpenIds", units.appOpenIds);
    table.Read("interOpenIds", units.interOpenIds);
    table.Read("mrecOpenIds", units.mrecOpenIds);
    table.Read("rewardInterIds", units.rewardInterIds);
    table.Read("mrecInterIds", units.mrecInterIds);
}

/// The orders that flags can stand for: one network alone, or one backed by `ADMOB`.
std::optional<std::vector<AdMediation>> NetworksOf(AdMediation flags) {
    using enum AdMediation;
    // An empty list is a valid answer, "no networks"; only `nullopt` means that the combination is
    // refused.
    if (flags == NONE) return std::vector<AdMediation>{};
    if (flags == IRON || flags == MAX || flags == ADMOB) return std::vector{flags};
    if (flags == (IRON | ADMOB)) return std::vector{IRON, ADMOB};
    if (flags == (MAX | ADMOB)) return std::vector{MAX, ADMOB};
    // `IRON | MAX` ends here, with or without `ADMOB`, since no order is defined for those two
    // together.
    return std::nullopt;
}

}  // namespace

bool IsApplePlatform() {
    return App::operatingSystem == App::OperatingSystem::IOS;
}

std::shared_ptr<AdsSettings> AdsSettings::Instance() {
    return Resources::Load<AdsSettings>(fileName);
}

std::shared_ptr<AdsSettings> AdsSettings::Require() {
    if (auto settings = Instance()) return settings;
    throw std::runtime_error("[AdsManager]AdsSettings NULL --> Please creat from Base SDK/Ads Settings");
}

std::shared_ptr<AdsSettings> AdsSettings::Read(const std::filesystem::path& file) {
    const Table table = Table::Load(file);
    // The object is reachable only from here until the return, so a throw on the way discards it
    // half filled. The stored flags are not read from the table: they start as `NONE`, and
    // `flagsNetWork` works them out from the list.
    auto settings = std::make_shared<AdsSettings>();
    table.Read("adsNetWork", settings->adsNetWork);
    table.Read("AppsFlyerDevKey", settings->AppsFlyerDevKey);
    table.Read("AppleAppId", settings->AppleAppId);
    table.Read("urlPrivacyPolicyANDROID", settings->urlPrivacyPolicyANDROID);
    table.Read("urlPrivacyPolicyIOS", settings->urlPrivacyPolicyIOS);
    table.Read("useBanner", settings->useBanner);
    table.Read("bannerPosition", settings->bannerPosition);
    table.Read("fixBannerSmallSize", settings->fixBannerSmallSize);
    table.Read("customSafeBannerArea", settings->customSafeBannerArea);
    table.Read("useMRec", settings->useMRec);
    table.Read("autoReLoadMax", settings->autoReLoadMax);
    table.Read("ratioInterPerReward", settings->ratioInterPerReward);
    table.Read("ironAndroidAppKey", settings->ironAndroidAppKey);
    table.Read("ironIOSAppKey", settings->ironIOSAppKey);
    table.Read("maxSdkKey", settings->maxSdkKey);
    table.Read("useAdmobTestAdUnitId", settings->useAdmobTestAdUnitId);
    // Each of these four sections may be absent; its unit ids then stay empty.
    if (table.Has("MAX_Android")) ReadUnits(table["MAX_Android"], settings->MAX_Android);
    if (table.Has("MAX_iOS")) ReadUnits(table["MAX_iOS"], settings->MAX_iOS);
    if (table.Has("ADMOB_Android")) ReadUnits(table["ADMOB_Android"], settings->ADMOB_Android);
    if (table.Has("ADMOB_iOS")) ReadUnits(table["ADMOB_iOS"], settings->ADMOB_iOS);
    // Has to follow the last read, or keys that are still to be read would count as unread.
    table.RejectUnread();
    return settings;
}

bool AdsSettings::Lists(AdMediation network) const {
    return std::ranges::count(adsNetWork, network) > 0;
}

AdMediation AdsSettings::flagsNetWork() {
    using enum AdMediation;
    // Derived once and then kept, which is why this getter is not const. The default list {IRON,
    // ADMOB} gives `IRON | ADMOB`; IRON is tested before MAX and so wins if both are listed.
    if (storedFlags == NONE && Lists(ADMOB))
        storedFlags = Lists(IRON) ? IRON | ADMOB : Lists(MAX) ? MAX | ADMOB : ADMOB;
    return storedFlags;
}

void AdsSettings::setFlagsNetWork(AdMediation flags) {
    if (flags == storedFlags) return;
    const auto networks = NetworksOf(flags);
    // A refused combination such as `IRON | MAX` stores `NONE` and empties the list, so that the
    // two still agree by the time the error is logged.
    storedFlags = networks ? flags : AdMediation::NONE;
    adsNetWork = networks.value_or(std::vector<AdMediation>{});
    if (Lists(AdMediation::IRON)) showIRON = true;
    if (!networks) return Log::Error("NOT SUPPORT");
    if (!adsNetWork.empty()) Log::Info("Use Mediation: {}", fmt::format("{}", fmt::join(adsNetWork, " + ")));
}

const AdUnitId& AdsSettings::admobIds() const {
    return IsApplePlatform() ? ADMOB_iOS : ADMOB_Android;
}

const AdUnitIdBase& AdsSettings::maxIds() const {
    return IsApplePlatform() ? MAX_iOS : MAX_Android;
}

}  // namespace Base::Ads
