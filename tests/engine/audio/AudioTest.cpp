/*
 * Plays a generated tone and checks how long it lasts and how loud it arrives on each side. The
 * timing test needs no recording, while the spatial one records the mix and compares the peaks
 * Listen measures for different positions.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "support/Fixture.h"

namespace Testing {
namespace {

AudioSource& SpawnTone() {
    const auto tone = std::make_shared<AudioClip>();
    // One second of a 441 Hz sine at half the full amplitude.
    for (int i = 0; i < tone->sampleRate; ++i)
        tone->samples.push_back(0.5f * std::sin(2.f * Pi * 441.f * float(i) / float(tone->sampleRate)));
    return Spawn<AudioSource>([&](AudioSource& source) { source.clip = tone; });
}

/// The peaks of the left and the right channel, once the mix has settled.
Vec2 Listen() {
    RunFor(0.2f);
    // Throws away what was recorded while the mix was still settling.
    Audio::TakeRecording();
    RunFor(0.1f);
    const AudioClip heard = Audio::TakeRecording();
    Vec2 peaks;
    // The samples alternate, left at even and right at odd places.
    for (size_t i = 0; i < heard.samples.size(); ++i)
        peaks[int(i % 2)] = std::max(peaks[int(i % 2)], std::abs(heard.samples[i]));
    return peaks;
}

TEST(Audio, ASourceKeepsTimeWithoutADeviceMutedAndInSlowMotion) {
    AudioSource& source = SpawnTone();
    source.mute = true;
    source.pitch = 2.f;
    Time::setScale(0.1f);
    source.Play();
    // At double pitch the one-second tone lasts 0.5 s. After 0.4 s and a pause that doesn't count,
    // 0.1 s is left, which the final 0.2 s use up. The time scale of 0.1 doesn't slow it down.
    RunFor(0.4f);
    source.Pause();
    RunFor(1.f);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.2f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(Audio, ASpatialSoundComesFromItsSideAndFadesWithDistance) {
    ASSERT_TRUE(Audio::StartRecording());
    Spawn<AudioListener>();
    AudioSource& source = SpawnTone();
    source.loop = true;
    source.spatialBlend = 1.f;
    source.maxDistance = 50.f;
    source.Play();

    source.transform().setPosition({2.f, 0.f, 0.f});
    const Vec2 near = Listen();
    EXPECT_GT(near.y, near.x * 2.f);
    source.transform().setPosition({-20.f, 0.f, 0.f});
    const Vec2 far = Listen();
    EXPECT_GT(far.x, far.y * 2.f);
    EXPECT_LT(far.x, near.y * 0.6f);
    // Beyond the maximum distance of 50 nothing is left to hear.
    source.transform().setPosition({60.f, 0.f, 0.f});
    EXPECT_LT(Length(Listen()), 0.001f);
    Audio::Close();
}

}  // namespace
}  // namespace Testing
