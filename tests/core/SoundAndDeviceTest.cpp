/*
 * Checks sound effects, music, the graphics tier and haptics, mostly on managers spawned alone
 * without a scene. A manager's references are wired in the callback given to Spawn, and a frame or
 * more then runs so that it can start up and read its preferences. Device facts such as memory and
 * operating system are set through App's globals, and vibrations are read back as recorded JSON
 * events.
 */
#include "core/audio/MusicManager.h"
#include "core/audio/SoundManager.h"
#include "core/device/HapticFeedback.h"
#include "core/device/QualityManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/host/App.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Toggle.h"
#include "support/Services.h"

namespace Testing {
namespace {

using Json = nlohmann::json;

std::shared_ptr<AudioClip> Silence(std::string name) {
    return std::make_shared<AudioClip>(AudioClip{.name = std::move(name), .samples = std::vector(44100, 0.f)});
}

int SourcesPlaying() {
    return int(
        std::ranges::count_if(Scenes::FindComponents<AudioSource>(), [](auto each) { return each->IsPlaying(); }));
}

TEST(Sounds, OverflowThePoolOntoAPlayerThatRemovesItself) {
    Spawn<SoundManager>().InitSoundObjTempList();
    RunFrames();
    // The pool runs out before the eleventh sound, which gets an object of its own named after the
    // clip. All eleven play at once, and that extra object is gone within a second. The unknown
    // name below only logs.
    for (int i = 0; i < 11; ++i) SoundManager::Play("sfx_click");
    SoundManager::Play("no_such_sound");
    EXPECT_EQ(SourcesPlaying(), 11);
    EXPECT_EQ(LogCount("no sound file with the name [no_such_sound]"), 1);
    EXPECT_TRUE(Scenes::FindObject("TempAudio - sfx_click"));
    RunFor(1.f);
    EXPECT_FALSE(Scenes::FindObject("TempAudio - sfx_click"));
}

TEST(Sounds, AStoredZeroMutesThemUntilTheToggleIsSwitchedOn) {
    Preferences::SetFloat("SoundManager", 0.f);
    auto& toggle = Spawn<Toggle>();
    Spawn<SoundManager>([&](SoundManager& sounds) { sounds.soundToogle = toggle; });
    RunFrames();
    SoundManager::Play("sfx_click");
    EXPECT_EQ(SourcesPlaying(), 0);
    // The toggle has to lift the stored volume of 0 as well, since a sound played straight
    // afterwards must be audible.
    toggle.setOn(true);
    SoundManager::Play("sfx_click");
    EXPECT_EQ(SourcesPlaying(), 1);
}

TEST(Sounds, AStoredVolumeIsKeptWithinItsRangeAndOnlyAFiniteOneIsStored) {
    const auto path = App::dataFolder / "preferences.json";
    // The values cover both ends of the range. 3.5e38 is just above the largest float, about
    // 3.4e38, and 1e308 fits only a double; both must come out as 1 and not as infinity. A missing
    // key gives the fallback.
    Files::Write(path, R"({"SoundManager": -0.5, "loud": 5.0, "huge": 1e308, "beyondFloats": 3.5e38, "half": 0.5})");
    for (const auto& [key, volume] :
         {std::pair{"loud", 1.f}, {"huge", 1.f}, {"beyondFloats", 1.f}, {"half", 0.5f}, {"absent", 1.f}})
        EXPECT_EQ(StoredVolume(key, 1.f), volume) << key;

    Spawn<SoundManager>();
    RunFrames();
    EXPECT_EQ(SoundManager::Volume(), 0.f);
    // A value that is not finite is dropped: "half" keeps its earlier 0.5, and "nothing" gets no
    // entry at all. The negative volume, by contrast, is written back as 0.
    Preferences::SetFloat("half", Infinity);
    Preferences::SetFloat("nothing", std::numeric_limits<float>::quiet_NaN());
    Preferences::Save();
    const Json stored = Json::parse(*Files::Read(path));
    EXPECT_EQ(stored["SoundManager"], 0.0);
    EXPECT_EQ(stored["half"], 0.5);
    EXPECT_FALSE(stored.contains("nothing"));
}

struct Music : ::testing::Test {
    // Members are initialised before this body runs, so player and toggle exist when the callback
    // hands them over. The wait lets the first clip fade in to its level of 0.75, where the tests
    // begin.
    Music() {
        Spawn<MusicManager>([this](MusicManager& music) {
            music.audioSource = player;
            music.musicToogle = toggle;
            music.defaultClip = Silence("first");
        });
        RunFor(1.6f);
    }

