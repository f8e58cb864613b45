#include "open_menu_page.h"
#include "state/store/unlocks.h"
#include "ui/texts/text_data.h"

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
    const auto shows = [](std::string_view words) {
        const ScreenContents screen = inspect_screen();
        return std::ranges::any_of(screen.texts, [&](const auto& shown) { return shown.text == words; });
    };
    // A won achievement is marked complete; one still to be won shows its reward.
    const struct {
        const char* tile;
        int index;
        bool won;
    } cases[] = {{"achievement 3", 2, true}, {"achievement 4", 3, false}, {"achievement 1", 0, false}};
    for (const auto& one : cases) {
        ASSERT_TRUE(game.press(one.tile));
        game.frames(30);
        EXPECT_TRUE(shows(Text_Data::ACHIEVEMENTS_medium_title_.at(static_cast<std::size_t>(one.index)))) << one.tile;
        EXPECT_EQ(shows(Text_Data::PLAY_complete), one.won) << one.tile;
        EXPECT_EQ(shows("100"), !one.won) << one.tile;
        ASSERT_TRUE(game.press("beside"));
        game.frames(30);
    }
    medium = {};
}

} // namespace
} // namespace zuv
