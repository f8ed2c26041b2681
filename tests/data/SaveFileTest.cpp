/*
 * Writes real saves, damages them in many ways and checks what the next start makes of them.
 * PlayAndQuit plays in a child process, so the parent starts with nothing but the files, as a
 * restarted game would. RealSave builds on it to give the bytes of a save with MakeProgress in it,
 * which the tests cut, mutate, re-encode or compare. Files that can't be read must end in a new
 * game with the old bytes kept aside, and the decoder by itself must answer bad bytes with
 * FormatError.
 */
#include <sys/wait.h>
#include <unistd.h>

#include "core/state/GameStateManager.h"
#include "engine/host/App.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/nrbf/Graph.h"
#include "gameplay/scenery/TrafficHelpers.h"
#include "garage/Checkout.h"
#include "hud/results/RewardProgress.h"
#include "support/SavedGame.h"
#include "support/Screen.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;

// The suffix follows the whole name, so ".bad" gives the identifier with ".gd.bad" after it.
fs::path SavePath(std::string_view suffix = "") {
    return App::dataFolder / fmt::format("{}.gd{}", App::identifier, suffix);
}

/// Plays in a process of its own, which then quits, so that only the files carry anything over.
void PlayAndQuit(void (*play)()) {
    // The child gets a copy of the memory, so what it does to DataManager never reaches the
    // parent. The parent must not rely on anything but files, and `play` is a plain function
    // pointer, which a lambda with captures can't become.
    const pid_t player = fork();
    if (player == 0) {
        LoadSavedGame();
        play();
        // The quit is what writes the save, so it has to come before the process ends.
        App::NotifyQuit();
        // Unlike exit, _exit runs no exit handlers or static destructors, which the child has
        // merely inherited from the test runner.
        _exit(0);
    }
    // Starts as a failure, so that a waitpid that doesn't deliver a status can't pass for a good
    // end. A crash in the child shows here, but its failed expectations don't, as it ends with 0
    // regardless; checks belong in the parent.
    int status = -1;
    waitpid(player, &status, 0);
    ASSERT_EQ(status, 0);
}

