#include "journeys/journey.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

int bits(Journey& journey) {
    return journey.ask("daily")["bits"];
}

/// From a first start: wins the first level, shares the result (the easy achievement of a first share) and comes
/// back to the play pages, where the achievement check runs as the camera arrives. Answers the bits held before.
int share_a_first_result(Journey& journey) {
    journey.run({"frames 20", "press accept", "frames 450", "press play", "frames 40", "press level 1", "frames 170",
                 "taps 319", "key space", "frames 700", "press share", "frames 60", "key Escape", "frames 30"});
    const int before = bits(journey);
    journey.run({"press exit", "frames 100"});
    return before;
}

// An achievement is announced once and pays its tier once, whether its pop-up is closed or the game quits over it.
TEST(Achievements, AnAchievementIsPaidOnceWhetherItsPopUpIsClosedOrTheGameQuits) {
    for (const bool closes : {true, false}) {
        SCOPED_TRACE(closes ? "closed" : "quit");
        const TemporaryFolder folder;
        int before = 0;
        {
            Journey journey(folder.path());
            before = share_a_first_result(journey);
            EXPECT_TRUE(journey.sees("achievement!")) << journey.log();
            if (closes) {
                journey.run({"press beside", "frames 30"});
                EXPECT_EQ(bits(journey), before + 50);
                EXPECT_EQ(journey.ask("check-achievements")["unlocked"], false);
            }
        }
        Journey again(folder.path());
        again.run({"frames 450"});
        EXPECT_EQ(bits(again), before + 50);
        EXPECT_EQ(again.ask("check-achievements")["unlocked"], false) << "announced once";
    }
}

} // namespace
} // namespace zuv
