/*
 * Feeds numbers into a bike's stats and reads the HUD back as a player sees it: text, colours and
 * which buttons can be tapped. The bike is a bare stats component published through
 * `PlayerVehicleStats::Shared()`, where the widgets find it, so no ride is simulated. A frame or
 * more must run after a change before the screen is checked, and changes of game state go through
 * `GameStateManager`.
 */
#include "HudStage.h"
#include "bike/input/GameSettings.h"
#include "bike/stats/VehicleStatsComponent.h"
#include "core/debug/DebugMode.h"
#include "core/util/EventDispatcher.h"
#include "gameplay/run/PlayerVehicleStats.h"
#include "hud/boosters/UIBoosterButton.h"
#include "hud/boosters/UIButtonBoost.h"
#include "hud/dashboard/Gauges.h"

namespace Testing {
namespace {

using Phase = PointerEvent::Phase;

// Puts up the dashboard with the ride controls and then a bike with 100 HP and three boosts.
struct Dashboard : HudStage {
    /// The HUD is there before the bike, as in the game.
    Dashboard() {
        GameSettings::Load();
        Show([](Parent parent) {
            UIAnim& settings = AddFade(AddRect(parent, "Popup"));
            AddRideControls(parent, AddDashboard(parent, settings), settings);
        });
        // Spends one boost from the bike. It captures the fixture and not the bike, so after
        // `SpawnStats` it draws on the new one.
        Find<UIBoosterButton>().BoosterActiveTrigger = [this] { bike->setBoostAmount(bike->boostAmount() - 1); };
        SpawnStats();
    }

    void SpawnStats() {
        // Replaces both the fixture's reference and the shared one; changing only the first would
        // leave the HUD reading the old bike.
        bike = PlayerVehicleStats::Shared()->vehicleStats = Spawn<VehicleStatsComponent>();
        bike->maxHP = 100.f;
        bike->setHp(100.f);
        bike->setBoostAmount(3);
        RunFrames(2);
    }

