/*
 * Exercises toasts, message boxes, the options popup, the developer panel and the wallet inside
 * loaded scenes. Tests tap controls by name or label, let time run, and then read the screen text,
 * the stored preferences or the live particles. The wallet tests follow a pay from AddSoft through
 * flying coins to the counting label, including when a loading screen covers it. Waits are chosen
 * to fall inside or just after an animation, so changing a duration in the interface can break
 * them.
 */
#include "ads/AdsToast.h"
#include "core/audio/MusicManager.h"
#include "core/audio/SoundManager.h"
#include "core/debug/DebugMode.h"
#include "core/device/HapticFeedback.h"
#include "core/device/QualityManager.h"
#include "core/ui/PopupMessage.h"
#include "core/ui/PopupOptions.h"
#include "core/ui/UIToast.h"
#include "core/util/ParticleLockAt.h"
#include "data/currency/CurrencyManager.h"
#include "engine/host/App.h"
#include "engine/render/ParticleSystem.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Slider.h"
#include "gameplay/missions/MissionResult.h"
#include "garage/offers/PopupSelectFTUE.h"
#include "hud/results/UIResult.h"
#include "support/Ads.h"
#include "support/MainScene.h"
#include "support/Ride.h"
#include "support/Screen.h"
#include "support/Services.h"

namespace Testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The wait lets the popup finish appearing, so that its controls can be tapped.
void OpenOptions() {
    LoadMainScene();
    PopupOptions::Show();
    RunFor(0.4f);
}

TEST(Toast, ANewTextRestartsTheCountdownAndTheSameOneDoesNot) {
    LoadMainScene();
    UIToast::ShowNotice("First", 1.f);
    RunFor(0.8f);
    UIToast::ShowNotice("Second", 1.f);
    RunFor(0.8f);
    // The text differs only in case, so it counts as the same notice and its 5 seconds are
    // ignored. "Second" has used 0.8 of its 1 second, which leaves about 0.2, inside the 0.3
    // allowed below.
    UIToast::ShowNotice("SECOND", 5.f);
    EXPECT_THAT(ScreenText(), HasSubstr("Second"));
    ASSERT_TRUE(RunUntil([] { return UIToast::Status() == UIAnimStatus::IsHiding; }, 0.3f));

    // This arrives while the toast is hiding; the hide under way must not swallow it.
    UIToast::ShowNotice("Third");
    RunFor(1.f);
    EXPECT_THAT(ScreenText(), HasSubstr("Third"));
}

TEST(Toast, OnlyALoadingNoticeBlocksTapsAndOnlyWhileItIsUp) {
    OpenOptions();
    UIToast::ShowLoading("Wait", 1.f);
    RunFor(0.5f);
    EXPECT_FALSE(CanTap("AUTO"));
    // By now 1.5 seconds have passed since a notice of 1 second, so the block must be gone
    // together with the toast.
    RunFor(1.f);
    EXPECT_TRUE(CanTap("AUTO"));
    UIToast::ShowNotice("Hello");
    RunFor(0.5f);
    EXPECT_TRUE(CanTap("AUTO"));
}

TEST(MessageBox, RunsOneAnswerOnceAndLosesNoMessageAskedForMeanwhile) {
    LoadMainScene();
    std::string answers;
    PopupMessage::Show("Quit", "Really?", "Okie", [&] { answers += "yes"; }, "Cancel", [&] { answers += "no"; });
    RunFor(0.1f);
    Tap("OKIE");
    // The box is already closing after the first answer, so this tap must not add "no". The next
    // message is requested during that same closing and has to appear afterwards.
    Tap("CANCEL");
    PopupMessage::Show("Save game error", "Disk full", "");
    RunFor(1.f);
    EXPECT_EQ(answers, "yes");
    EXPECT_THAT(ScreenText(), HasSubstr("SAVE GAME ERROR | DISK FULL"));
    EXPECT_FALSE(CanTap("MessageCancel"));
    Tap("OKIE");
    RunFor(0.5f);
    EXPECT_THAT(ScreenText(), Not(HasSubstr("DISK FULL")));
}

TEST(Options, TheSlidersStoreTheVolumesAndTheMusicStopsAtZero) {
    OpenOptions();
    // A tap lands on the middle of the slider, which gives about 0.5; the tolerance allows for the
    // handle's geometry.
    Tap("SoundVolume");
    EXPECT_NEAR(SoundManager::Volume(), 0.5f, 0.05f);
    EXPECT_EQ(Preferences::GetFloat("SoundManager"), SoundManager::Volume());

    ASSERT_TRUE(MusicManager::IsPlaying());
    // Setting the slider directly reaches exactly 0, the value at which playback stops instead of
    // going on silently. The later tap puts it back near the middle, and that must start the music
    // again.
    Scenes::FindObject("MusicVolume")->GetComponent<Slider>()->setValue(0.f);
    EXPECT_FALSE(MusicManager::IsPlaying());
    EXPECT_EQ(Preferences::GetFloat("MusicManager", 1.f), 0.f);
    Tap("MusicVolume");
    EXPECT_TRUE(MusicManager::IsPlaying());
}

