/*
 * Plays the garage, the track list and the shop as a player would, by tapping labels and dragging,
 * then compares balances, ownership and game state with what those taps should have cost. The
 * tests enter through `EnterGarage`, which loads the main scene and adds cash, then use `Press`
 * where the screen must settle and `Tap` where the next action has to come early. Several prices
 * show up only as differences between balances, so changing them in the game's data changes the
 * numbers expected here. Currency, bikes and screens are shared global state, so the order of
 * steps within a test matters.
 */
#include "InGarage.h"
#include "engine/host/App.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "garage/PopupGarage.h"
#include "garage/lists/UIListViewController.h"
#include "garage/offers/PopupSelectNewUnlock.h"

namespace Testing {
namespace {

using testing::HasSubstr;
using testing::Not;

/// Two taps on one spot, whatever is there by the second.
void DoubleTap(std::string_view labelOrName, int framesBetween = 2) {
    // Looked up once, because the first tap may remove the button or put another in its place, and
    // a second lookup would then miss the spot.
    const Vec2 spot = TapPoint(labelOrName);
    for (int tap = 0; tap < 2; ++tap) {
        Point(PointerEvent::Phase::Down, spot);
        Point(PointerEvent::Phase::Up, spot);
        // The wait follows the second tap too. With 0 frames, nothing is run here between the two
        // taps.
        RunFrames(framesBetween);
    }
}

void Drag(Vec2 from, Vec2 by) {
    Point(PointerEvent::Phase::Down, from);
    // Ten moves of a tenth each make the pointer travel instead of jump: a pull of -600 passes
    // -60, -120 and so on.
    for (float tenth = 1.f; tenth <= 10.f; ++tenth) Point(PointerEvent::Phase::Move, from + by * tenth / 10.f);
    Point(PointerEvent::Phase::Up, from + by);
    RunFor(1.f);
}

// Reads the stored file into an object of its own, so a test sees what was written and not what
// `DataManager` holds in memory.
std::shared_ptr<GameData> SavedGame() {
    return FileData::Load<GameData>(App::identifier);
}

void WatchVideo(std::string_view button) {
    // Taken before the tap, so that the wait below ends on this video's reward and not on an
    // earlier one.
    const int64_t before = DataManager::UserData->adRewarded();
    Tap(button);
    ASSERT_TRUE(RunUntil([&] { return DataManager::UserData->adRewarded() > before; }, 30.f));
    RunFor(4.f);
}

void OfferBikes() {
    // The suggestion has to be chosen first, since the check that follows decides whether there is
    // an offer to show.
    Bikes().SetSuggestionUnlock();
    PopupSelectNewUnlock::instance->CheckToShow();
    RunFor(0.5f);
}

// The starting balance includes the starter's price, so 5000 is left after exactly one charge. A
// second charge would take the balance below that.
TEST(Garage, TheStarterIsFreeEvenOnADoubleTap) {
    EnterGarage(5000, false);
    EXPECT_EQ(CurrencyManager::TotalSoft(), 5000 + PopupSelectFTUE::FTUEPrice());
    DoubleTap("Starter2Cash");
    ASSERT_TRUE(RunUntil([] { return GameStateManager::CurrentState() == GameState::Init; }));
    EXPECT_EQ(CurrencyManager::TotalSoft(), 5000);
    EXPECT_EQ(Bikes().current()->id, "mudlark");
    EXPECT_FALSE(Bikes().GetById("sparrow")->isOwner);
}

TEST(Garage, APreviewIsNeitherBoughtNorSavedAsTheBikeInUse) {
    EnterGarage(3500);
    Press("Mudlark");
    DoubleTap("BuyForCash");
    // Raises the click directly, past any check of whether the button can still be tapped.
    // Together with the double tap that makes three requests, and 3500 - 3000 = 500 shows that one
    // was charged.
    PopupGarage::instance->actions.buttonBuySoft->onClick.Raise();
    RunFor(1.f);
    ASSERT_EQ(GameStateManager::CurrentState(), GameState::Main);
    EXPECT_EQ(CurrencyManager::TotalSoft(), 500);
    EXPECT_EQ(Stand().currentController->vehicleStats->id, "mudlark");

    Press("Drifter");
    EXPECT_EQ(Stand().currentVehicleBase->id, "drifter");
    // Saved while the Drifter is only previewed: the stand shows it, but the file must still mark
    // the Mudlark alone as selected.
    DataManager::Save();
    const auto saved = SavedGame();
    for (const auto& bike : saved->vehicleDatas) EXPECT_EQ(bike->isSelected, bike->id == "mudlark") << bike->id;
}

TEST(Garage, AVideoPaysForTheItemThatItWasAskedFor) {
    EnterGarage(0);
    Press("Customize");
    const auto lists = PopupGarage::instance->listController;
    Press("CRIMSON");
    const auto crimson = lists->currentItem();
    Press("OCEAN");
    Tap("FREE");
    // Moves the selection while the video for Ocean is still running. A reward given to whatever
    // is selected at the end would go to Crimson.
    lists->setCurrentItem(crimson);
    RunFor(15.f);

    EXPECT_TRUE(DataManager::BodyColorDatas->GetById("ocean")->isOwner);
    EXPECT_EQ(Bikes().current()->paint()->prefabName, "ocean");
    EXPECT_FALSE(DataManager::BodyColorDatas->GetById("crimson")->HasProgress());
}

// Rex costs two videos. After the first one the progress is kept but the old rider, Ace, stays in
// use; the second both unlocks and equips Rex.
TEST(Garage, VideosAreCountedUpToThePrice) {
    EnterGarage(0);
    Press("Racer");
    Press("REX");
    WatchVideo("WATCH 0/2");
    EXPECT_EQ(Bikes().current()->characterMain()->prefabName, "ace");
    WatchVideo("WATCH 1/2");
    EXPECT_EQ(Bikes().current()->characterMain()->prefabName, "rex");
    EXPECT_TRUE(CanTap("Ride"));
}

TEST(Garage, TheSharedListReusesItsCardsInOrder) {
    EnterGarage(0);
    const auto visitAll = [] {
        for (const char* button :
             {"Customize", "Tyres", "Glow", "Decal", "Smoke", "Back", "Racer", "Passenger", "Back"}) {
            // Tapped with a shorter wait than `Press` gives, which keeps two rounds of nine
            // buttons brief.
            Tap(button);
            RunFor(0.4f);
        }
    };
    // The first round may create cards for the longest list; only from then on must the number of
    // live objects hold still.
    visitAll();
    const int objects = SceneObject::liveCount();
    visitAll();
    EXPECT_EQ(SceneObject::liveCount(), objects);

    Press("Customize");
    // Reused cards must also be put back in order, which a count of objects would not show.
    EXPECT_THAT(ScreenText(), testing::ContainsRegex("EMBER.*CRIMSON.*LIME.*OCEAN.*SUNBURST"));
}

TEST(Garage, TheListIsDraggedToItsLastCardWithoutSelectingAny) {
    EnterGarage(0);
    EXPECT_FALSE(CanTap("Comet"));
    // The drag starts on a card, so a release that was taken for a click would select the Alleycat
    // and fail the check below.
    const Vec2 start = TapPoint("Alleycat");
    for (int pull = 0; pull < 3; ++pull) Drag(start, {-600.f, 0.f});
    EXPECT_EQ(Stand().currentVehicleBase->id, "sparrow");
    Press("Comet");
    EXPECT_EQ(Stand().currentVehicleBase->id, "comet");
}

TEST(Garage, AListThatSelectsNothingSellsNothing) {
    EnterGarage(9000);
    // Without its paint in the bike's list of looks, the paint tab has no item to select. The
    // Mudlark's buy button, shown just before, must not stay behind for it.
    std::erase(Bikes().current()->specialList, Bikes().current()->paint());
    Press("Mudlark");
    ASSERT_TRUE(CanTap("BuyForCash"));
    Press("Customize");
    EXPECT_FALSE(CanTap("BuyForCash"));
}

// Goes back after 0, 5 or 12 frames, while the screen may still be moving in. Whatever moment is
// hit, the main buttons must return and the state must be `Free`.
TEST(Garage, HastyTapsAlwaysLeaveAWayOn) {
    EnterGarage(0);
    for (const char* button : {"Customize", "Racer", "Upgrade"}) {
        for (const int frames : {0, 5, 12}) {
            Tap(button);
            RunFrames(frames);
            Press("Back");
            EXPECT_TRUE(CanTap("Customize") && CanTap("Ride")) << button << " " << frames;
            EXPECT_EQ(GarageStateManager::State(), GarageState::Free);
        }
    }
    for (const int frames : {0, 5, 12}) {
        DoubleTap("Tracks", frames);
        RunFor(1.f);
        // The second tap may have landed on something that already closed the list, so either
        // outcome is accepted as long as the ride button comes back.
        if (CanTap("Close")) Press("Close");
        EXPECT_TRUE(CanTap("Ride")) << frames;
    }
}

// Taps at random and then audits the money: what was spent must equal the value of what is now
// owned. No particular path is expected, only a way out and a matching balance.
TEST(Garage, AnyTapsAtAllNeverChargeForNothingOrLeaveADeadEnd) {
    EnterGarage(20'000);
    DataManager::UserData->setIsRemovedAds(true);
    const char* const targets[] = {"Customize", "Racer",      "Upgrade",         "Back",   "Tracks",  "Close",
                                   "Shop",      "BuyForCash", "UpgradeTopSpeed", "Rims",   "Decal",   "Passenger",
                                   "Mudlark",   "Drifter",    "Sparrow",         "FLAMES", "CRIMSON", "NOVA"};
    // Riding out would end the test, and the ride button takes the place of the one that buys.
    PopupGarage::instance->actions.buttonPlay->onClick.Clear();
    for (int tap = 0; tap < 1200; ++tap) {
        const char* target = Random.Pick(targets);
        // Targets that are out of reach are skipped, so fewer than 1200 taps are really made.
        if (!CanTap(target)) continue;
        Tap(target);
        RunFrames(Random.Range(0, 10));
    }
    RunFor(1.f);
    for (const char* wayOut : {"Close", "Back"}) {
        if (CanTap(wayOut)) Press(wayOut);
    }
    EXPECT_TRUE(CanTap("Customize"));

    int worth = 0;
    for (const auto& bike : Bikes().list) {
        if (bike->isOwner && bike->id != "sparrow") worth += bike->price;
        const UpgradeItem& line = *bike->topSpeed();
        // Adds up the price of each level already bought. With a base of 100 and a step of 50,
        // level 2 would have cost 100 + 150 = 250.
        for (int level = 0; level < line.currentLevel; ++level) worth += line.priceBase + level * line.priceStep;
    }
    const auto priceIfOwned = [](const auto& look) { return look->isOwner ? look->price : 0; };
    worth += priceIfOwned(DataManager::BodyDecalDatas->GetById("flames"));
    worth += priceIfOwned(DataManager::CharacterDatas->GetById("nova"));
    const int charged = 20'000 - CurrencyManager::TotalSoft();
    // Guards against a run that bought nothing, for which the comparison below would hold
    // trivially.
    EXPECT_GT(worth, 0);
    // Crimson also comes free with one of the bikes.
    EXPECT_THAT(charged - worth, testing::AnyOf(0, DataManager::BodyColorDatas->GetById("crimson")->price));
}

// Every line is at its maximum but the nitro, which is one level short, so a single upgrade
// finishes the bike. 10000 - 650 = 9350 pays for one level and 9350 - 3000 = 6350 for one Mudlark,
// in spite of the double taps.
TEST(Garage, TheLastUpgradeBringsAnOfferThatSellsOnce) {
    EnterGarage(10'000);
    for (const auto& line : Bikes().current()->upgrade) line->currentLevel = line->maxLevel;
    Bikes().current()->nitro()->currentLevel = 4;
    // The levels were written straight into the data, so the change has to be announced before the
    // screen is opened.
    Bikes().SetChanged(Bikes().current());
    Press("Upgrade");
    EXPECT_FALSE(CanTap("UpgradeBrake"));
    DoubleTap("UpgradeNitro");
    RunFor(1.f);
    EXPECT_EQ(Bikes().current()->nitro()->currentLevel, 5);
    EXPECT_EQ(CurrencyManager::TotalSoft(), 9350);

    DoubleTap("Offer1Cash");
    RunFor(1.f);
    EXPECT_EQ(CurrencyManager::TotalSoft(), 6350);
    EXPECT_EQ(Stand().currentVehicleBase->id, "mudlark");
    EXPECT_FALSE(PopupSelectNewUnlock::IsTimeToShow());
}

TEST(Garage, TheOfferLeadsToTheShopAndNeverSellsAnOwnedBike) {
    EnterGarage(100);
    OfferBikes();
    Press("Offer2Cash");
    EXPECT_THAT(ScreenText(), HasSubstr("Not enought Cash"));
    Press("Close");
    Press("KEEP MINE");
    EXPECT_EQ(CurrencyManager::TotalSoft(), 100);

    // Leaves one bike unowned, and even then no offer may come up.
    for (const auto& bike : Bikes().list) bike->isOwner = bike->id != "alleycat";
    OfferBikes();
    EXPECT_FALSE(CanTap("KEEP MINE"));
}

TEST(Garage, AWreckMustBeRepairedFirstAndTheRepairIsChargedOnce) {
    EnterGarage(5000);
    Stand().currentController->vehicleStats->setHp(0.f);
    // Saved, because leaving for the Mudlark and coming back must show the wreck again.
    Stand().currentController->Save();
    Press("Mudlark");
    Press("Sparrow");
    EXPECT_TRUE(Stand().currentController->vehicleStats->isCrash);
    EXPECT_TRUE(CanTap("Repair"));

    Press("Customize");
    DoubleTap("RepairForCash");
    RunFor(4.f);
    EXPECT_EQ(GarageStateManager::State(), GarageState::Free);
    // One repair costs 250, so a second charge would leave 4500.
    EXPECT_EQ(CurrencyManager::TotalSoft(), 4750);
    EXPECT_EQ(FileData::Load<BikeHPSaver>("sparrow")->hp, 100.f);
    EXPECT_FALSE(CanTap("Repair"));
    EXPECT_LT(Length(Flat(Stand().currentController->mTransform().position())), 0.5f) << "it is back on the stand";
}

// A drag must move the camera in the free view, where it then stays, but must have no lasting
// effect on a close-up. The ten seconds also give a burnout time to push the bike off its place.
TEST(Garage, TheCameraCirclesOnADragAndClosesInOnALook) {
    EnterGarage(0);
    const auto eye = [] { return Camera::main()->transform().position(); };
    const auto drag = [] { Drag(App::screenSize * 0.55f, {200.f, 0.f}); };
    const Vec3 start = eye();
    drag();
    const Vec3 turned = eye();
    EXPECT_GT(Distance(start, turned), 2.f);
    RunFor(1.f);
    EXPECT_LT(Distance(eye(), turned), 0.01f);

    Press("Customize");
    Press("Smoke");
    const Vec3 closeUp = eye();
    drag();
    RunFor(10.f);
    EXPECT_GT(Distance(closeUp, turned), 1.f);
    EXPECT_LT(Distance(eye(), closeUp), 0.01f);
    EXPECT_LT(Length(Flat(Stand().currentController->mTransform().position())), 0.3f) << "the burnout stays put";
}

TEST(LevelSelect, FiltersByTabAndOpensALockedTrackForAVideo) {
    EnterGarage(0);
    Press("Tracks");
    EXPECT_THAT(ScreenText(), Not(HasSubstr("KICKSTAND CITY")));
    Press("GRAND TOUR");
    EXPECT_THAT(ScreenText(), HasSubstr("Complete previous level to play"));
    Press("All");
    Press("Close");
    Press("Tracks");
    // The list was closed with All chosen and opens on it again, unlike the first time, when this
    // track was not listed.
    EXPECT_THAT(ScreenText(), HasSubstr("KICKSTAND CITY")) << "the tab is kept";

    Press("Races");
    Tap("Trial");
    ASSERT_TRUE(RunUntil([] { return GameStateManager::CurrentState() == GameState::Init; }, 30.f));
    const auto level = DataManager::StageDatas->currentLevel();
    EXPECT_EQ(level->id, "racing_2");
    EXPECT_TRUE(level->isTrial());
    // A day later the trial is over, although the level object is the same: `isTrial` follows the
    // clock.
    WallClock::Advance(24 * 3600);
    EXPECT_FALSE(level->isTrial());
}

TEST(Shop, OnlyAConfirmedOrderWithAProductGrantsAndItIsSavedAtOnce) {
    EnterGarage(0);
    Press("Shop");
    // Purchases take these outcomes in order: three refusals, one order without a product, then
    // two confirmed ones for `remove_ads` and `cash_small`.
    ScriptStandIns(
        R"({"store": {"outcomes": {"purchase": ["fail", "cancel", "offline", "empty", "confirm", "confirm"]}}})");
    for (const char* reason : {"PaymentDeclined", "UserCancelled", "PurchasingUnavailable"}) {
        Press("cash_small");
        EXPECT_THAT(ScreenText(), HasSubstr(fmt::format("Purchase FAILED: {}", reason)));
    }
    Press("cash_small");
    EXPECT_EQ(CurrencyManager::TotalSoft(), 0);

    Press("remove_ads");
    // Nothing here calls `DataManager::Save`, so the file can hold the purchase only if the grant
    // itself saved it.
    EXPECT_TRUE(SavedGame()->userData->isRemovedAds());
    Press("cash_small");
    EXPECT_EQ(SavedGame()->userData->totalSoftCurrency(), 5000);

    // Both the product and its confirmation are tapped twice, and the balance must still come to
    // 100.
    DoubleTap("tokens");
    RunFor(0.5f);
    DoubleTap("ConfirmPurchase");
    RunFor(0.5f);
    EXPECT_EQ(CurrencyManager::TotalHard(), 100);
}

}  // namespace
}  // namespace Testing
