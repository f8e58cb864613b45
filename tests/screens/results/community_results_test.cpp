#include "app/scenes/direct_play.h"
#include "core/level/disc_grid.h"
#include "core/level/global_settings.h"
#include "core/level/level.h"
#include "core/level/level_array.h"
#include "core/player/player_controller.h"
#include "core/solutions/developer_taps.h"
#include "core/solutions/solution_manager.h"
#include "core/status/current_popup.h"
#include "core/status/open_menu.h"
#include "core/status/play_modes.h"
#include "core/status/scene_names.h"
#include "core/status/test_play.h"
#include "effects/effects_manager.h"
#include "engine/scene/world.h"
#include "engine/time/game_time.h"
#include "engine/widgets/inspection.h"
#include "music/menu/volume_controller.h"
#include "music/recording.h"
#include "popups/messages/notifications.h"
#include "screens/ads/adverts.h"
#include "screens/results/built_in_win.h"
#include "screens/results/result.h"
#include "screens/results/results_screen.h"
#include "state/levels/worlds.h"
#include "state/remote/remote_variables.h"
#include "state/store/account.h"
#include "state/store/competition.h"
#include "state/store/competition_run.h"
#include "state/store/currencies.h"
#include "state/store/current_online_level.h"
#include "state/store/daily.h"
#include "state/store/progress.h"
#include "state/store/settings.h"
#include "state/store/statistics.h"
#include "support/log_capture.h"
#include "support/test_game.h"
#include "ui/popups/stack.h"
#include "ui/texts/text_data.h"
#include "ui/tutorials/tutorials.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace zuv {
namespace {

using namespace SaveDataManager;
using POP_UP_generic::POPUP_TYPE;

// A community level's first completion pays its coins and the reward of its difficulty band, and each goal met its
// bits; the player's own level pays nothing, is not reported as played and does not count among the community's
// levels completed; a level without targets has no goals to meet.
TEST_F(BuiltInWin, ACommunityLevelsFirstCompletionPaysItsBand) {
    const struct {
        bool own;
        bool targets;
        int paid;
        bool reported;
    } cases[] = {
        {false, true, 5 + 20 + 2 * 20, true},
        {false, false, 5 + 20, true},
        {true, true, 0, false},
    };
    const std::string first_level = GetLevelData().value();
    int id = 0;
    for (const auto& row : cases) {
        SCOPED_TRACE(id);
        Level level = *Level::from_text(first_level);
        if (!row.targets) {
            level.set_taps_target(0);
        }
        open_level_text(level.text());
        game.frames(2);
        SaveDataManager::CURRENT_ONLINE_LEVEL_UPLOAD_ID = fmt::format("level {}", ++id);
        Explore_Manager::my_level = row.own;
        const int bits = GetCurrencyCollected();
        const int completed = STATS_num_levels_online_completed;
        const LogCapture log;
        Solution_Manager::driven_taps = {319};
        win();
        EXPECT_EQ(GetCurrencyCollected() - bits, row.paid);
        EXPECT_EQ(STATS_num_levels_online_completed - completed, row.own ? 0 : 1);
        watch_the_reveal();
        // Without a login the service refuses the play, which shows that it was reported.
        EXPECT_EQ(log.text().find("times played") != std::string::npos, row.reported);
        EXPECT_EQ(sees(" 20"), row.targets && !row.own) << "the goals' bits";
        game.key(key_for('r'));
        game.frames(2);
    }
}

// Somebody else's community level shows its likes with the player's pending like in them; the like button gives one
// like or takes it back, never more.
TEST_F(BuiltInWin, TheLikeButtonGivesOneLikeOrTakesItBack) {
    open_level_text(GetLevelData().value());
    game.frames(2);
    Explore_Manager::my_level = false;
    Explore_Manager::temp_likes_for_menu = 0;
    SaveDataManager::CURRENT_ONLINE_LEVEL_UPLOAD_ID = "liked";
    SaveDataManager::CURRENT_ONLINE_LEVEL_RATING = 41;
    Solution_Manager::driven_taps = {319};
    win();
    EXPECT_TRUE(sees("41"));
    watch_the_reveal();
    const int given = STATS_num_likes_given;
    const struct {
        int pending;
        int likes_given;
        const char* shown;
    } presses[] = {{1, 1, "42"}, {0, 0, "41"}, {1, 1, "42"}};
    for (const auto& press : presses) {
        ASSERT_TRUE(game.press("like"));
        game.frames(2);
        EXPECT_EQ(Explore_Manager::temp_likes_for_menu, press.pending);
        EXPECT_EQ(STATS_num_likes_given - given, press.likes_given);
        EXPECT_TRUE(sees(press.shown));
    }
    Explore_Manager::temp_likes_for_menu = 0;
}

// The title holder's touch button says so when today's touches are used up.
TEST_F(BuiltInWin, TheTouchButtonSaysWhenNoTouchesAreLeft) {
    open_level_text(GetLevelData().value());
    game.frames(2);
    Explore_Manager::my_level = false;
    GameServiceManager::playerName = "holder";
    RemoteVariables::GOD_OF_OLYMPUS = GameServiceManager::playerName;
    RemoteVariables::GOD_OF_OLYMPUS_TOUCHES = 0;
    Solution_Manager::driven_taps = {319};
    win();
    watch_the_reveal();
    ASSERT_TRUE(game.press("touch"));
    game.frames(30);
    EXPECT_EQ(POP_UP_generic::current_popup, POPUP_TYPE::NOTIFICATION);
    EXPECT_TRUE(sees(Text_Data::FOCUS_you_get_one_touch_per_day));
}

} // namespace
} // namespace zuv
