#include "journeys/journey.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

// The main road: from the title wheel into the first level, a win, on to the second, back to the play pages, and the
// progress there after a restart.
TEST(MainMenu, LeadsANewPlayerIntoTheFirstLevelAndBackAndKeepsTheProgress) {
    in_both_editions([](const std::vector<std::string>& options) {
        const TemporaryFolder folder;
        {
            Journey journey(folder.path(), options);
            journey.run({"frames 20", "press accept", "frames 450"});
            EXPECT_FALSE(journey.can_press("start")) << "no level opens behind the title wheel";
            journey.run({"press play", "frames 40"});
            EXPECT_TRUE(journey.sees("0/15"));
            EXPECT_FALSE(journey.can_press("play"));
            journey.run({"press level 1", "frames 170", "taps 319", "key space", "frames 700"});
            EXPECT_FALSE(journey.can_press("level 1"));
            // On to the second level from the results; its pause shows its own time target.
            journey.run({"press next", "frames 200", "key Escape", "frames 30"});
            EXPECT_TRUE(journey.sees("00:05:42")) << journey.log();
            journey.run({"press exit", "frames 60"});
            EXPECT_TRUE(journey.sees("1/15"));
            EXPECT_TRUE(journey.can_press("level 2"));
            journey.run({"press back", "frames 40"});
            EXPECT_TRUE(journey.can_press("play"));
        }
        Journey again(folder.path(), options);
        again.run({"frames 450", "press play", "frames 40"});
        EXPECT_TRUE(again.sees("1/15")) << again.log();
    });
}

} // namespace
} // namespace zuv