TEST(Options, TheTierStopsAtItsEndsAndSetsTheFrameRate) {
    // 7 lies above the highest tier and is brought down to it, ULTRA with 120 frames. Three taps
    // then step through 90, 60 and 45 to tier 0, where the button goes dead.
    Preferences::SetInt("GraphicManager", 7);
    OpenOptions();
    EXPECT_THAT(ScreenText(), HasSubstr("ULTRA"));
    EXPECT_EQ(App::targetFrameRate, 120);
    for (const int rate : {90, 60, 45}) {
        Tap("LowerGraphics");
        EXPECT_EQ(App::targetFrameRate, rate);
    }
    EXPECT_FALSE(Scenes::FindObject("LowerGraphics")->GetComponent<Control>()->interactable);
    EXPECT_EQ(Preferences::GetInt("GraphicManager", -1), 0);
}

TEST(Options, TheVibrationSwitchIsStoredAndHonoured) {
    App::operatingSystem = App::OperatingSystem::Android;
    OpenOptions();
    Tap("VibrationSwitch");
    HapticFeedback::PlayImpact(ImpactStyle::Heavy);
    // The fallback of -1 tells a stored 0 from a preference that was not written.
    EXPECT_EQ(Preferences::GetInt("HapticFeedback", -1), 0);
    EXPECT_TRUE(RecordedEvents("vibrator", "vibrate").empty());

    // Switching vibration on plays a sample by itself: no impact is requested here, yet one "Tick"
    // is recorded.
    Tap("VibrationSwitch");
    ASSERT_EQ(RecordedEvents("vibrator", "vibrate").size(), 1u);
    EXPECT_EQ(RecordedEvents("vibrator", "vibrate")[0]["effect"], "Tick");
}

TEST(Options, TenTapsOnTheVersionOpenTheDeveloperPanelAndOneMoreClosesIt) {
    OpenOptions();
    for (int tap = 0; tap < 10; ++tap) {
        // Checked before each tap, so the mode must still be off after nine taps and may turn on
        // only with the tenth.
        EXPECT_FALSE(DebugMode::IsOn());
        Tap("Version");
    }
    RunFor(0.4f);
    EXPECT_EQ(Preferences::GetInt("DebugModeIsOn"), 1);
    EXPECT_THAT(ScreenText(), HasSubstr("Debug mode is ON"));

    // Debug mode alone brings the DEVELOPER button; the cheats stay out of reach until that button
    // opens their panel.
    EXPECT_FALSE(CanTap("+99 NITRO"));
    Tap("DEVELOPER");
    const int nitro = DataManager::UserData->nitro;
    Tap("+99 NITRO");
    EXPECT_EQ(DataManager::UserData->nitro, nitro + 99);
    Tap("SLOW MOTION");
    EXPECT_EQ(Time::scale(), 0.5f);

    Tap("Version");
    EXPECT_FALSE(DebugMode::IsOn());
    EXPECT_FALSE(CanTap("DEVELOPER"));
}

TEST(Options, TheDeveloperPanelRepairsTheBikeOfTheRideAtOnce) {
    LoadRide();
    ICharacterController& bike = PlayersBike();
    bike.TakeDamage(bike.vehicleStats->maxHP * 0.6f, true);
    // Makes sure the damage landed; otherwise the repair could do nothing and the final comparison
    // would still hold.
    ASSERT_LT(bike.vehicleStats->hp(), bike.vehicleStats->maxHP);
    DebugMode::SetIsOn(true);
    PopupOptions::Show();
    RunFor(0.4f);
    Tap("DEVELOPER");
    Tap("REPAIR BIKE");
    EXPECT_EQ(bike.vehicleStats->hp(), bike.vehicleStats->maxHP);
}

TEST(Wallet, CountsUpOnceTheCoinsHaveArrived) {
    LoadMainScene();
    // Built before the pay, so that it names the sum the label must reach. The label may not show
    // it after 0.3 seconds, while coins are in flight, but has to within the next 2.
    const std::string total = ToText(CurrencyManager::TotalSoft() + 1234);
    CurrencyManager::AddSoft(1234, Scenes::FindObject("UIManager")->transform());
    RunFor(0.3f);
    EXPECT_THAT(ScreenText(), Not(HasSubstr(total)));
    EXPECT_TRUE(RunUntil([&] { return Contains(ScreenText(), total); }, 2.f));
}

