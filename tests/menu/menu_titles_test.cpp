/*
 * Drives the title wheel by writing the selected wedge, the online level count, the event flag and
 * the daily flag straight into their globals, then steps the game and reads back the title's two
 * lines. The texts change only as frames run, so each check follows a step. The formatting of the
 * countdown is tested apart, without a game.
 */
#include "core/status/open_menu.h"
#include "menu/menu_titles.h"
#include "state/remote/remote_variables.h"
#include "state/store/daily.h"
#include "support/test_game.h"
#include "ui/texts/text_data.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

// The lines follow the selected wedge at once: the community's count or its live event, the daily challenge's
// notice and then, a few frames after it began, its countdown.
TEST(MenuTitles, FollowTheSelectionAndCountDown) {
    TestGame game;
    game.pass_the_first_intro();
    const change_title_text& titles = *change_title_text::find();
    EXPECT_EQ(titles.title_text().text(), Text_Data::MENU_main_subtitle_[0]);

    RemoteVariables::EVENT_ACTIVE = false;
    change_title_text::number_online_lvls = 0;
    // A frame on the daily wedge comes first, so that a text left over from it would show on wedge
    // 1, where a count of 0 must leave the line empty.
    Create_Main_Menu::index_to_rotate_to = 7;
    game.frames(1);
    Create_Main_Menu::index_to_rotate_to = 1;
    game.frames(1);
    EXPECT_EQ(titles.time_text().text(), "") << "not the daily notice, until the service has counted";
    change_title_text::number_online_lvls = 321;
    game.frames(1);
    EXPECT_EQ(titles.time_text().text(), "321");
    RemoteVariables::EVENT_ACTIVE = true;
    game.frames(1);
    EXPECT_EQ(titles.time_text().text(), Text_Data::EXPLORE_live_event);

    Create_Main_Menu::index_to_rotate_to = 5;
    change_title_text::number_online_lvls = 0;
    game.frames(1);
    EXPECT_EQ(titles.title_text().text(), Text_Data::MENU_main_subtitle_[11]);
    EXPECT_EQ(titles.time_text().text(), "") << "no countdown before the service has answered";

    Create_Main_Menu::index_to_rotate_to = 7;
    SaveDataManager::DAILY_challenge_active = 0;
    game.frames(1);
    EXPECT_EQ(titles.time_text().text(), Text_Data::DAILY_new);
    SaveDataManager::DAILY_challenge_active = 1;
    // The notice outlasts ten frames with the flag up and gives way to the countdown on the
    // eleventh, which pins the delay from both sides.
    game.frames(10);
    EXPECT_EQ(titles.time_text().text(), Text_Data::DAILY_new);
    game.frames(1);
    EXPECT_THAT(titles.time_text().text(), testing::MatchesRegex("[0-9][0-9]:[0-9][0-9]:[0-9][0-9]"));
    SaveDataManager::DAILY_challenge_active = 0;
    Create_Main_Menu::index_to_rotate_to = 0;
    const int left = time_until_next_daily_challenge();
    EXPECT_GT(left, 0);
    EXPECT_LE(left, 86400);
}

TEST(MenuTitles, TheDailyCountdownReadsHoursMinutesAndSeconds) {
    // 3723 is 1 * 3600 + 2 * 60 + 3; a negative rest is held at zero.
    EXPECT_EQ(daily_countdown_text(3723), "01:02:03");
    EXPECT_EQ(daily_countdown_text(-5), "00:00:00");
    EXPECT_EQ(daily_countdown_text(86399), "23:59:59");
}

} // namespace
} // namespace zuv
