/*
 * Renders the mixer into memory and checks the sound sample by sample, without an audio device.
 * Tests start voices, call listen to move the mixer's clock on, and compare the stretch they get
 * back; `heard` keeps the left channel from the beginning, so an index into it is a sample time.
 * The last test renders from a second thread, as a device would.
 */
#include "engine/audio/mixer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <thread>

namespace zuv {
namespace {

using testing::Each;
using testing::ElementsAre;

// A quarter of full scale: 8192 / 32768 = 0.25, which a float holds exactly, so many checks can
// compare without a tolerance.
constexpr std::int16_t quarter = 8192;

AudioClip clip_of(std::vector<std::int16_t> samples, int channels = 1) {
    return std::make_shared<const Clip>(Clip{channels, std::move(samples)});
}

// The largest step between neighbouring samples, which is what the ear takes for a click; 0 for
// fewer than two samples.
float largest_jump(const std::vector<float>& sound) {
    float largest = 0;
    for (std::size_t i = 1; i < sound.size(); ++i) {
        largest = std::max(largest, std::abs(sound[i] - sound[i - 1]));
    }
    return largest;
}

class MixerTest : public testing::Test {
protected:
    /// Renders in buffers of at most 512 samples, adds the left channel to `heard` and returns the new stretch of it.
    std::vector<float> listen(int samples) {
        for (int left = samples; left > 0; left -= 512) {
            // Filled with 1 and not with 0, so a mixer that leaves a part unwritten or adds to the
            // old contents fails the test.
            std::vector<float> buffer(std::min(left, 512) * stereo, 1.0F);
            mixer.render(buffer);
            for (std::size_t i = 0; i < buffer.size(); i += stereo) {
                heard.push_back(buffer[i]);
            }
        }
        return {heard.end() - samples, heard.end()};
    }