void MakeProgress() {
    DataManager::UserData->setTotalSoftCurrency(1234);
    DataManager::UserData->setTotalHardCurrency(56);
    DataManager::UserData->setIsRemovedAds(true);
    DataManager::GameConfig->setTotalCarTraffic(7);

    VehicleDatas& bikes = *DataManager::VehicleDatas;
    // Called for its effect: with no bike chosen yet, the fallback is given to the player. The
    // restart test expects the sparrow to be owned beside the viper.
    bikes.current();
    // Also makes the viper the current bike, which the next two lines rely on.
    bikes.SetOwner(bikes.GetById("viper"));
    bikes.current()->nitro()->currentLevel = 3;
    bikes.current()->paint()->prefabName = "candy";
    // Payments toward a bike are kept apart from owning it: the dune has 2 of them and must still
    // come back as not owned.
    bikes.GetById("dune")->isOwnerPay = 2;
    DataManager::CharacterDatas->GetById("nova")->isOwner = true;

    DataManager::StageDatas->GetLevelById("racing_1", GameMode::All)->RecordWin(2);
    // The end of the trial lies in the future, so that it's still running when the restarted game
    // asks.
    DataManager::StageDatas->GetLevelById("stunt_2", GameMode::All)->setTimeTrial(WallClock::ticks() + 1'000'000'000);
    // Moves the air time missions on to the second, "air_time_2".
    DataManager::MiniMissionDatas->GetCurrentMission(MissionType::AirTime)->Complete();
}

std::string RealSave() {
    PlayAndQuit(MakeProgress);
    return *Files::Read(SavePath());
}

void ExpectNewGame() {
    EXPECT_TRUE(DataManager::IsLoaded);
    EXPECT_TRUE(DataManager::UserData->isFirstTime);
    EXPECT_EQ(DataManager::UserData->name, "YOU");
    EXPECT_EQ(DataManager::VehicleDatas->current()->id, "sparrow");
    EXPECT_EQ(DataManager::StageDatas->currentLevel()->id, "city");
}

TEST(SaveFile, ProgressSurvivesAQuitAndARestart) {
    PlayAndQuit(MakeProgress);
    LoadSavedGame();
    DataManager::ForceLevelVarial("");

    const UserData& user = *DataManager::UserData;
    EXPECT_FALSE(user.isFirstTime);
    EXPECT_EQ(user.totalSoftCurrency(), 1234);
    EXPECT_EQ(user.totalHardCurrency(), 56);
    EXPECT_TRUE(user.isRemovedAds());
    EXPECT_EQ(DataManager::GameConfig->totalCarTraffic(), 7);

    VehicleDatas& bikes = *DataManager::VehicleDatas;
    EXPECT_EQ(bikes.current()->id, "viper");
    EXPECT_EQ(bikes.current()->nitro()->currentLevel, 3);
    EXPECT_EQ(bikes.current()->paintPrefab()->id, "candy");
    EXPECT_TRUE(bikes.GetById("sparrow")->isOwner);
    EXPECT_FALSE(bikes.GetById("dune")->isOwner);
    EXPECT_EQ(bikes.GetById("dune")->isOwnerPay, 2);
    EXPECT_TRUE(DataManager::CharacterDatas->GetById("nova")->isOwner);
    EXPECT_TRUE(DataManager::BodyDecalDatas->GetById("bolt")->isOwner) << "it came with the bike";

    const auto level = [](const char* id) { return DataManager::StageDatas->GetLevelById(id, GameMode::All); };
    EXPECT_EQ(level("racing_1")->currentRank, 2);
    // The win in racing_1 opens the level after it and no further.
    EXPECT_TRUE(level("racing_2")->isUnlocked);
    EXPECT_FALSE(level("racing_3")->isUnlocked);
    EXPECT_TRUE(level("stunt_2")->isTrial());
    EXPECT_EQ(DataManager::MiniMissionDatas->GetCurrentMission(MissionType::AirTime)->id, "air_time_2");
}

TEST(SaveFile, WithoutOneANewGameStartsAndNothingIsWrittenYet) {
    LoadSavedGame();
    ExpectNewGame();
    // Starting a new game doesn't save by itself; a file appears with the first save or quit.
    EXPECT_FALSE(fs::exists(SavePath()));
}

/// A save and preferences whose counts stand at the ends of their range, as a damaged or edited file may have them.
void WriteCountsAtTheEnds() {
    PlayAndQuit([] {
        UserData& user = *DataManager::UserData;
        user.totalWin = user.totalComplete = INT_MAX;
        user.setTotalPlay(INT64_MAX);
        user.setAdInterstitial(INT64_MAX);
        user.setAdRewarded(INT64_MAX);
        user.levelData.levelMax = INT_MAX;
        user.levelData.setLevel(INT_MAX);
        user.levelData.process = 1e6f;
        DataManager::GameConfig->setTotalCarTraffic(INT_MAX);
        DataManager::VehicleDatas->current()->nitro()->currentLevel = INT_MAX;
        DataManager::VehicleDatas->GetById("dune")->isOwnerPay = INT_MAX;
        DataManager::MiniMissionDatas->GetCurrentMission(MissionType::AirTime)->totalCompleted = INT_MAX;
    });
    // Written after the child has quit, so that its own preferences can't replace these. Two
    // counts stand at the lowest int and the index at the highest.
    Files::Write(App::dataFolder / "preferences.json",
                 R"({"rewardId": "mudlark", "collected_mudlark": -2147483648, "totalClaim": -2147483648,
                     "lastClaimIndex": 2147483647})");
}

