#include "journeys/journey.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

std::string outcome(Journey& journey) {
    return journey.ask("attempt")["outcome"];
}

/// Runs frames until the attempt has that outcome, for at most `patience` frames.
bool reaches(Journey& journey, std::string_view wanted, int patience = 1500) {
    for (int frames = 0; frames < patience; frames += 10) {
        if (outcome(journey) == wanted) {
            return true;
        }
        journey.run({"frames 10"});
    }
    return false;
}

// The first level misses both goals with these taps, so its first win pays only the completion and its coins.
constexpr auto plain_win = "taps 100,319";

// A level is paused and resumed and its player dies; a world's level is won, its rewards revealed on the music and
// retried; its unlocked solution is watched, and the player goes on to the next level. The phone edition does it all
// by pointer; the desktop edition pauses with Escape and resumes, retries and goes on by keys.
TEST(PauseAndResults, PlayPauseDieWinRetryWatchTheSolutionAndGoOn) {
    for (const bool phone : {true, false}) {
        SCOPED_TRACE(phone ? "phone" : "desktop");
        const TemporaryFolder folder;
        Journey journey(folder.path(), phone ? std::vector<std::string>{"--phone"} : std::vector<std::string>{});
        const std::string start = phone ? "press start" : "key space";
        journey.run({"frames 20", "press accept", "frames 340"});

        // A community level whose player falls to its death without a tap.
        journey.run({"level ../data/levels/community/03.txt", "taps", start, "frames 60"});
        ASSERT_EQ(outcome(journey), "playing");
        journey.run({phone ? "press pause" : "key Escape", "frames 30"});
        EXPECT_TRUE(journey.sees("paused"));
        const auto paused = journey.ask("attempt")["ticks"];
        journey.run({"frames 60"});
        EXPECT_EQ(journey.ask("attempt")["ticks"], paused) << "the attempt stands still while paused";
        journey.run({phone ? "press resume" : "key space", "frames 30"});
        EXPECT_FALSE(journey.sees("paused"));
        EXPECT_GT(journey.ask("attempt")["ticks"], paused);
        EXPECT_TRUE(reaches(journey, "died"));
        EXPECT_TRUE(reaches(journey, "waiting")) << "a death starts the level again";

        // The first level of the first world, won for the first time: the bits come up one after the other.
        journey.run({"world-level 1 1", plain_win, start});
        ASSERT_TRUE(journey.waits_to_see("complete"));
        EXPECT_FALSE(journey.sees(" 100")) << "the reveal waits for the music";
        EXPECT_TRUE(journey.waits_to_see(" 100", 300));
        EXPECT_TRUE(journey.waits_to_see("105", 300)) << "the badge counts up to the bits held";
        journey.run({phone ? "press retry" : "key r", "frames 30"});
        EXPECT_EQ(outcome(journey), "waiting");
        EXPECT_FALSE(journey.sees("complete"));

        // Won again, nothing new to reveal; the solution, already owned, plays back and leaves the records alone.
        journey.run({"unlock-solutions", start});
        ASSERT_TRUE(journey.waits_to_see("complete"));
        journey.run({"frames 400"});
        EXPECT_FALSE(journey.sees(" 100"));
        journey.run({"taps", "press taps solution", "frames 30"});
        EXPECT_FALSE(journey.sees("complete"));
        EXPECT_TRUE(reaches(journey, "playing", 200)) << "the playback starts by itself";
        ASSERT_TRUE(journey.waits_to_see("complete"));
        EXPECT_TRUE(journey.sees("2 taps")) << "a playback stores nothing";
        journey.run({"frames 200"});
        journey.run({phone ? "press next" : "key space", "frames 120"});
        EXPECT_EQ(outcome(journey), "waiting");
        EXPECT_FALSE(journey.sees("complete"));
        journey.run({"taps 319", start});
        EXPECT_TRUE(reaches(journey, "playing"));
    }
}

} // namespace
} // namespace zuv
