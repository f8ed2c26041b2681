/*
 * Checks the game's sounds as raw samples, first as the recipes make them and then as the engine
 * plays them. Peak guards against silence and clipping in both tests. Fundamental turns a short
 * recording into a pitch, which lets the second test follow the engine note from idle through the
 * first gear change.
 */
#include "content/sounds/Sounds.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "support/DressedBike.h"

namespace Testing {
namespace {

float Peak(const AudioClip& clip) {
    float peak = 0.f;
    for (const float sample : clip.samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// Hz at which a recording's left channel repeats itself best, between 30 and 140.
float Fundamental(const AudioClip& clip) {
    // Compares the recording with itself moved by lag frames: the sum is largest when the lag is a
    // whole period. Multiplying by the channels keeps left samples against left ones.
    const auto likeness = [&](int lag) {
        float sum = 0.f;
        const size_t shift = size_t(lag * clip.channels);
        for (size_t i = 0; i + shift < clip.samples.size(); i += 8) sum += clip.samples[i] * clip.samples[i + shift];
        return sum;
    };
    int bestLag = 1;
    float best = 0.f;
    // At 48000 Hz, for example, the lags run from 342 to 1599, and a best lag of 1371 means 35 Hz.
    // Only a larger sum replaces the best, so of two equal lags the shorter one, the higher pitch,
    // stays.
    for (int lag = clip.sampleRate / 140; lag < clip.sampleRate / 30; ++lag) {
        if (const float found = likeness(lag); found > best) {
            best = found;
            bestLag = lag;
        }
    }
    return float(clip.sampleRate) / float(bestLag);
}

TEST(Sounds, NoneIsSilentClipsOrClicksAtItsEnds) {
    for (const auto& recipes : {InterfaceSounds(), BikeSounds(), MusicTracks()}) {
        for (const SoundRecipe& recipe : recipes) {
            SCOPED_TRACE(recipe.path);
            const AudioClip clip = recipe.make();
            EXPECT_GT(Peak(clip), 0.1f);
            EXPECT_LT(Peak(clip), 0.99f);

            // A seam is inaudible when it is no steeper than the sound on either side of it.
            const auto& s = clip.samples;
            // Steps are taken from frame to frame, so the left channel is compared with itself,
            // over the first and the last 200 frames.
            const size_t stride = size_t(clip.channels), last = s.size() - stride;
            float steepest = 0.f;
            for (size_t i = 0; i < 200 * stride; i += stride)
                steepest =
                    std::max({steepest, std::abs(s[i + stride] - s[i]), std::abs(s[last - i] - s[last - i - stride])});
            if (recipe.loops) {
                EXPECT_LE(std::abs(s.front() - s[last]), steepest * 1.2f);
            } else {
                EXPECT_LT(std::abs(s[last]), 0.005f);
            }
        }
    }
}

TEST(Sounds, TheRecordedEngineNoteRisesWithTheRevsAndDropsAtAShift) {
    DressedBike bike;
    Camera::main()->object().AddComponent<AudioListener>();
    ASSERT_TRUE(Audio::StartRecording());
    const auto listen = [] {
        // Takes away what was recorded since the last call, so that the 0.12 seconds below hold
        // only the present note. They span more than three periods even at 30 Hz.
        EXPECT_LT(Peak(Audio::TakeRecording()), 0.99f);
        RunFor(0.12f);
        const AudioClip heard = Audio::TakeRecording();
        EXPECT_GT(Peak(heard), 0.05f);
        return Fundamental(heard);
    };

    RunFor(0.5f);
    const float idle = listen();
    bike.input.Acceleration = 1.f;
    const float shiftSpeed = float(bike.physics.gearSpeeds[1]);
    ASSERT_TRUE(RunUntil([&] { return bike.physics.localBikeVelocity.z > shiftSpeed - 1.3f; }));
    const float beforeShift = listen();
    ASSERT_TRUE(RunUntil([&] { return bike.physics.currentGear == 2; }));
    RunFor(0.2f);
    const float afterShift = listen();

    EXPECT_NEAR(idle, 35.f, 3.f);
    // With an idle of 35 Hz the note must pass 87.5 before the shift, then fall by over a tenth
    // but stay above 52.5.
    EXPECT_GT(beforeShift, idle * 2.5f);
    EXPECT_LT(afterShift, beforeShift * 0.9f);
    EXPECT_GT(afterShift, idle * 1.5f);
    Audio::Close();
}

}  // namespace
}  // namespace Testing
