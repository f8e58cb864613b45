#include "community/lists/search_settings.h"
#include "core/status/community_search.h"
#include "core/status/open_menu.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "long_list.h"
#include "menu/button_creators.h"
#include "menu/main_menu.h"
#include "open_menu_page.h"
#include "support/test_engine.h"
#include "ui/screens/transitions.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

// A creator's entry searches for that creator's levels and remembers where its list stood, but only in the menus and
// while no transition runs.
TEST(CreatorEntry, SearchesForTheCreatorAndRemembersWhereItsListStood) {
    struct Case {
        bool transitioning;
        int game_state;
        bool searches;
    };
    for (const Case& c : {Case{false, 1, true}, {true, 1, false}, {false, 2, false}}) {
        SCOPED_TRACE(testing::Message() << c.transitioning << " " << c.game_state);
        TestEngine game;
        Explore_Manager::current_search_TERM.clear();
        Explore_Manager::current_search_type = 0;
        Create_Main_Menu::last_scroll_pos_EXPLORE_CREATORS = 0;
        ScrollView& list = long_list(game.scene);
        Image& entry = add_image(list.content()->node());
        make_button(entry, "creator");
        auto& creator = entry.node().add<button_creators>();
        creator.set_up(4, "id-17", "Ada", 1, 5);
        game.frames(1);
        list.set_position(0.25F);
        Transition_Manager::TRANSITIONING = c.transitioning;
        Create_Main_Menu::game_state = c.game_state;
        creator.TaskOnClick();
        EXPECT_EQ(Explore_Manager::current_search_TERM == "id-17", c.searches);
        EXPECT_EQ(Explore_Manager::current_search_type == 3, c.searches);
        // Kept from the list's top, where a fresh build of the page starts it.
        EXPECT_EQ(Create_Main_Menu::last_scroll_pos_EXPLORE_CREATORS == 0.75F, c.searches);
        if (c.searches) {
            EXPECT_EQ(Explore_Manager::current_EXPLORE_search_type, 2);
            EXPECT_EQ(Explore_Manager::current_creator_search_index, 4);
            EXPECT_EQ(Explore_Manager::current_creator_colour_index, 5);
        }
    }
    Transition_Manager::reset();
    Create_Main_Menu::game_state = 1;
}

// The creators' list starts at its top when its page is built afresh, and keeps its place when the page is built
// again after a change, as on the way back from a creator's levels; a page built again needs no new load to fill.
TEST(CreatorEntry, TheListKeepsItsPlaceOnlyWhenItsPageIsBuiltAgain) {
    TestGame game;
    Create_Main_Menu::last_scroll_pos_EXPLORE_CREATORS = 0.6F;
    game.pass_the_first_intro();
    // The explore wheel opens after a login; here its top creators' page is built straight away.
    Create_Main_Menu::menu_type = Create_Main_Menu::MenuType::explore;
    Rotate_main_menus::sub_menu_index.at(3) = 10;
    Main_menu::find()->setup_submenu();
    EXPECT_EQ(Create_Main_Menu::last_scroll_pos_EXPLORE_CREATORS, 0.0F) << "a fresh build";
    Create_Main_Menu::last_scroll_pos_EXPLORE_CREATORS = 0.6F;
    Explore_Manager::load_explore_buttons = 0;
    Main_menu::find()->refresh_this_paddle(0, false);
    EXPECT_EQ(Create_Main_Menu::last_scroll_pos_EXPLORE_CREATORS, 0.6F) << "built again";
    EXPECT_EQ(Explore_Manager::load_explore_buttons, 1) << "filled from the lists already downloaded";
    Create_Main_Menu::last_scroll_pos_EXPLORE_CREATORS = 0;
    Explore_Manager::load_explore_buttons = 0;
    Rotate_main_menus::sub_menu_index = {};
}

} // namespace
} // namespace zuv
