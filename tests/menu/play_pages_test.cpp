#include "core/status/open_menu.h"
#include "engine/widgets/inspection.h"
#include "menu/main_menu.h"
#include "menu/pages/options_buttons.h"
#include "menu/play_pages.h"
#include "open_menu_page.h"
#include "state/remote/remote_variables.h"
#include "state/store/currencies.h"
#include "state/store/progress.h"
#include "state/store/unlocks.h"
#include "support/log_capture.h"
#include "support/test_game.h"
#include "ui/screens/transitions.h"
#include "ui/widgets/unlock_celebration.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

using SaveDataManager::worlds_unlocked_int;

class WorldLocks : public testing::Test {
protected:
    void SetUp() override {
        worlds_unlocked_int = {};
        Create_Main_Menu::core_play_worlds_open = false;
        Create_Main_Menu::index_to_rotate_to = 0;
        Rotate_main_menus::sub_menu_index = {};
    }
    void TearDown() override { SetUp(); }
};

TEST_F(WorldLocks, PagesHoldTheCoreWorldsThenTheThemedOnes) {
    const std::array<int, play_pages::world_pages> slots{0, 1, 2, 3, 4, 5, 9, 6, 7, 8};
    for (int page = 0; page < play_pages::world_pages; ++page) {
        EXPECT_EQ(play_pages::save_slot(page), slots.at(static_cast<std::size_t>(page))) << page;
    }
    EXPECT_TRUE(play_pages::world_open(0)) << "the first world is open without an entry";
    EXPECT_EQ(play_pages::cost_of_world(7), RemoteVariables::UNLOCK_WORLD_COSTS[7]) << "prices go by page";
}

// The themed worlds are offered once every core world is open, whichever was opened last and however, and not
// while any one is missing, whatever the themed worlds' own entries say.
TEST_F(WorldLocks, TheThemedWorldsAreOfferedOnceTheCoreWorldsAreOpen) {
    for (const int missing : {1, 3, 5, 9}) {
        SetUp();
        for (const int slot : {1, 2, 3, 4, 5, 9, 6, 7, 8}) {
            worlds_unlocked_int.at(static_cast<std::size_t>(slot)) = slot == missing ? 0 : 1;
        }
        EXPECT_FALSE(play_pages::offered(7)) << missing;
        EXPECT_TRUE(play_pages::offered(6)) << "core worlds are always offered";
        worlds_unlocked_int.at(static_cast<std::size_t>(missing)) = 1;
        EXPECT_TRUE(play_pages::offered(9)) << missing;
        EXPECT_TRUE(Create_Main_Menu::core_play_worlds_open);
    }
}

class PlayPages : public WorldLocks {
protected:
    void open_play_page(int page) {
        game.pass_the_first_intro();
        ASSERT_TRUE(game.press("play"));
        game.frames(40);
        for (int step = 0; step < page; ++step) {
            ASSERT_TRUE(game.press("right"));
            game.frames(5);
        }
    }
    FreshMenus fresh;
    TestGame game;
};

// A page built while its world was locked must not sell it again once it is owned: the press finds it open and
// shows the levels instead, and no bits go.
TEST_F(PlayPages, AStalePadlockShowsTheLevelsOfAnOwnedWorldAndChargesNothing) {
    open_play_page(1);
    EXPECT_FALSE(game.press("level 1"));
    worlds_unlocked_int[1] = 1;
    const int bits = SaveDataManager::GetCurrencyCollected();
    ASSERT_TRUE(game.press("unlock"));
    game.frames(2);
    EXPECT_EQ(SaveDataManager::GetCurrencyCollected(), bits);
    EXPECT_FALSE(game.press("unlock"));
    EXPECT_EQ(Rotate_main_menus::sub_menu_index[2], 1);
}

// Buying the last core world opens the themed worlds when its celebration ends, although the pages built beside it
// already find the core worlds open.
TEST_F(PlayPages, TheLastCoreWorldsCelebrationOpensTheThemedWorlds) {
    for (const std::size_t slot : {1, 2, 3, 4, 5}) {
        worlds_unlocked_int.at(slot) = 1;
    }
    open_play_page(6);
    worlds_unlocked_int[9] = 1;
    const LogCapture log(spdlog::level::info);
    Congratulations::find()->unlock_padlock(Congratulations::Unlock::world, 6, 0, 0);
    game.frames(70);
    EXPECT_THAT(log.text(), testing::HasSubstr("unlock themed worlds here"));
    EXPECT_TRUE(Create_Main_Menu::core_play_worlds_open);
}