TEST(SaveFile, CountsAtTheEndsOfTheirRangeStayThereWhateverIsAddedToThem) {
    WriteCountsAtTheEnds();
    LoadSavedGame();
    // The first row of the table drives the game states, which needs a manager in place.
    Spawn<GameStateManager>();
    RunFrames();
    UserData& user = *DataManager::UserData;
    const auto bike = DataManager::VehicleDatas->current();
    // Looked up by its id, because the current mission may be another one as soon as this one is
    // completed.
    const auto airTime = FindById(DataManager::MiniMissionDatas->list, "air_time_1");
    // The prizes are the bikes and the tyres together, so a valid index lies below this sum.
    const int prizes = int(DataManager::VehicleDatas->list.size() + DataManager::TireTextureDatas->list.size());

    // `result` carries out the use and returns the count after it. int64_t holds both the int and
    // the 64-bit counts, so an int that wrapped round would show up as a negative number.
    struct Row {
        const char* use;
        std::function<int64_t()> result;
        testing::Matcher<int64_t> expected;
    };
    // The order matters: "the runs completed" and "the runs played" read what the win in the first
    // row has left behind. The gain of an upgrade is compared and turned into 1 or 0, since a
    // wrapped level would make the next value smaller than the current one.
    const Row rows[] = {
        {"a win",
         [] {
             GameStateManager::Ready();
             GameStateManager::Play();
             GameStateManager::Complete();
             return DataManager::UserData->totalWin;
         },
         INT_MAX},
        {"the runs completed", [&] { return user.totalComplete; }, INT_MAX},
        {"the runs played", [&] { return user.totalPlay(); }, INT64_MAX},
        {"the ads seen", [&] { return user.adTotal(); }, INT64_MAX},
        {"a level up",
         [&] {
             user.levelData.LevelUp();
             return user.levelData.level();
         },
         INT_MAX},
        {"the price of an upgrade", [&] { return bike->nitro()->price(); }, INT_MAX},
        {"the gain of an upgrade", [&] { return int64_t{bike->nitro()->nextValue() >= bike->nitro()->currentValue()}; },
         1},
        {"a video toward a bike",
         [] {
             Checkout::CountVideo(*DataManager::VehicleDatas->GetById("dune"));
             return DataManager::VehicleDatas->GetById("dune")->isOwnerPay;
         },
         INT_MAX},
        {"a mini mission done again",
         [&] {
             airTime->Complete();
             return airTime->totalCompleted;
         },
         INT_MAX},
        {"the cars in the city", [] { return TrafficCap().value_or(0); }, INT_MAX},
        {"the games toward a prize", [] { return RewardProgress().collected(); }, 0},
        {"a prize claimed",
         [] {
             // The stored total is the lowest int. A negative count is taken as 0, so one claim
             // gives 1 and not a number just above the minimum.
             RewardProgress::CountClaim();
             return RewardProgress::totalClaim();
         },
         1},
        {"the prize after one that is owned",
         [] {
             // The mudlark is the prize being collected. Owning it forces a new choice, which
             // starts from a stored index of 2147483647 and must still end inside the list.
             DataManager::VehicleDatas->GetById("mudlark")->isOwner = true;
             RewardProgress().reward();
             return Preferences::GetInt("lastClaimIndex");
         },
         testing::AllOf(testing::Ge(0), testing::Lt(prizes))},
    };
    for (const Row& row : rows) EXPECT_THAT(row.result(), row.expected) << row.use;
}

/// The parameter is how many of the file's bytes are left.
class DamagedSave : public testing::TestWithParam<int> {};

TEST_P(DamagedSave, IsKeptAsideAndANewGameStarts) {
    const std::string damaged = RealSave().substr(0, size_t(GetParam()));
    Files::Write(SavePath(), damaged);
    ExpectError("is unreadable");
    LoadSavedGame();
    ExpectNewGame();
    // Saves the new game over the damaged file; the copy set aside must still hold the damaged
    // bytes afterwards.
    DataManager::Save();
    EXPECT_EQ(Files::Read(SavePath(".bad")), damaged);
    EXPECT_EQ(LogCount(fmt::format("kept as {}.gd.bad", App::identifier)), 1);
    EXPECT_TRUE(FileData::Load<GameData>(App::identifier));
}

// An empty file, and one that breaks off after 5000 bytes. The save must be longer than that, or
// substr would return it whole and undamaged.
INSTANTIATE_TEST_SUITE_P(SaveFile, DamagedSave, testing::Values(0, 5000));

TEST(SaveFile, ASaveDamagedAgainKeepsTheCopyOfTheFirst) {
    const std::string save = RealSave();
    // The loads that meet the damage run in the child processes and not in this one.
    AllowError("is unreadable");
    std::vector<std::string> damaged;
    for (size_t round = 0; round < 3; ++round) {
        // Cuts of 0, 1000 and 2000 bytes, so that the three copies can be told apart.
        damaged.push_back(save.substr(0, 1000 * round));
        Files::Write(SavePath(), damaged.back());
        PlayAndQuit(+[] {});  // sets the damaged save aside and saves a new game at the quit
    }
    EXPECT_EQ(Files::Read(SavePath(".bad")), damaged[0]);
    // A name already taken gets a number after it: ".bad" stays with the first damage, and the
    // later ones go to ".bad.1" and ".bad.2".
    EXPECT_EQ(Files::Read(SavePath(".bad.1")), damaged[1]);
    EXPECT_EQ(Files::Read(SavePath(".bad.2")), damaged[2]);
    EXPECT_TRUE(FileData::Load<GameData>(App::identifier));
}

TEST(SaveFile, AMissingRecordIsTakenFromTheNewGameAndTheRestLoads) {
    const auto partial = Nrbf::Decode<GameData>(RealSave());
    // Stands for a save without this record: it decodes well, but has null here and an empty list
    // of missions.
    partial->gameConfig = nullptr;
    partial->miniMissionDatas.clear();
    Files::Write(SavePath(), Nrbf::Encode(*partial));

    LoadSavedGame();
    EXPECT_EQ(DataManager::GameConfig->gameFlowMode, GameFlowMode::StageList);
    EXPECT_EQ(DataManager::UserData->totalSoftCurrency(), 1234);
    // The full save would give "air_time_2", so the first mission shows that the list has come
    // from the new game.
    EXPECT_EQ(DataManager::MiniMissionDatas->GetCurrentMission(MissionType::AirTime)->id, "air_time_1");
}

