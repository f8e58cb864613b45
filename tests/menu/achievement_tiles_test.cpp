#include "open_menu_page.h"
#include "state/store/unlocks.h"
#include "support/log_capture.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

// A tile reads its achievement once, as it is made: one unlocked later shows as won only on a page built anew.
TEST(AchievementTiles, ShowTheStateOfTheirAchievementAsThePageWasBuilt) {
    TestGame game;
    auto& medium = SaveDataManager::achievements_med_unlocked_int;
    medium = {};
    medium[2] = 1;
    Rotate_main_menus::sub_menu_index = {};
    open_menu_page(game, "achievements", 1);
    medium[3] = 1;
    const struct {
        const char* tile;
        const char* shows;
    } cases[] = {
        {"achievement 3", "the completed achievement"},
        {"achievement 4", "still to be won"},
        {"achievement 1", "still to be won"},
    };
    for (const auto& one : cases) {
        const LogCapture log;
        ASSERT_TRUE(game.press(one.tile));
        EXPECT_THAT(log.text(), testing::HasSubstr(one.shows)) << one.tile;
    }
    medium = {};
}

} // namespace
} // namespace zuv
