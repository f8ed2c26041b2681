/*
 * Checks the rules of the catalogues: how prices follow from an item's place, when a choice is
 * announced, how a bike's slots resolve to looks, which bikes are suggested and how levels follow
 * one another. Most tests call LoadSavedGame first and then work on the catalogues DataManager
 * holds, while the price and empty cases build their own. The last test covers the limits of
 * settings and the claiming of achievements.
 */
#include "support/SavedGame.h"

namespace Testing {
namespace {

// Fills a catalogue with default items, so that the prices after ResetData can differ by place
// alone. Each item becomes the first letter of its currency followed by its price, as in "S100 ".
template <class Catalogue>
std::string PricesByRule(int count) {
    Catalogue catalogue;
    while (std::ssize(catalogue.list) < count) {
        catalogue.list.push_back(std::make_shared<typename Catalogue::Item::element_type>());
    }
    catalogue.ResetData();
    std::string prices;
    for (const auto& item : catalogue.list) prices += fmt::format("{}{} ", ToText(item->currencyType)[0], item->price);
    return prices;
}

TEST(Catalogues, ThePriceRuleMixesVideosCashAndLevels) {
    EXPECT_EQ(PricesByRule<BodyDecalDatas>(10), "A1 S100 S200 A1 S400 S600 A2 S800 S1000 L1200 ");
    // Places 0 and 3 cost one A, but place 6 is the last of the seven and gets the L price instead
    // of continuing that rhythm.
    EXPECT_EQ(PricesByRule<PaintDatas>(7), "A1 S2000 S2000 A1 S2000 S2000 L16000 ");
    EXPECT_EQ(PricesByRule<CharacterFriendDatas>(10), "S0 S500 S1000 A1 S2000 S3000 A1 S4000 S5000 L6000 ");
    EXPECT_EQ(PricesByRule<UnderglowColorDatas>(0), "");
}

TEST(Catalogues, OnlyARealChangeIsAnnouncedAndOnlyToItsOwnType) {
    LoadSavedGame();
    std::vector<std::string> heard;
    // The event belongs to the catalogue type and not to one catalogue, which is why the "gold"
    // chosen below in a catalogue of another type must not arrive here.
    PaintDatas::OnChanged.Subscribe(Owner::Process(), [&](auto paint) { heard.push_back(paint->id); });
    PaintDatas& paints = *DataManager::BodyColorDatas;

    EXPECT_TRUE(paints.current()->isOwner) << "the fallback is given away";
    // The two spellings together may cause one announcement, and the unknown id none.
    paints.SetCurrentId("LIME");
    paints.SetCurrentId("lime");
    paints.SetCurrentId("no such paint");
    DataManager::LazangColorDatas->SetCurrentId("gold");
    EXPECT_THAT(heard, testing::ElementsAre("lime"));
    EXPECT_FALSE(paints.first()->isSelected);
    // An unknown id gives the current item and not null.
    EXPECT_EQ(paints.GetById("no such paint")->id, "lime");
}

TEST(Catalogues, ABikesSlotsResolveToLooks) {
    LoadSavedGame();
    VehicleBase& bike = *DataManager::VehicleDatas->GetById("baron");
    EXPECT_FALSE(bike.bodyDecalPrefab()->isOwner);
    // No paint has this id, so the slot resolves to null as long as the bike isn't owned. Once it
    // is, the same call gives "ember" in spite of this text.
    bike.paint()->prefabName = "ff0000";
    EXPECT_EQ(bike.paintPrefab(), nullptr) << "the text is shown as a colour";

    bike.isOwner = true;
    EXPECT_EQ(bike.paintPrefab()->id, "ember");
    EXPECT_EQ(bike.bodyDecalPrefab()->id, "flames");
    EXPECT_TRUE(bike.bodyDecalPrefab()->isOwner);
}

TEST(Catalogues, SuggestsTheNextBikeAndABetterOne) {
    LoadSavedGame();
    VehicleDatas& bikes = *DataManager::VehicleDatas;
    // SetSuggestionUnlock picks the pair that the two getters return, so it has to run again after
    // each change of ownership.
    const auto suggestions = [&] {
        bikes.SetSuggestionUnlock();
        return bikes.newVehicleUnlocked_00()->id + " " + bikes.newVehicleUnlocked_01()->id;
    };
    EXPECT_FALSE(bikes.IsShowSuggestion());
    EXPECT_EQ(suggestions(), "mudlark alleycat");
    bikes.SetOwner(bikes.GetById("comet"));
    EXPECT_EQ(suggestions(), "baron viper") << "nothing is better, so the last two";
    bikes.UnlockAll();
    EXPECT_EQ(suggestions(), "baron viper") << "nothing is left, so they stay";
}

TEST(Catalogues, LevelsAreWalkedByTheirRunningIndex) {
    LoadSavedGame();
    StageDatas& stages = *DataManager::StageDatas;
    const auto level = [&](const char* id) { return stages.GetLevelById(id, GameMode::All); };
    // From the same level, All goes on into the next stage, while Racing passes over megaramp_1.
    EXPECT_EQ(stages.GetNextLevel(*level("racing_3"), GameMode::All)->id, "megaramp_1");
    EXPECT_EQ(stages.GetNextLevel(*level("racing_3"), GameMode::Racing)->id, "city");
    EXPECT_EQ(stages.GetPrevLevel(*level("racing_3"), GameMode::All)->id, "racing_2");
    // The way back isn't the mirror of the way forward: racing_3 leads to megaramp_1, but
    // megaramp_1 has no previous level.
    EXPECT_EQ(stages.GetPrevLevel(*level("megaramp_1"), GameMode::All), nullptr);

    // Choosing a level makes its stage the current one too.
    stages.setCurrentLevel(level("stunt_3"));
    EXPECT_EQ(stages.current()->id, "stunt");
    EXPECT_EQ(stages.current()->UnLockNextLevel()->id, "stunt_1");

    // The best place is kept: 1 replaces 3, and the later 2 doesn't replace 1.
    for (const int place : {3, 1, 2}) level("stunt_1")->RecordWin(place);
    EXPECT_EQ(level("stunt_1")->currentRank, 1);
}

TEST(Catalogues, EmptyOnesGiveNothing) {
    StageDatas stages;
    EXPECT_EQ(stages.currentLevel(), nullptr);
    EXPECT_EQ(stages.GetNextLevel({}, GameMode::All), nullptr);
    // A stage without levels is a case of its own, as there is a current stage but no level in it.
    stages.list.push_back(std::make_shared<Stage>());
    stages.UpdateThumb();
    EXPECT_EQ(stages.current()->UnLockNextLevel(), nullptr);
    EXPECT_EQ(stages.GetLevelById("city", GameMode::All), nullptr);
}

TEST(Records, SettingsRepairThemselvesAndAchievementsGrow) {
    GameConfig config;
    config.setQuestMission(30.f);
    config.setHealthBot(1);
    config.setReviceCountMax(-1);
    config.setRewardByAd(0);
    EXPECT_EQ(config.questMission(), 90.f);
    EXPECT_EQ(config.healthBot(), 50);
    EXPECT_EQ(config.reviceCountMax(), 0);
    EXPECT_EQ(config.rewardByAd(), 500);

    AchievementData achievement;
    EXPECT_FALSE(achievement.Claim());
    // Claiming takes the 1000 of the first level off the 1200 and keeps the remaining 200 for
    // level 2.
    achievement.setProcess(1200.f);
    EXPECT_EQ(achievement.Claim()->value, 2000.f);
    EXPECT_EQ(achievement.process(), 200.f);
    EXPECT_EQ(achievement.level(), 2);
}

}  // namespace
}  // namespace Testing