    AudioSource& player = Spawn<AudioSource>();
    Toggle& toggle = Spawn<Toggle>();
};

TEST_F(Music, TheToggleActsAtOnceAndKeepsTheRidesLowerLevel) {
    EXPECT_EQ(player.volume, 0.75f);
    MusicManager::ScaleVolume(0.65f, 1.5f);
    RunFor(0.5f);
    toggle.setOn(false);
    RunFrames();
    EXPECT_EQ(player.volume, 0.f);
    toggle.setOn(true);
    // The scaled level, 0.75 * 0.65 = 0.4875, returns instead of the full 0.75, and without a
    // frame in between.
    EXPECT_FLOAT_EQ(player.volume, 0.4875f);
    EXPECT_TRUE(MusicManager::IsPlaying());
}

TEST_F(Music, ANewClipWaitsForTheOldOneToFadeUnlessAScaleCutsThatShort) {
    MusicManager::Init(Silence("second"), 1.f, true);
    // The old clip is still fading out here; 1.3 seconds later the new one has replaced it and
    // reached full level.
    RunFor(0.4f);
    EXPECT_EQ(player.clip->name, "first");
    RunFor(1.3f);
    EXPECT_EQ(player.clip->name, "second");
    EXPECT_EQ(player.volume, 0.75f);

    MusicManager::Init(Silence("third"), 1.f, true);
    // Scaling during the fade swaps the clip within this call, so "third" is already set although
    // no frame has run.
    MusicManager::ScaleVolume(0.5f, 2.f);
    EXPECT_EQ(player.clip->name, "third");
    EXPECT_TRUE(MusicManager::IsPlaying());
}

TEST(GraphicsTier, FollowsTheDevicesMemory) {
    using enum App::OperatingSystem;
    // Each row holds system, memory, graphics memory and expected tier. Plenty of one does not
    // make up for little of the other: 12288 with 2048 gives only Normal, and 2048 with 4096 gives
    // Low.
    const std::tuple<App::OperatingSystem, int, int, Quality> devices[] = {
        {Android, 6144, 3072, Quality::High}, {Android, 12288, 2048, Quality::Normal},
        {Android, 2048, 4096, Quality::Low},  {Android, 8193, 4097, Quality::Ultra},
        {Linux, 4096, 4096, Quality::High},   {Linux, 8192, 512, Quality::Low},
    };
    auto& manager = Spawn<QualityManager>();
    auto& onLowOnly = SceneObject::Create("On low only");
    Spawn<QualityListener>([&](QualityListener& listener) {
        listener.matchType = QualityListener::MatchType::Lower;
        listener.activeObjects = {onLowOnly};
    });
    for (const auto& [system, memory, graphicsMemory, tier] : devices) {
        std::tie(App::operatingSystem, App::systemMemoryMb, App::graphicsMemoryMb) =
            std::tie(system, memory, graphicsMemory);
        manager.AutoCheckQuality();
        EXPECT_EQ(QualityManager::Quality(), tier) << memory << " and " << graphicsMemory;
        // No frame runs after the check, so the listener has to switch its object during
        // AutoCheckQuality itself.
        EXPECT_EQ(onLowOnly.activeSelf(), tier == Quality::Low);
    }
}

Json Vibrations(std::string_view script, std::initializer_list<ImpactStyle> styles) {
    App::operatingSystem = App::OperatingSystem::Android;
    // Loaded before the first impact, so the scripted system version or failure already applies to
    // it.
    ScriptStandIns(script);
    for (const ImpactStyle style : styles) HapticFeedback::PlayImpact(style);
    return RecordedEvents("vibrator", "vibrate");
}

TEST(Haptics, AnOldSystemVibratesForAFixedTime) {
    // Two impacts leave one plain vibration of 30 ms; style 7 adds none.
    EXPECT_EQ(Vibrations(R"({"vibrator": {"values": {"systemVersion": 25}}})", {ImpactStyle::Heavy, ImpactStyle(7)}),
              Json::parse(R"([{"milliseconds": 30}])"));
}

TEST(Haptics, ANewSystemPlaysEffectsAndTriesAgainAfterAFailure) {
    ExpectError("Error playing haptic feedback. Style: Light");
    // Light hits the scripted failure, which is logged and leaves no record. Soft still plays, so
    // one error does not turn haptics off: 15 ms at strength 128, a pause of 5 ms, then 20 ms at
    // 180.
    EXPECT_EQ(Vibrations(R"({"vibrator": {"outcomes": {"vibrate": ["fail"]}}})",
                         {ImpactStyle::Light, ImpactStyle::Soft, ImpactStyle(7)}),
              Json::parse(R"([{"timings": [0, 15, 5, 20], "amplitudes": [0, 128, 0, 180]}])"));
}

}  // namespace
}  // namespace Testing
