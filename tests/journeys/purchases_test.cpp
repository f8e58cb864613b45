#include "journeys/journey.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace zuv {
namespace {

// The second world is bought for its price on its padlock, celebrated, and its page becomes its grid of levels.
TEST(Purchases, AWorldBoughtOnItsPadlockShowsItsGrid) {
    in_both_editions([](const std::vector<std::string>& options) {
        const TemporaryFolder folder;
        Journey journey(folder.path(), options);
        // A finger's drag to the left brings the next page; a phone has no arrows beside the pages.
        const std::string next_page = options.empty() ? "drag 900 100 400 100 10" : "drag 450 120 130 120 10";
        journey.run({"frames 20", "press accept", "frames 450", "press play", "frames 40", next_page, "frames 60",
                     "balance bits 1600"});
        ASSERT_TRUE(journey.sees("1500"));
        journey.run({"press unlock", "frames 30"});
        EXPECT_TRUE(journey.sees("speed")) << "the offer names the world";
        journey.run({"press buy", "frames 120"});
        EXPECT_TRUE(journey.can_press("level 1")) << journey.log();
        EXPECT_FALSE(journey.can_press("unlock"));
        EXPECT_TRUE(journey.sees("100")) << "what is left of the bits";
    });
}

/// Dies or restarts the open level until its skip is offered.
void try_until_the_skip_is_offered(Journey& journey) {
    for (int tries = 0; tries < 6 && !journey.can_press("skip level"); ++tries) {
        journey.run({"key space", "frames 30", "key r", "frames 30"});
    }
}

// A stuck player skips the second level: one bit short, nothing is bought; with exactly the price the level counts
// as completed and every bit is spent, the first win's reward included.
TEST(Purchases, ASkipCostsExactlyItsPrice) {
    const TemporaryFolder folder;
    Journey journey(folder.path());
    journey.run({"frames 20", "press accept", "frames 450", "world-level 1 2", "frames 30", "taps"});
    try_until_the_skip_is_offered(journey);
    journey.run({"balance bits 799", "press skip level", "frames 30"});
    EXPECT_TRUE(journey.sees("800"));
    journey.run(
        {"press buy", "frames 30", "press beside", "frames 30", "key Escape", "frames 30", "press exit", "frames 200"});
    EXPECT_TRUE(journey.sees("0/15")) << journey.log();
    EXPECT_TRUE(journey.sees("799"));

    journey.run({"world-level 1 2", "frames 30"});
    try_until_the_skip_is_offered(journey);
    journey.run({"balance bits 800", "press skip level", "frames 30", "press buy", "frames 300"});
    journey.run({"key Escape", "frames 30", "press exit", "frames 200"});
    EXPECT_TRUE(journey.sees("1/15")) << journey.log();
    EXPECT_FALSE(journey.sees("100")) << "the first win's reward is taken back";
}

// A solution offered in a level with too few bits stays open and buys nothing, but brings the balance into view with
// what it holds, the first win's reward included.
TEST(Purchases, ASolutionTooDearForTheBitsShowsTheBalance) {
    in_both_editions([](const std::vector<std::string>& options) {
        const TemporaryFolder folder;
        Journey journey(folder.path(), options);
        const std::string start = options.empty() ? "key space" : "press start";
        journey.run({"frames 20", "press accept", "frames 450", "world-level 1 1", "taps 100,319", start});
        ASSERT_TRUE(journey.waits_to_see("complete"));
        journey.run({"frames 400", "press taps solution", "frames 60"});
        ASSERT_EQ(journey.ask("look")["popup"], "CONFIRM_PURCHASE");
        const auto balances = [&journey] {
            const nlohmann::json texts = journey.ask("look")["texts"];
            return std::ranges::count_if(texts, [](const nlohmann::json& text) { return text["text"] == "105"; });
        };
        EXPECT_EQ(balances(), 1) << "only the results' own badge";
        journey.run({"press buy", "frames 30"});
        EXPECT_EQ(journey.ask("look")["popup"], "CONFIRM_PURCHASE");
        EXPECT_EQ(balances(), 2) << "the balance has come in over the offer";
    });
}

} // namespace
} // namespace zuv
