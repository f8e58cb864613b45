#include "journeys/journey.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

/// From the start of the game to the options wheel's account page; the first run asks for the privacy acceptance.
void open_the_account_page(Journey& journey, bool first_run) {
    if (first_run) {
        journey.run({"frames 20", "press accept"});
    }
    journey.run({"frames 450", "press right", "frames 40", "press right", "frames 40", "press right", "frames 60",
                 "press options", "frames 80", "press right", "frames 20", "press right", "frames 40"});
}

// Three refused log-ins block the log-in button for five minutes, also after a restart; then it opens the log-in.
TEST(AccountJourney, TheLogInBlockOutlastsARestartForFiveMinutes) {
    const TemporaryFolder folder;
    {
        Journey journey(folder.path());
        open_the_account_page(journey, true);
        // Each run's calendar starts at the same moment, so the block's five minutes start about where the second
        // run reaches the page.
        journey.run({"account wrong-log-in", "account wrong-log-in", "account wrong-log-in"});
        EXPECT_TRUE(journey.ask("account")["blocked"].get<bool>());
    }
    Journey again(folder.path());
    open_the_account_page(again, false);
    again.run({"press log in", "frames 30"});
    EXPECT_TRUE(again.sees("too many tries")) << again.log();
    EXPECT_FALSE(again.can_press("password"));
    again.run({"press beside", "frames 30", "wait 300", "frames 2", "press log in", "frames 30"});
    EXPECT_TRUE(again.can_press("password"));
    EXPECT_FALSE(again.ask("account")["blocked"].get<bool>());
}

} // namespace
} // namespace zuv