    Mixer mixer;
    std::vector<float> heard;
    const AudioClip click = clip_of({quarter});
};

TEST_F(MixerTest, AClickLandsOnItsExactSample) {
    std::vector<float> expected(3000);
    // The starts lie at both ends of the sound and around the border between the first two
    // buffers, at 512.
    for (const SampleTime start : {0, 511, 512, 513, 2999}) {
        mixer.play({click}, start);
        expected[start] = 0.25F;
    }
    EXPECT_EQ(listen(3000), expected);
    EXPECT_EQ(mixer.now(), 3000);
}

TEST_F(MixerTest, APastTimeStartsAtOnceFromTheBeginning) {
    listen(1000);
    mixer.play({clip_of({quarter, -quarter})}, 999);
    EXPECT_THAT(listen(3), ElementsAre(0.25F, -0.25F, 0));
}

TEST_F(MixerTest, StopCancelsAPendingStart) {
    const Voice voice = mixer.play({click}, 600);
    listen(512);
    // A voice that waits for its start counts as playing: the clock is at 512, the start at 600.
    EXPECT_TRUE(mixer.is_playing(voice));
    mixer.stop(voice);
    EXPECT_FALSE(mixer.is_playing(voice));
    EXPECT_THAT(listen(512), Each(0));
}

TEST_F(MixerTest, AStaleVoiceDoesNotReachTheNextInItsSlot) {
    const Voice stale = mixer.play({click});
    // The clip is one sample long, so this ends the voice and frees its slot for the next.
    listen(1);
    EXPECT_FALSE(mixer.is_playing(stale));
    mixer.play({click});
    mixer.set_volume(stale, 0);
    mixer.stop(stale);
    EXPECT_THAT(listen(1), ElementsAre(0.25F));
}

TEST_F(MixerTest, ALoopInterpolatesAcrossItsSeamAndKeepsItsChannels) {
    mixer.play({.clip = clip_of({0, quarter, quarter, quarter}, stereo), .pitch = 0.5F, .loop = true});
    // Lets the fade-in of the loop pass, so that the samples below have their full level.
    listen(Glide::duration);
    std::array<float, 10> buffer{};
    mixer.render(buffer);
    // Left and right alternate. At half pitch each second value is interpolated: left runs 0,
    // 0.125, 0.25, then 0.125 across the seam, and 0 again, while right stays at 0.25.
    EXPECT_THAT(buffer, ElementsAre(0, 0.25F, 0.125F, 0.25F, 0.25F, 0.25F, 0.125F, 0.25F, 0, 0.25F));
}

TEST_F(MixerTest, PitchChangesWhileAVoicePlays) {
    const Voice voice = mixer.play({clip_of(std::vector(10'000, quarter))});
    listen(2000);
    mixer.set_pitch(voice, 2);
    // 2000 of the 10000 samples are used up; the other 8000 last 4000 at double pitch. The
    // tolerance covers the glide from one pitch to the other.
    EXPECT_NEAR(std::ranges::count(listen(8000), 0.25F), 4000, Glide::duration / 2);
}

TEST_F(MixerTest, NestedGroupsAddTheirDecibels) {
    const MixerGroup outer = mixer.group("outer");
    const MixerGroup inner = mixer.group("inner", outer);
    EXPECT_EQ(mixer.group("inner"), inner);
    mixer.set_volume_db(MixerGroup::master, -4);
    mixer.set_volume_db(outer, -6);
    mixer.set_volume_db(inner, -10);
    mixer.play({.clip = click, .group = inner, .volume = 0.5F});
    // The decibels add up to -4 - 6 - 10 = -20, a factor of 0.1: 0.25 * 0.5 * 0.1 = 0.0125.
    EXPECT_NEAR(listen(1)[0], 0.0125F, 1e-6F);

    mixer.set_volume_db(outer, Mixer::silent_db);
    mixer.play({click, inner});
    EXPECT_EQ(listen(1)[0], 0);
}

TEST_F(MixerTest, ALoopStartsChangesVolumeAndStopsWithoutAClick) {
    listen(1);
    const Voice voice = mixer.play({.clip = click, .loop = true});
    listen(100);
    mixer.set_volume(voice, 0);
    listen(100);
    mixer.set_volume(voice, 2);
    EXPECT_EQ(listen(1000).back(), 0.5F);
    mixer.set_volume_db(MixerGroup::master, -20);
    EXPECT_FLOAT_EQ(listen(1000).back(), 0.05F);
    mixer.stop(voice);
    listen(100);
    EXPECT_EQ(listen(1000).back(), 0);
    // Taken over all that was heard, so that the start, each change of volume and the stop are
    // covered.
    EXPECT_LT(largest_jump(heard), 0.002F);
}

TEST_F(MixerTest, TheLimiterHoldsAnOverloadWithoutDelayAndLetsGo) {
    // One more than there are voices, all on the same sample, so the mixer has to cope with a full
    // table and a sum far above the ceiling.
    for (std::size_t i = 0; i < Mixer::max_voices + 1; ++i) {
        mixer.play({click}, 100);
    }
    mixer.play({});
    // Two seconds give the limiter time to let go; the click after them comes through at its full
    // 0.25.
    listen(2 * sample_rate);
    EXPECT_NEAR(heard[100], Limiter::ceiling, 1e-5F);
    mixer.play({click});
    EXPECT_THAT(listen(1), ElementsAre(0.25F));
}

TEST_F(MixerTest, EveryVoiceIsHeardOnceWhileAnotherThreadRenders) {
    constexpr int voices = 200;
    std::atomic<bool> all_played = false;
    double sum = 0;
    std::thread device([&] {
        for (bool last = false; !last;) {
            // Read before rendering, so that one more buffer is rendered after the last voice was
            // queued; read afterwards, the loop could end without it.
            last = all_played;
            std::array<float, stereo> buffer{};
            mixer.render(buffer);
            sum += buffer[0];
        }
    });
    for (int i = 0; i < voices; ++i) {
        mixer.play({clip_of({1})});
        std::this_thread::yield();
    }
    all_played = true;
    // `sum` is a plain double written by the other thread, so it may be read only after the join.
    device.join();
    // Each clip adds 1/32768, a power of two, so the sum is exact: a lost or doubled voice would
    // change the 200.
    EXPECT_EQ(sum * 32768, voices);
}

} // namespace
} // namespace zuv
