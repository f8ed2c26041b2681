/*
 * Follows the player's record and wallet from a change in memory to the events, the analytics, the
 * label on screen and the save file. The DataManager tests start with LoadSavedGame, and those
 * that need a wallet bring in a scene that has a CurrencyManager. Time is advanced by hand with
 * RunFrames and RunFor, so what happens at once can be told from what an animation shows later.
 */
#include "data/currency/ButtonWatchAdToGetCurrency.h"
#include "data/currency/CurrencyManager.h"
#include "engine/host/App.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/Ads.h"
#include "support/MainScene.h"

namespace Testing {
namespace {

// Reads the file again instead of asking DataManager, so it shows what has really been written.
// There must be a save, as the result is used unchecked.
int SavedCash() {
    return FileData::Load<GameData>(App::identifier)->userData->totalSoftCurrency();
}

TEST(DataManager, CountsPlaysAndWinsOnceEvenWithASecondHub) {
    // The second load and the extra GameStateManager would double the counts below if each of them
    // were listened to separately.
    LoadSavedGame();
    LoadSavedGame();
    Spawn<GameStateManager>();
    RunFrames();

    GameStateManager::Ready();
    GameStateManager::Play();
    GameStateManager::Complete();
    GameStateManager::Ready();
    GameStateManager::Main();
    // The two calls of Ready make two plays, although one round alone is carried through to
    // Complete.
    EXPECT_EQ(DataManager::UserData->totalPlay(), 2);
    EXPECT_EQ(DataManager::UserData->totalWin, 1);
}

TEST(DataManager, APlayerIsNewUntilTheBuildChanges) {
    GameData saved;
    saved.userData->setIsNew(true);
    // Any number other than the running build's will do; the difference is what ends the player's
    // time as a new one.
    saved.userData->setVersionCurrent(77);
    FileData::Save(App::identifier, saved);

    LoadSavedGame();
    EXPECT_FALSE(DataManager::UserData->isNew());
    EXPECT_FALSE(DataManager::UserData->isFirstTime);
    EXPECT_EQ(DataManager::UserData->versionCurrent(), DataManager::BundleVersion());
}

TEST(UserData, OnlyRealChangesAreBookedReportedAndAnnounced) {
    LoadSavedGame();
    StartAnalytics();
    UserData user;
    std::string heard;
    UserData::OnSoftCurrencyChanged.Subscribe(
        Owner::Process(), [&](int change, int balance) { heard += fmt::format("{}>{} ", change, balance); });
    // Steps of +100, -60, 0 and +10: the step of 0 is silent, and the change is passed on without
    // its sign, so the fall to 40 is heard as "60>40".
    for (const int balance : {100, 40, 40, 50}) user.setTotalSoftCurrency(balance);
    // The 0 is ignored. Had it been stored, the second 9 would count as a change and be reported
    // again.
    for (const int seconds : {9, 0, 9}) user.setTotalTimePlay(seconds);

    EXPECT_EQ(heard, "100>100 60>40 10>50 ");
    std::string reported;
    for (const auto& event : RecordedEvents("analytics", "user_property"))
        reported += fmt::format("{}={} ", event.value("name", ""), event.value("value", ""));
    // Earnings and spendings are running totals, so the last step reports 100 + 10 = 110 earned.
    EXPECT_EQ(reported,
              "soft_currency_earn=100 soft_currency=100 soft_currency_spend=60 soft_currency=40 "
              "soft_currency_earn=110 soft_currency=50 total_timeplay=9 ");
}

TEST(UserData, OneStreakEndsTheOtherAndTheRatingStopsAtZero) {
    UserData user;
    user.setLoseStreak(1);
    user.setWinStreak(3);
    user.SetLevelPoint();
    EXPECT_FLOAT_EQ(user.levelPoint(), 0.8f);
    // A losing streak clears the winning streak, and the rating is held at 0 instead of going
    // below it.
    user.setLoseStreak(2);
    user.SetLevelPoint();
    EXPECT_EQ(user.winStreak(), 0);
    EXPECT_EQ(user.levelPoint(), 0.f);
}

TEST(DataManager, ComparesVersionsByTheirNumbers) {
    LoadSavedGame();
    App::version = "1.9.9";
    ExpectError("is no version number");
    // As text "1.10.0" would come before "1.9.9"; as numbers 10 is above 9, so it forces an
    // update. A lone "9" is logged as an error and forces nothing.
    for (const auto& [forced, expected] : {std::pair{"1.10.0", true}, {"1.9.9", false}, {"9", false}}) {
        DataManager::GameConfig->forceVersion = forced;
        EXPECT_EQ(DataManager::IsForceUpdate(), expected) << forced;
    }
    EXPECT_FALSE(DataManager::InReview());
    DataManager::GameConfig->bundleVersion = DataManager::BundleVersion() - 1;
    EXPECT_TRUE(DataManager::InReview());
}

TEST(DataManager, TheRewardForAnAdGrowsToFiveTimesItsBase) {
    LoadSavedGame();
    DataManager::GameConfig->setRewardByAd(100);
    // With a base of 100, ten ads add half of it, and a thousand stop at 5 * 100 = 500.
    for (const auto& [ads, reward] : {std::pair{1, 104}, {10, 150}, {1000, 500}}) {
        DataManager::UserData->setAdRewarded(ads);
        EXPECT_EQ(DataManager::SoftCurrencyByReward(), reward);
    }
}

TEST(CurrencyManager, PaysAtOnceAndTheLabelFollowsTheCoins) {
    LoadSavedGame();
    CurrencyManager::AddSoft(5);
    EXPECT_EQ(CurrencyManager::TotalSoft(), 0) << "there is no manager yet";

    Scenes::LoadNow(1, LoadMode::Additive);
    RunFrames(2);
    const auto wallet = Scenes::FindComponent<CurrencyManager>();
    CurrencyManager::AddSoft(250);
    // No frame has run since the payment, so the save doesn't wait for the coins to arrive.
    EXPECT_EQ(SavedCash(), 250);
    RunFor(3.f);
    EXPECT_EQ(wallet->softLabel->text(), "250");

    // While the coins fly, the label holds the old balance; it never counts up from 0 again.
    CurrencyManager::AddSoft(100);
    int lowest = INT_MAX;
    for (int frame = 0; frame < 180; ++frame) {
        RunFrames();
        // std::stoi throws if the label holds no number, so it must be readable in each of the 180
        // frames.
        lowest = std::min(lowest, std::stoi(wallet->softLabel->text()));
    }
    EXPECT_EQ(lowest, 250);
    EXPECT_EQ(wallet->softLabel->text(), "350");

    // Taking 400 from 350 stops at 0. The last argument keeps the change out of the file, which
    // still says 350 until AddHard saves the record as a whole.
    CurrencyManager::AddSoft(-400, {}, {}, false);
    RunFor(1.f);
    EXPECT_EQ(wallet->softLabel->text(), "0");
    EXPECT_EQ(SavedCash(), 350);
    CurrencyManager::AddHard(1);
    EXPECT_EQ(SavedCash(), 0);

    CurrencyManager::AddSoft(INT_MAX);
    // The sum is held at INT_MAX, as an int would overflow here.
    CurrencyManager::AddSoft(INT_MAX);
    EXPECT_EQ(CurrencyManager::TotalSoft(), INT_MAX);
}

TEST(ButtonWatchAdToGetCurrency, PaysEvenWhenGoneAndHidesAtItsLimit) {
    StartAds();
    LoadMainScene();
    const auto spawn = [] {
        return Ref(Spawn<ButtonWatchAdToGetCurrency>([](ButtonWatchAdToGetCurrency& offer) {
            offer.object().AddComponent<Button>();
            offer.maxInSession = 1;
        }));
    };
    const auto gone = spawn();
    // The offer is destroyed between asking for the ad and its end, so the payment can't rely on
    // the object still being there.
    gone->GetByAd();
    Destroy(gone->object());
    WatchAdToTheEnd();
    RunFor(5.f);
    EXPECT_EQ(CurrencyManager::TotalSoft(), 1000) << "a single chance pays double";

    // The limit is counted for each offer: the one paid above doesn't use up this one's chance.
    const auto offer = spawn();
    offer->GetByAd();
    WatchAdToTheEnd();
    RunFor(3.f);
    EXPECT_EQ(CurrencyManager::TotalSoft(), 1000 + offer->reward);
    EXPECT_FALSE(offer->object().activeSelf());
}

}  // namespace
}  // namespace Testing
