#include "engine/scene/world.h"
#include "engine/widgets/image.h"
#include "menu/streak_pictures.h"
#include "open_menu_page.h"
#include "state/store/daily.h"
#include "state/store/progress.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

// The header counts the built-in levels completed afresh each time it appears: it is away on the create wheel, and
// back with the new count on the title wheel.
TEST(MenuHeader, CountsTheCompletedLevelsEachTimeItAppears) {
    TestGame game;
    open_menu_page(game, "create", 0);
    decline_the_create_tutorial(game);
    for (const int level : {0, 1, 4}) {
        SaveDataManager::worldSaveData.offlineSaveData[0].individuals.at(level).completed = true;
    }
    EXPECT_FALSE(on_screen("3"));
    ASSERT_TRUE(game.press("back"));
    game.frames(120);
    EXPECT_TRUE(on_screen("3"));
}

// The daily wedge's ring has an arc for each day of the streak, up to six; a longer streak looks like six.
TEST(MenuHeader, TheDailyWedgeShowsTheStreakUpToSixDays) {
    TestGame game;
    game.pass_the_first_intro();
    const Image* ring = nullptr;
    for (const auto& scene : world().scenes()) {
        if (const Node* found = scene->find("daily streak")) {
            ring = found->get<Image>();
        }
    }
    ASSERT_NE(ring, nullptr);
    for (const auto& [streak, shown] : {std::pair{0, 0}, {2, 2}, {6, 6}, {9, 6}}) {
        SaveDataManager::STATS_num_dailys_in_a_row = streak;
        game.frames(1);
        EXPECT_EQ(ring->picture.texture, daily_streak_picture(shown).texture) << streak;
    }
    SaveDataManager::STATS_num_dailys_in_a_row = 0;
}

} // namespace
} // namespace zuv
