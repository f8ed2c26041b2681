#pragma once

#include "core/save/DataManagerBase.h"
#include "core/state/GameStateManager.h"
#include "data/catalogues/StageDatas.h"
#include "data/catalogues/VehicleDatas.h"
#include "data/records/GameData.h"

namespace Engine {
class Text;
}

namespace Game {

struct FakePlayerBase;

/// The authored catalogues. Play changes copies of them, never these.
struct CatalogueAssets {
    std::shared_ptr<StageDatas> stageDatas;
    std::shared_ptr<StageDatas> stageDatas_A;  ///< optional variant, with the same ids
    std::shared_ptr<StageDatas> stageDatas_B;  ///< likewise
    std::shared_ptr<VehicleDatas> vehicleDatas;
    std::shared_ptr<PaintDatas> bodyColorDatas;
    std::shared_ptr<SmokeColorDatas> smokeColors;
    std::shared_ptr<UnderglowColorDatas> underglowColors;
    std::shared_ptr<TireTextureDatas> tireTextureDatas;
    std::shared_ptr<BodyDecalDatas> bodyDecalDatasAsset;
    std::shared_ptr<LazangColorDatas> lazangColorDatas;
    std::shared_ptr<CharacterDatas> characterDatas;
    std::shared_ptr<CharacterFriendDatas> characterFriendDatas;
    std::shared_ptr<MiniMissionDatas> miniMissionDatas;
};

/// Owns the saved game for the whole run: builds the live data from the assets and the save file, and writes them back.
/// It also counts plays and wins. The first one created stays.
class DataManager : public DataManagerBase {
public:
    int bundleVersion = 1;  ///< this build's number
    /// What a run without a save starts from.
    std::shared_ptr<Game::GameData> gameData = std::make_shared<Game::GameData>();
    CatalogueAssets assets;
    ActionList onLoadCompleted;
    Ref<Text> playerInfo;  ///< optional readout for developers

    // The live data: all null until the load.
    static inline std::shared_ptr<Game::GameData> GameData;
    static inline std::shared_ptr<Game::GameConfig> GameConfig;
    static inline std::shared_ptr<Game::UserData> UserData;
    static inline std::shared_ptr<Game::StageDatas> StageDatas;
    static inline std::shared_ptr<Game::VehicleDatas> VehicleDatas;
    static inline std::shared_ptr<PaintDatas> BodyColorDatas;
    static inline std::shared_ptr<Game::SmokeColorDatas> SmokeColorDatas;
    static inline std::shared_ptr<Game::TireTextureDatas> TireTextureDatas;
    static inline std::shared_ptr<Game::BodyDecalDatas> BodyDecalDatas;
    static inline std::shared_ptr<Game::LazangColorDatas> LazangColorDatas;
    static inline std::shared_ptr<UnderglowColorDatas> UnderglowDatas;
    static inline std::shared_ptr<Game::MiniMissionDatas> MiniMissionDatas;
    static inline std::shared_ptr<Game::CharacterDatas> CharacterDatas;
    static inline std::shared_ptr<Game::CharacterFriendDatas> CharacterFriendDatas;

    using LoadedDelegate = Event<>;
    static inline LoadedDelegate OnLoaded;
    static inline bool IsLoaded = false;

    /// Loads the save, all within the routine's first stretch. Asked again, it only announces the load again.
    static Routine DOLoad();
    static Routine WaitDataLoaded();
    /// Writes the file now. A failure is shown to the player.
    static void Save();
    /// Replaces the live stages by the variant "A" or "B", or by the usual ones, with the saved progress.
    static void ForceLevelVarial(std::string_view varial);

    /// This build is newer than the newest released one.
    static bool InReview();
    /// The settings name a version that this one must be updated to.
    static bool IsForceUpdate();
    static int BundleVersion();
    /// Cash for one ad: it grows with the ads seen, to five times its base.
    static int SoftCurrencyByReward();

    /// The player's own entry in a list of riders. Setting it renames the player.
    static std::shared_ptr<FakePlayerBase> FakeInfo();
    static void SetFakeInfo(std::shared_ptr<FakePlayerBase> value);

    // For the developer panel.
    void UnlockAll();
    void AddCurrency(int value);
    /// Wipes the saved game. Nothing is saved for the rest of the run.
    void ResetData();

private:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void LoadLiveData();
    void CopyCatalogues() const;
    void MergeSave(std::shared_ptr<Game::GameData> saved) const;
    void NoteVersion() const;
    static void SetDefaultStageToBigCity();
    static void CollectProgress();

    void OnGameStateChanged(GameState current, GameState last, Payload data);
    void OnVehicleUpgradeChanged(std::shared_ptr<UpgradeItem> item);
    void ShowPlayerInfo() const;

    static inline Ref<DataManager> instance;
    static inline std::shared_ptr<FakePlayerBase> fakeInfo;
    bool isWiped = false;
};

}  // namespace Game