TEST(SaveFile, AFullDiskLeavesTheOldFileAndTellsThePlayer) {
    const std::string before = RealSave();
    LoadSavedGame();
    // The message needs a scene that can show it.
    Scenes::LoadNow(1, LoadMode::Additive);
    RunFrames(2);

    // Linux answers writes to /dev/full with "no space left". A save goes to the ".tmp" path
    // first, so the link makes it fail before the real file is touched.
    fs::create_symlink("/dev/full", SavePath(".tmp"));
    DataManager::UserData->setTotalSoftCurrency(9);
    ExpectError("No space left on device");
    DataManager::Save();
    RunFor(0.5f);
    EXPECT_EQ(Files::Read(SavePath()), before);
    EXPECT_THAT(ScreenText(), testing::HasSubstr("SAVE GAME ERROR"));

    // The failed attempt leaves nothing in the way: the same call now succeeds and writes the 9
    // still held in memory.
    DataManager::Save();
    EXPECT_EQ(FileData::Load<GameData>(App::identifier)->userData->totalSoftCurrency(), 9);
}

TEST(SaveFile, StaysGoneAfterAReset) {
    RealSave();
    LoadSavedGame().ResetData();
    // After a reset neither an explicit save nor the one at the quit may bring the file back.
    DataManager::Save();
    App::NotifyQuit();
    EXPECT_FALSE(fs::exists(SavePath()));
}

TEST(SaveFile, EveryTruncationIsRefused) {
    const std::string save = RealSave();
    // Runs from the empty file to one byte short of the whole; the full length is left out because
    // it's valid.
    for (size_t length = 0; length < save.size(); ++length) {
        // On the heap and of the exact size, so that a sanitizer sees a read past the end.
        const std::vector<char> cut(save.begin(), save.begin() + ptrdiff_t(length));
        ASSERT_THROW(Nrbf::Decode<GameData>({cut.data(), cut.size()}), Nrbf::FormatError) << length;
    }
}

// Makes one random change. The text must be longer than four bytes, and it may grow or shrink, so
// positions are drawn from its present size.
void Mutate(std::string& bytes, RandomStream& random) {
    constexpr int32_t extremes[] = {0, -1, 1, 255, 65'536, INT32_MAX, INT32_MIN};
    // Stops four bytes before the end, so that the four-byte write below stays inside the text.
    const auto position = [&] { return size_t(random.Range(0, int(bytes.size()) - 4)); };
    const size_t at = position();
    switch (random.Range(0, 6)) {
        // The shift binds tighter than the xor, so exactly one bit is flipped.
        case 0: bytes[at] = char(bytes[at] ^ 1 << random.Range(0, 8)); break;
        case 1: bytes[at] = char(random.Range(0, 20)); break;  // the record and member types
        case 2: bytes[at] = char(random.Bits()); break;
        // Overwrites four bytes as a damaged length or count would; memcpy is used because the
        // position needn't be aligned for an int.
        case 3: std::memcpy(&bytes[at], &random.Pick(extremes), 4); break;
        case 4: bytes.erase(at, size_t(random.Range(1, 16))); break;
        // substr returns a copy, so the text can be inserted into itself.
        default: bytes.insert(at, bytes.substr(position(), size_t(random.Range(1, 64))));
    }
}

/// The parameter is a seed: ten of them make 100,000 mutations.
class MutatedSave : public testing::TestWithParam<int> {};

TEST_P(MutatedSave, IsReadOrRefused) {
    const std::string save = RealSave();
    // The seed comes from the parameter alone, so a failing case can be repeated.
    RandomStream random(uint64_t(GetParam()) + 1);
    int refused = 0;
    for (int round = 0; round < 10'000; ++round) {
        std::string bytes = save;
        for (int left = random.Range(1, 4); left > 0; --left) Mutate(bytes, random);
        try {
            // The result doesn't matter. FormatError is the one accepted refusal; another
            // exception fails the test, and a crash ends it.
            Nrbf::Decode<GameData>(bytes);
        } catch (const Nrbf::FormatError&) {
            ++refused;
        }
    }
    // Both ways out have been taken often, or the mutations have missed their mark.
    EXPECT_GT(refused, 1000);
    EXPECT_LT(refused, 9500);
}

INSTANTIATE_TEST_SUITE_P(SaveFile, MutatedSave, testing::Range(0, 10));

}  // namespace
}  // namespace Testing