// Beside the selected page stand its neighbours, faded, with their own buttons out of reach: a press on one turns the
// wheel to it, as a press on a title wedge does.
TEST_F(PlayPages, APressOnAPageBesideTurnsTheWheelToIt) {
    open_play_page(0);
    EXPECT_FALSE(game.press("unlock")) << "the second world's padlock stands beside the first world";
    ASSERT_TRUE(game.press("next page"));
    game.frames(40);
    EXPECT_EQ(Rotate_main_menus::sub_menu_index[2], 1);
    ASSERT_TRUE(game.press("previous page"));
    game.frames(40);
    EXPECT_EQ(Rotate_main_menus::sub_menu_index[2], 0);
    EXPECT_TRUE(game.press("level 1"));
}

// A level not open yet answers a press by pointing at the one that is: it pops.
TEST_F(PlayPages, APressOnALockedLevelPointsAtTheOpenOne) {
    open_play_page(0);
    const Node* open = Main_menu::find()->node().find("level 1");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->scale().x, 1);
    ASSERT_TRUE(game.press("empty button"));
    game.frames(1);
    EXPECT_GT(open->scale().x, 1.1F);
    game.frames(30);
    EXPECT_NEAR(open->scale().x, 1, 0.01F);
}

// A wheel's pages go as soon as the camera sets off back to the title wheel, and the wheel is built afresh when it
// opens again; on the way into a level they stay.
TEST_F(PlayPages, TheWheelsPagesGoOnTheWayBackToTheTitle) {
    open_play_page(0);
    const Node* page = Main_menu::find()->node().find("page");
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->children().empty());
    ASSERT_TRUE(game.press("back"));
    game.frames(2);
    EXPECT_TRUE(page->children().empty());
    game.frames(60);
    ASSERT_TRUE(game.press("play"));
    game.frames(40);
    EXPECT_TRUE(game.press("level 1"));
    game.frames(2);
    EXPECT_FALSE(page->children().empty());
}

TEST_F(PlayPages, ARefreshWithNoWheelOpenDoesNothing) {
    game.pass_the_first_intro();
    Main_menu::find()->refresh_page();
    Main_menu::find()->refresh_this_paddle(0, true);
    Main_menu::find()->destroy_theme_worlds();
    game.frames(2);
    EXPECT_FALSE(game.press("back"));
    EXPECT_FALSE(game.press("level 1"));
    EXPECT_TRUE(game.press("play"));
}

// A level's press starts it only from a still play page; the level then opens after the camera's flight.
TEST_F(PlayPages, ALevelOpensFromAStillPlayPage) {
    open_play_page(0);
    ASSERT_TRUE(game.press("level 1"));
    EXPECT_FALSE(game.press("level 1")) << "the latch holds back a second press";
    game.frames(TestGame::level_opening_frames);
    EXPECT_EQ(SaveDataManager::currentWorldIndex, 0);
    EXPECT_EQ(SaveDataManager::currentLvlIndex, 0);
    EXPECT_EQ(Create_Main_Menu::game_state, 2);
    EXPECT_FALSE(game.press("play"));
}

