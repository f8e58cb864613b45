/*
 * Adds the tutorial driver to a test scene and counts frames to check when the tap hint appears
 * and when the create tutorial ends. The tutorial state is static, so tests restore it themselves.
 */
#include "state/store/statistics.h"
#include "support/test_engine.h"
#include "ui/tutorials/tutorials.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

using namespace TUTORIALS;

class Tutorials : public testing::Test, public TestEngine {
protected:
    Tutorials_driver& driver = scene.add_child().add<Tutorials_driver>();
};

TEST_F(Tutorials, TheTapHintShowsOnceAfterTwoAndAHalfSecondsToANewPlayer) {
    for (const int completed : {0, 2}) {
        SaveDataManager::STATS_num_levels_completed = completed;
        TUTORIAL_show_tap_screen();
        // At 60 frames a second, 150 frames are 2.5 seconds, and the hint comes on the next one.
        // With two completed levels it stays hidden and the timer flag stays set.
        frames(150);
        EXPECT_FALSE(driver.tap_icon_shown());
        frames();
        EXPECT_EQ(driver.tap_icon_shown(), completed == 0);
        EXPECT_EQ(timer_start, completed != 0) << "the wait stops once the hint shows";
        TUTORIAL_hide_tap_screen();
        frames();
        EXPECT_FALSE(driver.tap_icon_shown());
    }
    SaveDataManager::STATS_num_levels_completed = 0;
}

TEST_F(Tutorials, TheCreateTutorialEndsAHundredFramesAfterItsLastCard) {
    std::vector<int> cards;
    int closed = 0;
    show_card = [&](const std::string&, const std::string&, int stage) { cards.push_back(stage); };
    destroy_card = [&] { ++closed; };
    tutorial_active = true;
    tutorial_create_index = 15;
    TUTORIAL_CREATE(15);
    EXPECT_EQ(tutorial_create_index, 16);
    // The tutorial stays active for 100 frames after card 15 and ends on the 101st, closing the
    // card once.
    frames(100);
    EXPECT_TRUE(tutorial_active);
    frames();
    EXPECT_FALSE(tutorial_active);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(cards, std::vector{15});
    // Both callbacks capture locals of this test, so they must not outlive it.
    show_card = {};
    destroy_card = {};
    tutorial_create_index = 0;
}

} // namespace
} // namespace zuv
