/*
 * Checks which page each paddle of the explore, focus, shop and options wheels stands for, and
 * which title, subtitle and badge a paddle carries. The lookups take a paddle number but also
 * depend on globals such as the edition, the testing flag, the player's name and the competition's
 * index, so the tests set these first. Looking up an explore page also writes the shown page,
 * which makes the order of calls matter.
 */
#include "core/level/global_settings.h"
#include "menu/open_menu_page.h"
#include "menu/paddle_texts.h"
#include "menu/page_maps.h"
#include "state/remote/remote_variables.h"
#include "state/store/account.h"
#include "state/store/community.h"
#include "state/store/competition.h"
#include "state/store/settings.h"
#include "support/test_game.h"
#include "ui/texts/text_data.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

using Create_Main_Menu::MenuType;
using MENUS::CURRENT_SUB;

// Paddle 11 is a page on the explore wheel but lies beyond the focus wheel; 15 and -1 are outside
// both and give EMPTY.
TEST(PageMaps, PaddlesOutsideTheirWheelShowNoPage) {
    struct Case {
        int paddle;
        CURRENT_SUB explore, focus;
    };
    for (const Case& c : {Case{0, CURRENT_SUB::EXPLORE_NEW, CURRENT_SUB::FOCUS_SPEEDRUN},
                          {11, CURRENT_SUB::EXPLORE_FOLLOW, CURRENT_SUB::EMPTY},
                          {9, CURRENT_SUB::EXPLORE_TOP_EXTREME, CURRENT_SUB::FOCUS_TOUCH_OF_GOD},
                          {14, CURRENT_SUB::EXPLORE_MY_LEVELS, CURRENT_SUB::EMPTY},
                          {15, CURRENT_SUB::EMPTY, CURRENT_SUB::EMPTY},
                          {-1, CURRENT_SUB::EMPTY, CURRENT_SUB::EMPTY}}) {
        EXPECT_EQ(MENUS::get_sub_menu_explore(c.paddle), c.explore) << c.paddle;
        // Checked before the focus lookup, while the explore answer, EMPTY included, is the last
        // one written.
        EXPECT_EQ(MENUS::current_menu_sub, c.explore) << "the answer is left in the shown page";
        EXPECT_EQ(MENUS::get_sub_menu_focus(c.paddle), c.focus) << c.paddle;
    }
    // The reverse lookup answers 0 for a page it does not find, which is also the paddle of
    // EXPLORE_NEW, so 0 alone does not prove a match.
    EXPECT_EQ(MENUS::get_explore_menu_paddle_num(CURRENT_SUB::EXPLORE_FOLLOW), 11);
    EXPECT_EQ(MENUS::get_explore_menu_paddle_num(CURRENT_SUB::EXPLORE_MY_LEVELS), 0)
        << "the last paddle is not searched";
}

// The shop goes by the edition; the options wheel shows its reset page only in testing builds, and never the last.
TEST(PageMaps, TheShopGoesByTheEditionAndOnlyTestingShowsTheResetPage) {
    struct Case {
        bool desktop;
        int paddle;
        CURRENT_SUB page;
    };
    // The edition is a global that other tests read too, so it is kept here and put back after the
    // loop; the EXPECT checks let a failing case still reach that line.
    const bool edition = SaveDataManager::STEAM_VERSION;
    for (const Case& c : {Case{false, 0, CURRENT_SUB::SHOP_BITS},
                          {false, 3, CURRENT_SUB::SHOP_STEAM},
                          {true, 0, CURRENT_SUB::SHOP_EXCHANGE},
                          {true, 3, CURRENT_SUB::EMPTY}}) {
        SaveDataManager::STEAM_VERSION = c.desktop;
        EXPECT_EQ(MENUS::get_sub_menu_shop(c.paddle), c.page) << c.desktop << " " << c.paddle;
        // Two desktop pages make 1 the last paddle, which is why paddle 3 is EMPTY there and
        // SHOP_STEAM in the other edition.
        EXPECT_EQ(MENUS::shop_pages().size(), c.desktop ? 2U : 4U);
    }
    SaveDataManager::STEAM_VERSION = edition;
    EXPECT_EQ(MENUS::get_sub_menu_options(2), CURRENT_SUB::OPTIONS_MY_ACCOUNT);
    const bool testing = GlobalSettings::TESTING_ACTIVE;
    for (const bool on : {false, true}) {
        GlobalSettings::TESTING_ACTIVE = on;
        EXPECT_EQ(MENUS::options_pages().size(), on ? 5U : 4U);
    }
    GlobalSettings::TESTING_ACTIVE = testing;
}