// Walking a world's levels in order, the first is playable and so is each one after a completed level; the rest
// are placeholders that take no press, unless the debug value opens them. Completed levels show their numbers.
TEST_F(PlayPages, ALevelIsPlayableAfterTheOneBeforeItIsCompleted) {
    struct Case {
        std::vector<int> completed;
        int raises; ///< of the debug value, each by a world's levels, whichever way it is asked
        std::vector<int> pressable;
    };
    const std::vector<int> all{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    const Case cases[] = {
        {{}, 0, {1}}, {{1, 2, 3, 4}, 0, {1, 2, 3, 4, 5}}, {{1, 2, 3, 4, 7}, 0, {1, 2, 3, 4, 5, 7, 8}}, {{}, 1, all},
        {{}, 2, all},
    };
    open_play_page(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.completed) + " raised " + std::to_string(c.raises));
        SaveDataManager::worldSaveData = {};
        for (const int level : c.completed) {
            SaveDataManager::worldSaveData.offlineSaveData[0].individuals.at(level - 1).completed = true;
        }
        Create_Buttons::MINIMUM_LEVEL_UNLOCK_VALUE = 0;
        for (int raise = 0; raise < c.raises; ++raise) {
            Button_Controller_Settings::OnLevelIndexDirection(raise % 2 == 0 ? 1 : -1);
        }
        EXPECT_EQ(Create_Buttons::MINIMUM_LEVEL_UNLOCK_VALUE, 15 * c.raises);
        Main_menu::find()->refresh_page();
        game.frames(1);
        const ScreenContents screen = inspect_screen();
        std::vector<int> pressable;
        std::vector<int> numbered;
        for (int level = 1; level <= 15; ++level) {
            if (screen.control(fmt::format("level {}", level))) {
                pressable.push_back(level);
            }
            if (on_screen(std::to_string(level))) {
                numbered.push_back(level);
            }
        }
        EXPECT_EQ(pressable, c.pressable);
        EXPECT_EQ(numbered, c.completed);
    }
    Create_Buttons::MINIMUM_LEVEL_UNLOCK_VALUE = 0;
}

// A bought world's celebration pushes the camera over the page back in and lets it ease back to the page's depth.
TEST_F(PlayPages, TheCelebrationLeansTheCameraAndItEasesBack) {
    open_play_page(0);
    const Node& sub = Main_menu::find()->sub_menu_layer().node();
    ASSERT_FLOAT_EQ(sub.scale().x, 1);
    Congratulations::hands.change_cam_z_target(Congratulations::cam_z_target_sub_menu);
    Congratulations::hands.change_cam_z(Congratulations::cam_z_target_sub_menu + 50);
    game.frames(1);
    EXPECT_GT(sub.scale().x, 1.2F) << "nearer, larger";
    game.frames(60);
    EXPECT_FLOAT_EQ(sub.scale().x, 1);
}

// Automatic navigation arrives for every destination, from the title wheel and from another wheel, on a page that
// has never been shown or on the one shown already, and then lets go.
TEST_F(PlayPages, AutomaticNavigationArrivesAtEveryDestination) {
    struct Case {
        bool from_a_wheel;
        int wedge;
        int page;
        Create_Main_Menu::MenuType menu;
        const char* control;
    };
    using enum Create_Main_Menu::MenuType;
    const Case cases[] = {{false, 0, 4, play, "unlock"}, {false, 2, 0, shop, "deltas exchange"},
                          {false, 6, 0, create, "back"}, {true, 2, 1, shop, "back"},
                          {true, 6, 0, create, "back"},  {true, 0, 0, play, "level 1"}};
    game.pass_the_first_intro();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wedge << " page " << c.page << (c.from_a_wheel ? " from play" : ""));
        if (c.from_a_wheel) {
            ASSERT_TRUE(game.press("play"));
            game.frames(60);
            ASSERT_EQ(Create_Main_Menu::menu_type, play);
        }
        Transition_Manager::Instance()->auto_navigate(c.wedge, c.page);
        game.frames(150);
        EXPECT_FALSE(Transition_Manager::auto_nav);
        EXPECT_FALSE(Transition_Manager::TRANSITIONING) << "even for the page already shown";
        EXPECT_EQ(Create_Main_Menu::menu_type, c.menu);
        EXPECT_EQ(Create_Main_Menu::current_menu_zoom_layer, 2);
        EXPECT_EQ(Rotate_main_menus::current_sub_menu_index, c.page);
        EXPECT_NE(inspect_screen().control(c.control), nullptr) << "the page is shown";
        ASSERT_TRUE(game.press("back"));
        game.frames(60);
        ASSERT_EQ(Create_Main_Menu::menu_type, title);
        Create_Main_Menu::index_to_rotate_to = 0;
        game.frames(60);
    }
}

} // namespace
} // namespace zuv