    Ref<VehicleStatsComponent> bike;
};

// Values are cut, not rounded: 27.7 m/s is 99.72 km/h and reads 99, 10 m/s is 22.37 mph and reads
// 22, and 6999 rpm reads 6. Gear -1 reads R and 0 reads N.
TEST_F(Dashboard, TheDialCutsFractionsOffInThePlayersUnit) {
    using enum GameSettings::MeasurementSystem;
    const struct {
        GameSettings::MeasurementSystem unit;
        float metresPerSecond, rpm;
        int gear;
        const char* reads;
    } cases[] = {{KMH, 25.f, 6999.f, 3, "90 | KMH | 6 | K RPM | 3"},
                 {KMH, 27.7f, 7000.f, -1, "99 | KMH | 7 | K RPM | R"},
                 {MPH, 10.f, 500.f, 0, "22 | MPH | 0 | K RPM | N"}};
    for (const auto& row : cases) {
        GameSettings::setMeasurement(row.unit);
        bike->velocityMagnitude = row.metresPerSecond;
        bike->engineRPM = row.rpm;
        bike->gear = row.gear;
        RunFrames();
        EXPECT_THAT(ScreenText(), HasSubstr(row.reads));
    }
}

// The flash takes the green out of the bar and fades within about a second. The repair button
// comes at 30 HP exactly, not at 31.
TEST_F(Dashboard, DamageFlashesTheBarAndBringsUpTheRepairButton) {
    const Image& bar = *Find<UIHPBar>().hpBarImage;
    bike->setHp(31.f);
    RunFor(0.15f);
    EXPECT_LT(bar.color.g, 0.1f);
    RunFor(1.f);
    EXPECT_GT(bar.color.g, 0.3f);
    EXPECT_FLOAT_EQ(bar.fillAmount(), 0.31f);
    EXPECT_FALSE(CanTap("RepairBike"));
    bike->setHp(30.f);
    RunFrames();
    EXPECT_TRUE(CanTap("RepairBike"));

    // Removes the bike under a live HUD; the two frames check that the widgets cope with its
    // absence.
    DestroyNow(bike->object());
    RunFrames(2);
}

TEST_F(Dashboard, TheSkipButtonAndTheTestPanelFollowTheState) {
    Spawn<DebugMode>();
    DebugMode::SetIsOn(true);
    EXPECT_FALSE(CanTap("TestGo"));
    // The flag decides about the skip button: playing with false hides it and with true shows it,
    // while the test panel appears with false already.
    GameStateManager::Play(false);
    EXPECT_TRUE(CanTap("TestGo"));
    EXPECT_FALSE(CanTap("SkipMission"));
    GameStateManager::Ready(true);
    EXPECT_FALSE(CanTap("TestGo") || CanTap("SkipMission"));
    GameStateManager::Play(true);
    EXPECT_TRUE(CanTap("SkipMission"));
}

TEST_F(Dashboard, NitroFiresOnceATouchDuringPlayAndFollowsANewBike) {
    auto& nitro = Find<UIBoosterButton>();
    Tap("Nitro");
    EXPECT_EQ(nitro.amount(), 3);

    GameStateManager::Play(false);
    // A mouse that only moves over the button must not fire it. Of the two taps that follow, one
    // spends a boost, which takes 3 to 2.
    Point(Phase::Move, TapPoint("Nitro"), PointerEvent::Mouse);
    Tap("Nitro");
    Tap("Nitro");
    EXPECT_EQ(nitro.amount(), 2);
    bike->setBoostPercent(0.4f);
    EXPECT_EQ(nitro.progress(), 0.4f);

    SpawnStats();
    EXPECT_EQ(nitro.amount(), 3);
    // In this mode the press must also end on the button: a release elsewhere spends nothing, a
    // whole tap spends one.
    nitro.activeBy = UIBoosterButton::ActiveBy::Click;
    RunFor(0.2f);
    Point(Phase::Down, TapPoint("Nitro"));
    Point(Phase::Up, {});
    EXPECT_EQ(nitro.amount(), 3);
    Tap("Nitro");
    EXPECT_EQ(nitro.amount(), 2);
}

TEST_F(Dashboard, TheMessageButtonPostsItsEventOrOffersAVideo) {
    Show([](Parent parent) {
        Button& button = AddButton(parent, "Boost", Centered({300.f, 96.f}), "");
        auto& boost = button.object().AddComponent<UIButtonBoost>();
        boost.button = button;
        boost.ownerContent = AddLabel(button, "Count", Stretched(), "");
        boost.ownerGroup = boost.ownerContent->object();
        boost.buttonGetByAdsContent = AddLabel(button, "Offer", Stretched(), "");
        boost.buttonGetByAds = boost.buttonGetByAdsContent->object().AddComponent<Button>();
        boost.processImage = AddImage(button, "Fill", Stretched());
        boost.activeBooter = boost.processImage->object();
        boost.AddMoreItem.Subscribe(&boost, &UIButtonBoost::setTotal);
    });
    auto& boost = Find<UIButtonBoost>();
    // Counts nitro events only. The first tap comes before play, the second posts for the shield,
    // and just the third is counted.
    int posts = 0;
    EventDispatcher::RegisterListener(int(BoostEventID::BoostNitro), hud, [&](std::any) { ++posts; });
    Tap("Boost");
    GameStateManager::Play(false);
    boost.StartBoosterValue({BoostEventID::BoostShield, 1.f});
    Tap("Boost");
    boost.StartBoosterValue({BoostEventID::BoostNitro, 1.f});
    Tap("Boost");
    EXPECT_EQ(posts, 1);

    boost.EndBoosterValue({BoostEventID::BoostNitro, 0.f});
    // With none left the button turns into the offer, and the video brings the total from 0 to 2.
    boost.setTotal(0);
    Tap("+2");
    WatchVideo();
    EXPECT_EQ(ScreenText(), "2");
}

}  // namespace
}  // namespace Testing