// The open page is what the shown page says from one frame to the next, whatever looked another up meanwhile.
TEST(PageMaps, TheOpenPageIsWrittenEveryFrame) {
    TestGame game;
    // The wheel's remembered page is cleared because open_menu_page turns by steps: one step leads
    // to page 1 only from page 0.
    Rotate_main_menus::sub_menu_index = {};
    open_menu_page(game, "options", 1);
    EXPECT_EQ(MENUS::current_menu_sub, CURRENT_SUB::OPTIONS_SOCIAL);
    // Called for its effect on the shown page, not its result; the next frame must name the open
    // page again.
    MENUS::get_explore_menu_paddle_num(CURRENT_SUB::EXPLORE_FOLLOW);
    game.frames(1);
    EXPECT_EQ(MENUS::current_menu_sub, CURRENT_SUB::OPTIONS_SOCIAL);
}

// Pages that share a title are told apart by their subtitles and badges, and what the player and the service said
// shows in them.
TEST(PaddleTexts, TellPagesOfOneTitleApartAndShowWhatIsKnown) {
    // No frame is run: texts_of reads the globals at each call, so a value set on one line shows
    // in the next.
    const TestGame game;
    const auto top_auto = paddle_texts::texts_of(MenuType::explore, 4);
    const auto top_easy = paddle_texts::texts_of(MenuType::explore, 5);
    EXPECT_EQ(top_auto.title, top_easy.title);
    // An ASSERT, since both badges are dereferenced right after.
    ASSERT_TRUE(top_auto.badge && top_easy.badge);
    EXPECT_NE(top_auto.badge->text, top_easy.badge->text);
    EXPECT_EQ(paddle_texts::texts_of(MenuType::explore, 2).badge->text,
              fmt::format("{}%+", RemoteVariables::CREATOR_HIGH_QUALITY_THRESHOLD));

    GameServiceManager::playerName.clear();
    // With no player name the page falls back to its stock title.
    EXPECT_EQ(paddle_texts::texts_of(MenuType::explore, 14).title, Text_Data::MENU_explore_title_[7]);
    GameServiceManager::playerName = "maker";
    EXPECT_EQ(paddle_texts::texts_of(MenuType::explore, 14).title, "maker");
    GameServiceManager::playerName.clear();

    SaveDataManager::CURRENT_ONLINE_TOP_PLAYERS = 250;
    // The leading space makes 250 the whole number, so 1250 would not pass.
    EXPECT_THAT(paddle_texts::texts_of(MenuType::explore, 12).subtitle, testing::EndsWith(" 250"));
    SaveDataManager::OLYMPUS_CURRENT_INDEX_ONLINE = 1042;
    EXPECT_EQ(paddle_texts::texts_of(MenuType::competitions, 0).subtitle, "1042");
    EXPECT_EQ(paddle_texts::texts_of(MenuType::competitions, 2).subtitle, "1042");
    EXPECT_EQ(paddle_texts::texts_of(MenuType::competitions, 7).title, " ") << "the title holder's own heading";
    EXPECT_EQ(paddle_texts::texts_of(MenuType::play, 6).subtitle, Text_Data::MENU_play_subtitle_[6]);
    // A paddle below the wheel gives an empty title instead of reading outside the list.
    EXPECT_EQ(paddle_texts::texts_of(MenuType::play, -1).title, "");
}

} // namespace
} // namespace zuv
