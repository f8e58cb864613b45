#include "journeys/journey.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

// A new player with the game's own service: the explore wheel opens only once its lists have arrived, the first time
// after the registration and again from the title wheel later.
TEST(ExploreDownloads, TheExploreWheelOpensOnceItsListsHaveLoaded) {
    TemporaryFolder folder;
    Journey journey(folder.path());
    name_at_explore(journey, "Minsu", true);
    EXPECT_TRUE(journey.sees("play levels made by other players")) << journey.log();
    journey.run({"press beside", "frames 60"});
    EXPECT_TRUE(journey.sees("new"));
    EXPECT_TRUE(journey.sees("Zuv")) << "the new page holds the service's levels";
    EXPECT_TRUE(journey.can_press("back"));

    journey.run({"press back", "frames 200"});
    EXPECT_FALSE(journey.can_press("back"));
    journey.run({"press explore", "frames 300"});
    EXPECT_TRUE(journey.sees("new"));
    EXPECT_TRUE(journey.sees("Zuv"));
    EXPECT_TRUE(journey.can_press("back"));
}

// After a restart the registered player goes straight to the explore pages, which hold what the service stored in
// the earlier run, although the headless clock starts again at the same noon.
TEST(ExploreDownloads, ARestartedGameShowsTheLevelsOfTheEarlierRun) {
    TemporaryFolder folder;
    {
        Journey first(folder.path());
        name_at_explore(first, "Minsu", true);
        ASSERT_TRUE(first.sees("play levels made by other players")) << first.log();
    }
    Journey again(folder.path());
    again.run({"frames 470", "press right", "frames 40", "press explore", "frames 400"});
    EXPECT_TRUE(again.sees("new"));
    EXPECT_TRUE(again.sees("Zuv")) << again.log();
}

} // namespace
} // namespace zuv
