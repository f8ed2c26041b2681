/*
 * Builds the live game from authored assets, lays the saved progress over it, and writes it back
 * on pause, on quit and on request. The static pointers are the shared state: the load fills them,
 * play changes what they point to, and a save first gathers the catalogues' progress into
 * GameData, because the catalogues live beside it. Saving is therefore refused until the load has
 * set IsLoaded. Changes of game state feed the counters and the analytics, and also refresh the
 * developers' readout.
 */
#include "data/DataManager.h"

#include "core/analytics/FirebaseManager.h"
#include "core/ui/PopupMessage.h"
#include "core/ui/UIToast.h"
#include "engine/host/App.h"
#include "engine/ui/Text.h"

namespace Game {
namespace {

// The copy is deep, so that play cannot write into the authored asset. A missing asset stops the
// load here with an exception and is not left to surface later as a null catalogue.
template <class T>
std::shared_ptr<T> LiveCopy(const std::shared_ptr<T>& asset) {
    if (!asset) throw std::logic_error("DataManager: a catalogue asset is missing");
    return DeepCopy(*asset);
}

/// Calls `visit` with each live look catalogue and its list in the save.
void ForEachLookCatalogue(auto visit) {
    // The load and the save both walk this list, so a look catalogue added here is restored and
    // stored together. Each pair must match, or one catalogue's progress would land in another's
    // list.
    GameData& saved = *DataManager::GameData;
    visit(*DataManager::BodyColorDatas, saved.paintDatas);
    visit(*DataManager::SmokeColorDatas, saved.smokeDatas);
    visit(*DataManager::BodyDecalDatas, saved.bodyDecalDatas);
    visit(*DataManager::TireTextureDatas, saved.tireTextureDatas);
    visit(*DataManager::LazangColorDatas, saved.lazangColorDatas);
    visit(*DataManager::UnderglowDatas, saved.underglowDatas);
    visit(*DataManager::CharacterDatas, saved.characterDatas);
    visit(*DataManager::CharacterFriendDatas, saved.characterFriendDatas);
}

// GameConfig and UserData point into the same root as GameData, so a change through either shows
// in both. They are taken first because the last line moves the root away.
void MakeLive(std::shared_ptr<GameData> root) {
    DataManager::GameConfig = root->gameConfig;
    DataManager::UserData = root->userData;
    DataManager::GameData = std::move(root);
}

/// Two to four numbers with dots between.
std::vector<long long> ParseVersion(std::string_view text) {
    std::vector<long long> numbers;
    // A piece that is no number becomes -1, which the check below refuses along with real
    // negatives.
    for (const std::string& piece : Split(text, '.')) numbers.push_back(ParseInteger(piece).value_or(-1));
    // The size is tested before the minimum, since std::ranges::min must not be given an empty
    // range.
    if (numbers.size() < 2 || numbers.size() > 4 || std::ranges::min(numbers) < 0) {
        throw std::invalid_argument(fmt::format("\"{}\" is no version number", text));
    }
    return numbers;
}

// The sums stop at the limit of their type, so a large gift cannot wrap a balance round to a
// negative one.
void AddToBalances(int64_t soft, int64_t hard) {
    UserData& user = *DataManager::UserData;
    user.setTotalSoftCurrency(SaturatingSum(user.totalSoftCurrency(), soft));
    user.setTotalHardCurrency(SaturatingSum(user.totalHardCurrency(), hard));
}

}  // namespace

void DataManager::Awake() {
    if (instance) {
        Destroy(object());
    } else {
        DataManagerBase::Awake();
        instance = this;
        Scenes::KeepAcrossLoads(object());
    }
    GameStateManager::OnGameStateChanged.Subscribe(this, &DataManager::OnGameStateChanged);
    VehicleBase::OnUpgradeChanged.Subscribe(this, &DataManager::OnVehicleUpgradeChanged);
}

void DataManager::Start() {
    // IsLoaded is static and outlives a scene, so a later scene does not load again over the
    // progress made.
    if (loadOnStart && !IsLoaded) StartRoutine(DOLoad());
}

void DataManager::OnApplicationPause(bool paused) {
    if (paused && saveOnPause) Save();
}

void DataManager::OnApplicationQuit() {
    Save();
}

Routine DataManager::DOLoad() {
    if (!instance) co_return;
    const bool isFirstLoad = !IsLoaded;
    // IsLoaded is already true when the events below are raised, so their listeners can read the
    // live data and save.
    if (isFirstLoad) instance->LoadLiveData();
    OnLoaded.Raise();
    instance->onLoadCompleted.Raise();
    if (isFirstLoad) co_await NextFrame();
}

Routine DataManager::WaitDataLoaded() {
    while (!IsLoaded) co_await NextFrame();
}

// The order matters: the catalogue copies must exist before MergeSave updates them, and the
// version is compared after the merge because the stored one comes from the save. Without a save,
// the clone of the authored new game stays live.
void DataManager::LoadLiveData() {
    MakeLive(gameData->Clone());
    CopyCatalogues();
    if (auto saved = Load<Game::GameData>()) MergeSave(std::move(saved));
    NoteVersion();
    SetDefaultStageToBigCity();
    IsLoaded = true;
}

// The eleven catalogues here are required. The stage variants A and B are not touched, as
// ForceLevelVarial copies them on demand.
void DataManager::CopyCatalogues() const {
    StageDatas = LiveCopy(assets.stageDatas);
    VehicleDatas = LiveCopy(assets.vehicleDatas);
    BodyColorDatas = LiveCopy(assets.bodyColorDatas);
    CharacterDatas = LiveCopy(assets.characterDatas);
    CharacterFriendDatas = LiveCopy(assets.characterFriendDatas);
    MiniMissionDatas = LiveCopy(assets.miniMissionDatas);
    SmokeColorDatas = LiveCopy(assets.smokeColors);
    LazangColorDatas = LiveCopy(assets.lazangColorDatas);
    UnderglowDatas = LiveCopy(assets.underglowColors);
    BodyDecalDatas = LiveCopy(assets.bodyDecalDatasAsset);
    TireTextureDatas = LiveCopy(assets.tireTextureDatas);
}

void DataManager::MergeSave(std::shared_ptr<Game::GameData> saved) const {
    // A save that lacks its settings or its player takes the authored ones, since the lines below
    // and the rest of the game use these pointers.
    if (!saved->gameConfig) saved->gameConfig = gameData->gameConfig;
    if (!saved->userData) saved->userData = gameData->userData;
    // The save takes the place of the cloned root as a whole; only the catalogues are merged,
    // entry list by entry list.
    MakeLive(std::move(saved));
    UserData->isFirstTime = false;
    StageDatas->UpdateFromSaveData(GameData->stageDatas);
    VehicleDatas->UpdateFromSaveData(GameData->vehicleDatas);
    ForEachLookCatalogue([](auto& catalogue, const auto& list) { catalogue.UpdateFromSaveData(list); });
    MiniMissionDatas->UpdateFromSaveData(GameData->miniMissionDatas);
}

void DataManager::NoteVersion() const {
    // A stored version of 0 means that no build has noted itself yet. With build 7, a stored 0
    // marks the player as new, a stored 5 ends that mark, and a stored 7 leaves it as it was.
    if (UserData->versionCurrent() == 0) {
        UserData->isFirstTime = true;
        UserData->setIsNew(true);
    } else if (UserData->versionCurrent() != bundleVersion) {
        UserData->setIsNew(false);
    }
    UserData->setVersionCurrent(bundleVersion);
}

// Takes whichever stage the catalogue lists first, without looking at its name. As it runs after
// the merge, a start of the game opens there whatever stage the save had as current.
void DataManager::SetDefaultStageToBigCity() {
    const auto city = StageDatas->first();
    if (!city) return;
    StageDatas->setCurrent(city);
    if (!city->levels.empty()) city->setCurrentLevel(city->levels.front());
}

void DataManager::ForceLevelVarial(std::string_view varial) {
    if (instance) {
        const CatalogueAssets& assets = instance->assets;
        // Any text other than "A" or "B" gives null, and so does a variant that was not supplied;
        // both fall back to the usual stages.
        const auto variant = varial == "A" ? assets.stageDatas_A : varial == "B" ? assets.stageDatas_B : nullptr;
        StageDatas = LiveCopy(variant ? variant : assets.stageDatas);
    }
    // A fresh copy carries the authored state, so the saved progress has to be laid over it again.
    if (StageDatas && GameData) StageDatas->UpdateFromSaveData(GameData->stageDatas);
}

void DataManager::Save() {
    if (!instance) return Log::Error("DataManager NULL");
    if (!IsLoaded) return Log::Error("DataManager IsLoaded: {}", ToText(IsLoaded));
    if (instance->isWiped) return;

    CollectProgress();
    // The base must be named, because this class's own Save hides the one it inherits.
    instance->DataManagerBase::Save(*GameData, [](const std::exception& error) {
        PopupMessage::Show("SAVE GAME ERROR", error.what(), "OKIE", {}, "CANCEL");
    });
}

void DataManager::CollectProgress() {
    // After MakeLive these are the same objects already. Setting them again covers a static
    // pointer that was replaced since.
    GameData->gameConfig = GameConfig;
    GameData->userData = UserData;
    GameData->stageDatas = StageDatas->saveDataList();
    GameData->vehicleDatas = VehicleDatas->saveDataList();
    ForEachLookCatalogue([](const auto& catalogue, auto& list) { list = catalogue.saveList(); });
    GameData->miniMissionDatas = MiniMissionDatas->list;
}

bool DataManager::InReview() {
    if (!GameConfig) return true;
    // With 11 in the settings, build 12 counts as in review and build 11 does not. Missing
    // settings count as in review too.
    if (GameConfig->bundleVersion >= BundleVersion()) return false;
    Log::Warning("!!! -------- GameConfig.bundleVersion: {} - {} !!!", GameConfig->bundleVersion, BundleVersion());
    return true;
}

bool DataManager::IsForceUpdate() {
    // Missing settings and malformed versions both end in the handler, since std::invalid_argument
    // is a std::logic_error. A bad setting is thus logged and never forces an update.
    try {
        if (!GameConfig) throw std::logic_error("the settings are not loaded");
        // With inAppUpdate off, a text too short to hold two numbers and a dot, such as "0", means
        // that nothing is forced.
        if (!GameConfig->inAppUpdate && GameConfig->forceVersion.size() < 3) return false;
        const auto forced = ParseVersion(GameConfig->forceVersion);
        const auto running = ParseVersion(App::version);
        Log::Info(fmt::format("IsForceUpdate: {} --> {}", fmt::join(running, "."), fmt::join(forced, ".")));
        // Vectors compare number by number, so 1.10.0 is above 1.9.5, which a comparison of text
        // would get wrong. If one is the start of the other, the longer is greater: 1.2.0 is above
        // 1.2.
        return forced > running;
    } catch (const std::logic_error& error) {
        Log::Error("IsForceUpdate: {}", error.what());
        return false;
    }
}

int DataManager::BundleVersion() {
    return instance ? instance->bundleVersion : 0;
}

// With a base of 500 and a scale of 0.25, 4 ads give a factor of 2 and so 1000, and 16 ads give
// 2500, where it stays. Before the load the answer is a fixed 500.
int DataManager::SoftCurrencyByReward() {
    if (!UserData) return 500;
    const int base = GameConfig->rewardByAd();
    const float factor = static_cast<float>(UserData->adTotal()) * GameConfig->rewardLevelScale() + 1.f;
    // Five times the base is worked out in 64 bits, so that a large base does not overflow before
    // the limit is applied.
    return Clamp(FloorToInt(factor * static_cast<float>(base)), base, SaturatingSum(0, 5 * int64_t{base}));
}

void DataManager::UnlockAll() {
    StageDatas->UnlockAll();
    VehicleDatas->UnlockAll();
    ForEachLookCatalogue([](auto& catalogue, const auto&) { catalogue.UnlockAll(); });
    AddToBalances(900000, 9000);
    Save();
    UIToast::ShowNotice("Everything is unlocked!", 3.f);
}

// One value feeds both balances: 50 adds 5000 soft and 50 hard. The product is widened first, so
// it cannot overflow an int.
void DataManager::AddCurrency(int value) {
    AddToBalances(100 * int64_t{value}, value);
    Save();
}

void DataManager::ResetData() {
    Reset();
    isWiped = true;  // The live data are untouched, and the next save would bring everything back.
    gameData->userData->nitro = 1;
    assets.stageDatas->ResetData();
    assets.vehicleDatas->ResetData();
    assets.bodyColorDatas->ResetData();
    assets.underglowColors->ResetData();
    assets.tireTextureDatas->ResetData();
    assets.characterDatas->ResetData();
    assets.characterFriendDatas->ResetData();
    assets.smokeColors->ResetData();
    Log::Info("ResetData DONE!");
}

void DataManager::OnGameStateChanged(GameState current, GameState last, Payload) {
    // The events can come before the load has filled these pointers.
    if (!GameConfig || !UserData || !VehicleDatas) return;
    // One branch at most runs, so going from Ready to Play counts a single play. The last branch
    // counts a play for leaving Ready to a state not named above it, while Ready to Complete or
    // GameOver adds none.
    if (current == GameState::Complete) {
        UserData->totalWin = SaturatingSum(UserData->totalWin, 1);
        UserData->totalComplete = SaturatingSum(UserData->totalComplete, 1);
        if (const auto bike = VehicleDatas->current()) FirebaseManager::LogLevelUp(UserData->totalComplete, bike->id);
    } else if (current == GameState::GameOver) {
        if (const auto level = StageDatas->currentLevel()) FirebaseManager::LogLevelEnd(level->index, level->name);
    } else if (current == GameState::Play) {
        if (const auto level = StageDatas->currentLevel()) FirebaseManager::LogLevelStart(level->index, level->name);
        UserData->setTotalPlay(SaturatingSum<int64_t>(UserData->totalPlay(), 1));
    } else if (last == GameState::Ready) {
        UserData->setTotalPlay(SaturatingSum<int64_t>(UserData->totalPlay(), 1));
    }
    ShowPlayerInfo();
}

void DataManager::OnVehicleUpgradeChanged(std::shared_ptr<UpgradeItem>) {
    ShowPlayerInfo();
}

void DataManager::ShowPlayerInfo() const {
    // The text names the current stage and level, so nothing is written while there is no current
    // level.
    if (!playerInfo || !UserData || !StageDatas || !StageDatas->currentLevel()) return;
    playerInfo->setText(
        fmt::format("PLAYER INFO:\nWin - Compelete - Play: {} - {} - {}\nWin - Lose Streak: {} - {}\nPoint: {}\nStage "
                    "- Level: {} - {}",
                    UserData->totalWin, UserData->totalComplete, UserData->totalPlay(), UserData->winStreak(),
                    UserData->loseStreak(), ToText(UserData->levelPoint()), StageDatas->current()->name,
                    StageDatas->currentLevel()->name));
}

}  // namespace Game
