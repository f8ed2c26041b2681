/*
 * Creates the single ads manager, starts the configured networks and gives the rest of the ads
 * code its settings and player records. `Awake` registers the instance, `Start` subscribes it to
 * changes, and `DOInit` then starts the networks in list order before it lays out banners and sets
 * `IsInit`. The first network in the list is the default and the one whose formats load up front.
 * ADMOB can also be started later as a backup, through `QueueAdmobStartUp`.
 */
#include "ads/AdsManager.h"

#include "ads/networks/AdmobHelper.h"
#include "ads/networks/IronHelper.h"
#include "ads/networks/MaxHelper.h"
#include "core/debug/DebugMode.h"
#include "core/util/MainThreadDispatcher.h"
#include "data/DataManager.h"

namespace Base::Ads {
namespace {

std::shared_ptr<Game::GameConfig> FallbackConfig() {
    auto config = std::make_shared<Game::GameConfig>();
    config->timePlayToShowAd = 15.f;
    config->timePlayToShowAdReduce = 0.f;
    config->timeToWaitOpenAd = 5.f;
    config->timePlayToShowOpenAd = 15.f;
    return config;
}

}  // namespace

void AdsManager::Awake() {
    // The first manager wins; a later one destroys itself and leaves `instance` alone.
    if (instance) {
        Log::Warning("[AdsManager] Destroy {}", instance->name());
        return Destroy(object());
    }
    instance = this;
    Scenes::KeepAcrossLoads(object());
    LastTimeShowAd();  // the first interval counts from here
}

void AdsManager::Start() {
    if (instance.get() != this) return;
    internetStatus = Platform::Get<Platform::Network>().reachability();
    // Builds a handler that ignores the new value: either change can alter the room banners need,
    // so both lead to the same layout pass.
    const auto layOutAgain = [this](const char* reason) {
        return [this, reason](bool) {
            Log(reason);
            StartRoutine(UpdateBannerArea());
        };
    };
    Game::UserDataBase::OnVIPChanged.Subscribe(this, layOutAgain("UserData_OnVIPChanged"));
    Game::UserDataBase::OnRemovedAdsChanged.Subscribe(this, layOutAgain("OnRemovedAdsChanged"));
    DebugMode::OnChanged.Subscribe(this, SetIsDebug);
    Platform::Get<Platform::MobileAds>().OnForegroundChanged.Subscribe(this, OnForegroundChanged);
    // The subscription reports later changes, so the current mode is copied once by hand.
    SetIsDebug(DebugMode::IsOn());
}

void AdsManager::CheckInstance() {
    if (instance) return;
    if (const Template recipe = Resources::LoadTemplate("AdsManager")) recipe.Instantiate();
    // Reached when the template is absent and also when instantiating it registered no manager.
    if (!instance) throw std::runtime_error("[AdsManager] The template AdsManager is missing from the resources");
}

bool AdsManager::HadInstance() {
    const bool existed = bool(instance);
    CheckInstance();
    return existed;
}

// Needs an existing manager, since the routine runs on it; callers check or create one first.
void AdsManager::Init(bool initBanner) {
    instance->StartRoutine(DOInit(initBanner));
}

Routine AdsManager::DOInit(bool initBanner) {
    CheckInstance();
    if (IsInit) co_return;
    // Iterates over a copy, because the loop is suspended while a network starts and the settings
    // list could change meanwhile.
    for (const AdMediation network : std::vector(AdsNetwork())) co_await StartNetwork(network);
    co_await UpdateBannerArea();
    if (initBanner) InitBanner();
    IsInit = true;
}

Routine AdsManager::StartNetwork(AdMediation network) {
    if (network != AdMediation::IRON && network != AdMediation::MAX && network != AdMediation::ADMOB) {
        LogError(fmt::format("[AdsManager] Init {} NOT SUPPORT", network));
        co_return;
    }
    Log(fmt::format("[AdsManager] Init {}", network));
    if (network == AdMediation::IRON) co_return instance->iron->Init();
    if (network == AdMediation::MAX) co_return instance->max->Init();

    // A network that is not the default is started without loading ads; its formats wait until a
    // request or a failed load asks for them.
    const bool autoLoad = DefaultMediation() == network;
    const Ref<AdmobHelper> admob = instance->admob;
    co_await admob->DOInit([admob, autoLoad](bool started) {
        Log::Info("AdmobHelper Init {} --> {}", ToUpper(ToText(started)), autoLoad ? "AUTO LOAD" : "DON'T LOAD");
        if (!autoLoad) return;
        admob->InterInit();
        admob->RewardInit();
    });
}

void AdsManager::QueueAdmobStartUp(AdType format) {
    const Ref<AdmobHelper> admob = instance->admob;
    MainThreadDispatcher::Enqueue(admob->DOInit([admob, format](bool started) {
        // If the network fails to start, the format stays uninitialised, so a later request can
        // queue it again.
        if (!started) return;
        if (format == AdType::Inter) admob->InterInit();
        if (format == AdType::Reward) admob->RewardInit();
        if (format == AdType::RewardInter) admob->RewardInterInit();
    }));
}

AdsSettings& AdsManager::SettingsAds() {
    // Loaded on first use. If that throws, the static stays unset and the next call tries again.
    static const std::shared_ptr<AdsSettings> settingsAds = AdsSettings::Require();
    return *settingsAds;
}

const std::vector<AdMediation>& AdsManager::AdsNetwork() {
    return SettingsAds().adsNetWork;
}

AdMediation AdsManager::DefaultMediation() {
    return AdsNetwork().empty() ? AdMediation::NONE : AdsNetwork().front();
}

Ref<AdmobHelper> AdsManager::ADMOB() {
    return instance ? instance->admob : nullptr;
}

// Serves the fallback until a record is loaded, then the latest loaded one. Do not keep the
// reference: the switch can free the old object, and changes written to the fallback are not
// carried over.
Game::GameConfig& AdsManager::GameConfig() {
    static std::shared_ptr<Game::GameConfig> gameConfig = FallbackConfig();
    if (Game::DataManager::GameConfig) gameConfig = Game::DataManager::GameConfig;
    return *gameConfig;
}

Game::UserData& AdsManager::UserData() {
    static auto userData = std::make_shared<Game::UserData>();
    if (Game::DataManager::UserData) userData = Game::DataManager::UserData;
    return *userData;
}

}  // namespace Base::Ads