TEST(Wallet, CoinsDropIntoThePursesIconSmallerThanIt) {
    LoadMainScene();
    const CurrencyManager& wallet = *Scenes::FindComponents<CurrencyManager>().at(0);
    const Transform& icon = *wallet.softFXPos;
    const Rect box = icon.object().GetComponent<RectTransform>()->rect();
    // Both lower corners are taken into world space before measuring, so the width includes the
    // canvas scale and can be compared with particle positions and sizes.
    const float iconWidth =
        Distance(icon.TransformPoint({box.min, 0.f}), icon.TransformPoint({box.max().x, box.min.y, 0.f}));
    const ParticleSystem& coins = *wallet.softParticle->GetComponent<ParticleSystem>();

    CurrencyManager::AddSoft(1234, Scenes::FindObject("UIManager")->transform());
    int arrived = 0;
    for (int frame = 0; frame < 120; ++frame, RunFrames()) {
        for (const Particle& coin : coins.particles) {
            // A coin counts as arrived once it is within half an icon's width of the icon's
            // position; those farther out may still be larger.
            if (Distance(coin.position, icon.position()) > iconWidth / 2.f) continue;
            // Gives the share of its life a coin has used: with a lifetime of 2 and 0.5 remaining
            // it is 0.75. The size curve is read at that point.
            const float lived = InverseLerp(coin.startLifetime, 0.f, coin.remainingLifetime);
            const float size =
                coin.size * (coins.sizeOverLifetime.keys.empty() ? 1.f : coins.sizeOverLifetime.Evaluate(lived));
            ++arrived;
            EXPECT_LT(size, iconWidth) << "frame " << frame;
        }
    }
    // Without this, a run in which no coin came near the icon would pass with nothing compared.
    EXPECT_GT(arrived, 0);
}

// Continue loads the next screen over the wallet while the pay is still on its way to it.
TEST(Wallet, CoinsInFlightLandAtOnceWhenTheLoadingScreenComesOverTheWallet) {
    LoadMainScene();
    CreateAds();
    const CurrencyManager& wallet = *Scenes::FindComponents<CurrencyManager>().at(0);
    const ParticleSystem& coins = *wallet.softParticle->GetComponent<ParticleSystem>();
    const std::string total = ToText(CurrencyManager::TotalSoft() + 1234);
    CurrencyManager::AddSoft(1234);
    RunFor(0.2f);
    // Coins must be in the air at this moment, or the emptiness checked after the loading screen
    // appears would prove nothing.
    ASSERT_FALSE(coins.particles.empty());

    AdsToast::ShowLoading("", 10.f, true);
    RunFrames();
    EXPECT_TRUE(coins.particles.empty()) << "they would go on flying over the loading screen";
    // The coins vanish at once, but the label may still take a moment to count up to the full
    // total.
    EXPECT_TRUE(RunUntil([&] { return wallet.softLabel->text() == total; }, 0.6f)) << wallet.softLabel->text();
}

// After Continue the ride pays the run's reward, and the garage that loads under the loading screen pays the first
// bike's price.
TEST(Wallet, AfterContinueNoCoinIsDrawnOverTheLoadingScreenAndEveryPayArrives) {
    LoadRide();
    // The wallet and the loading screen are held by reference across the change from ride to
    // garage, so both have to outlive the ride's scene.
    const CurrencyManager& wallet = *Scenes::FindComponents<CurrencyManager>().at(0);
    const std::array coins{wallet.softParticle->GetComponent<ParticleSystem>(),
                           wallet.hardParticle->GetComponent<ParticleSystem>()};
    const SceneObject& loadingScreen = *AdsToast::instance->loadingObject;
    DataManager::UserData->setTotalPlay(4);  // past the first run, which is multiplied for free
    GameStateManager::Complete(MissionResult{.id = "7", .type = MissionType::JumpCrash, .reward = 100, .rank = 0});
    ASSERT_TRUE(RunUntil([] { return CanTap("Continue"); }, 15.f)) << ScreenText();
    const int reward = std::stoi(std::string(UIResult::instance->totalReward->text()));
    // Summed before Continue, while neither pay is in the total yet: current coins, the reward
    // shown on the result screen, and the price the garage pays out.
    const int due = CurrencyManager::TotalSoft() + reward + PopupSelectFTUE::FTUEPrice();

    Tap("Continue");
    // Measured on the real clock, so the six seconds do not depend on the game's time scale.
    const float tapped = Time::realNow();
    int coveredFrames = 0;
    for (; Time::realNow() < tapped + 6.f; RunFrames()) {
        // Coins may fly while the wallet is uncovered; only frames with the loading screen up are
        // judged, and coveredFrames proves that there were some.
        if (!loadingScreen.activeInHierarchy()) continue;
        ++coveredFrames;
        for (const Ref<ParticleSystem>& purse : coins)
            ASSERT_TRUE(purse->particles.empty())
                << "a coin flies over the loading screen " << Time::realNow() - tapped << " s after Continue";
    }
    EXPECT_GT(coveredFrames, 0);
    EXPECT_FALSE(loadingScreen.activeInHierarchy());
    EXPECT_EQ(CurrencyManager::TotalSoft(), due);
    EXPECT_EQ(wallet.softLabel->text(), ToText(due));

    // Holding coins back must end with the loading screen, so even a pay of 1 has to launch a
    // particle again.
    CurrencyManager::AddSoft(1);
    RunFor(0.2f);
    EXPECT_FALSE(coins[0]->particles.empty()) << "once the loading screen has gone, coins fly again";
}

}  // namespace
}  // namespace Testing
