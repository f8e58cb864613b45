/*
 * Presses the search page's controls, types into its field and runs frames, then reads back the
 * chosen settings, the open pop-up, its title and the scroll of its list. The choices live in
 * globals shared by the page, the search and the results pop-up, so the fixture resets them before
 * it builds the page and again once the page is gone. Most tests go from a press to
 * search_and_open() and on to the results. Others fill the searched levels and their count by hand
 * and open the pop-up directly, which needs no answer from the service.
 */
#include "community/downloads/explore_manager.h"
#include "community/lists/level_lists.h"
#include "community/lists/people_lists.h"
#include "community/lists/search_settings.h"
#include "community/search/search_page.h"
#include "core/level/global_settings.h"
#include "core/status/community_search.h"
#include "core/status/current_popup.h"
#include "core/status/open_menu.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_field.h"
#include "menu/menu_drag.h"
#include "online/actions/community_fixture.h"
#include "online/actions/following.h"
#include "state/store/unlocks.h"
#include "ui/buttons/button_content.h"
#include "ui/popups/panels.h"

namespace zuv {
namespace {

using Explore_Manager::LevelFamily;
using Page = MENUS::CURRENT_SUB;
using POP_UP_generic::POPUP_TYPE;

/// The search settings as a run starts.
void fresh_search_settings() {
    // The marked type and the pressed button start out equal; one test below sets them apart to
    // see which of the two a search follows.
    Explore_Manager::current_EXPLORE_search_type = 1;
    Explore_Manager::current_EXPLORE_button_pressed = 1;
    Explore_Manager::current_EXPLORE_search_word.clear();
    Explore_Manager::current_search_type = 1;
    Explore_Manager::current_search_TERM.clear();
    Explore_Manager::current_search_sort_type = 1;
    // With -1 both arrows stand at 0 degrees. Sort 1 is already active, so its first press flips
    // this to 1.
    Explore_Manager::current_sort_direction = -1;
    Explore_Manager::current_search_num_levels = 90;
    Explore_Manager::number_searched_levels = 0;
    Explore_Manager::level_lists = {};
    // Trying to search sets this to false until a pop-up closes. Without the reset, a test that
    // ended in between would leave Return dead for the next one.
    POP_UP_generic::can_search_with_enter_button = true;
    POP_UP_generic::previous_title.clear();
    POP_UP_generic::last_scroll_pos_SEARCH_EXPLORE = 0;
}

/// The search page shown on the explore wheel, on the game's own service with its levels.
class SearchPage : public CommunityActions {
protected:
    // Resets the settings before building, so the first page shows type 1, sort 1 and 90 results
    // whatever an earlier test chose.
    SearchPage() {
        fresh_search_settings();
        Create_Main_Menu::menu_type = Create_Main_Menu::MenuType::explore;
        MENUS::current_menu_sub = Page::EXPLORE_SEARCH;
        Explore_Manager::load_explore_buttons = 1;
        GameServiceManager::playerName = "Mira";
        // The page hangs on the same canvas as the results pop-up, so a lookup that starts at
        // pop_up_canvas() starts above both.
        page = &add_rect(pop_up_canvas(), {0, 0}).at(0, -150).node();
        Create_Buttons::build_search_page(*page);
        frames();
    }
    ~SearchPage() override {
        if (page) {
            page->destroy();
        }
        fresh_search_settings();
        // A swipe left on would make the next test's sort, count and type presses do nothing, and
        // testing left on would bring up the moderation lists that one test expects to be absent.
        Menu_drag_to_rotate::swiping = false;
        GlobalSettings::TESTING_ACTIVE = false;
        MENUS::current_menu_sub = Page::EMPTY;
        Create_Main_Menu::menu_type = Create_Main_Menu::MenuType::title;
        GameServiceManager::playerName.clear();
    }

    // A failed ASSERT returns from this helper only, and the calling test goes on, so the first
    // failure that names a control is the one to look at.
    void press_control(std::string_view name) {
        ASSERT_TRUE(press(name)) << name;
        frames();
    }

    /// The page built again, as the wheel does when it comes back to it.
    void rebuild_page() {
        // Only the children go. The page's own node stays, so the Ref held by the fixture and
        // every lookup through it remain good.
        page->destroy_children();
        Create_Buttons::build_search_page(*page);
        frames();
    }

    /// Searches with what the page shows and runs the frames of its answer and of the pop-up's opening.
    void search_and_open() {
        // The answer has to arrive before the opening frames are counted, as the results pop-up is
        // built from it. If no search starts, the same steps run and nothing is open afterwards.
        press_control("confirm search");
        answers();
        frames(opening_frames);
    }

    // Looked up anew on each call, so it also finds the field of a rebuilt page. The page must
    // hold a field, as the result is dereferenced directly.
    TextField& field() const { return *page->get_below<TextField>(); }
    // Gives -1 for a missing button, which is neither of the expected turns, 0 and 180, so the
    // comparison fails instead of passing as an unturned arrow.
    float arrow_turn(std::string_view sort) const {
        const Node* button = page->find(sort);
        // The arrow is the button's last child.
        return button ? button->child(button->child_count() - 1)->angle() : -1;
    }
    // An absent title comes back as an empty string, so a comparison with a real title fails
    // without touching a null node.
    static std::string title() {
        const Node* shown = pop_up_canvas().find("search title");
        return shown ? shown->get<Text>()->text() : std::string();
    }

    Ref<Node> page;
};

TEST(SearchSettings, TheResultCountGoesRoundAndTheTiersHaveTheirPrices) {
    fresh_search_settings();
    // Starting from 90, each call adds 90 until 360, and the fourth call wraps round to 90.
    for (const int expected : {180, 270, 360, 90}) {
        Create_Buttons::update_num_levels();
        EXPECT_EQ(Explore_Manager::current_search_num_levels, expected);
    }
    RemoteVariables::set_default_values();
    struct Price {
        int world;
        int bits;
    };
    // Worlds 4 to 9 have prices; 3 and 10 stand just outside them on either side and cost 0.
    for (const Price price : {Price{3, 0}, Price{4, 2500}, Price{5, 2500}, Price{6, 3500}, Price{7, 3500},
                              Price{8, 3500}, Price{9, 5000}, Price{10, 0}}) {
        EXPECT_EQ(Create_Buttons::get_search_world_cost(price.world), price.bits) << price.world;
    }
}

// The steps share one page and each starts from the state the one before it left, so moving or
// removing a step changes what the later ones should expect.
TEST_F(SearchPage, SortsWithArrowsFlipOnlyWhenPressedAgain) {
    struct Step {
        const char* press;
        int sort;
        int direction;
    };
    // From sort 1 at -1, three presses of sort 1 give 1, -1 and 1. Sort 3 leaves the direction at
    // 1 even when pressed twice. Moving to sort 6 gives -1 and its second press 1; moving back to
    // sort 1 gives -1 again.
    for (const Step step : {Step{"sort 1", 1, 1}, Step{"sort 1", 1, -1}, Step{"sort 1", 1, 1}, Step{"sort 3", 3, 1},
                            Step{"sort 3", 3, 1}, Step{"sort 6", 6, -1}, Step{"sort 6", 6, 1}, Step{"sort 1", 1, -1}}) {
        press_control(step.press);
        EXPECT_EQ(Explore_Manager::current_search_sort_type, step.sort) << step.press;
        EXPECT_EQ(Explore_Manager::current_sort_direction, step.direction) << step.press;
        // Both arrows show the direction, whichever sort is active.
        const float turn = step.direction == -1 ? 0 : 180;
        EXPECT_FLOAT_EQ(arrow_turn("sort 1"), turn);
        EXPECT_FLOAT_EQ(arrow_turn("sort 6"), turn);
    }
    press_control("result count");
    EXPECT_EQ(Explore_Manager::current_search_num_levels, 180);
    EXPECT_TRUE(shows("180"));

    // A press at the end of a swipe of the wheel changes nothing.
    Menu_drag_to_rotate::swiping = true;
    press_control("sort 3");
    press_control("result count");
    press_control("search 16");
    EXPECT_EQ(Explore_Manager::current_search_sort_type, 1);
    EXPECT_EQ(Explore_Manager::current_search_num_levels, 180);
    EXPECT_EQ(Explore_Manager::current_EXPLORE_button_pressed, 1);
}

TEST_F(SearchPage, ATypeWithoutATermEmptiesAndLocksTheField) {
    press_control("search field");
    type("Kiln");
    frames();
    EXPECT_EQ(Explore_Manager::current_EXPLORE_search_word, "Kiln");

    // The field's text and the stored search word are separate values, and both must be emptied; a
    // word left in the second would outlive the field that showed it.
    press_control("search 16");
    EXPECT_EQ(Explore_Manager::current_EXPLORE_search_type, 16);
    EXPECT_EQ(field().text(), "");
    EXPECT_FALSE(field().interactable());
    EXPECT_EQ(Explore_Manager::current_EXPLORE_search_word, "") << "the tier took the word away";
    EXPECT_TRUE(page->find("search type")) << "the field names the type instead";

    // Types 1 and 2 both take a term, so the field opens again, but its hint differs: a level's
    // name for 1, a creator's for 2.
    press_control("search 1");
    EXPECT_TRUE(field().interactable());
    EXPECT_TRUE(shows(Text_Data::EDITOR_add_level_name)) << testing::PrintToString(texts_on_screen());
    press_control("search 2");
    EXPECT_TRUE(shows(Text_Data::EXPLORE_add_creator_name));
    EXPECT_FALSE(page->find("search type"));
}

TEST_F(SearchPage, LockedTiersOfferTheirPageAndTheModerationListsAreForTesting) {
    EXPECT_FALSE(page->find("search 11")) << "no moderation lists outside a build for testing";
    EXPECT_TRUE(page->find("empty slot"));
    // A locked tier's node has its own name, "locked search" and the number, so looking for both
    // names tells which kind of button was built.
    EXPECT_TRUE(page->find("locked search 5"));
    EXPECT_FALSE(page->find("search 5"));

    press_control("locked search 8");
    frames(opening_frames);
    EXPECT_EQ(POP_UP_generic::current_popup, POPUP_TYPE::CONFIRM_PURCHASE);
    // This is the price of world 9 in the first test above. World 8 costs 3500, so a button's
    // number is not its world's number.
    EXPECT_TRUE(shows("5000")) << testing::PrintToString(texts_on_screen());
    EXPECT_EQ(Explore_Manager::current_EXPLORE_button_pressed, 1) << "a locked tier is not chosen";
    clear_pop_ups();

    // Both changes come before rebuild_page(), since the buttons standing on the page were built
    // under the old state.
    SaveDataManager::unlock_world_online_saved_data(Page::EXPLORE_TOP_EASY);
    GlobalSettings::TESTING_ACTIVE = true;
    rebuild_page();
    EXPECT_TRUE(page->find("search 5"));
    EXPECT_TRUE(page->find("locked search 4")) << "each tier has its own page";
    for (const char* moderation : {"search 11", "search 13", "search 14", "search 15"}) {
        EXPECT_TRUE(page->find(moderation)) << moderation;
    }
}

TEST_F(SearchPage, AnEmptyNameStartsNoSearchAndReturnWaitsForAClose) {
    // An empty name opens no pop-up but still sets the flag to false, and there is then no pop-up
    // whose close could set it back.
    search_and_open();
    EXPECT_EQ(POP_UP_generic::current_popup, POPUP_TYPE::EMPTY) << "nothing was typed";
    EXPECT_FALSE(POP_UP_generic::can_search_with_enter_button);

    press_control("search field");
    type("Kiln");
    key(Key::enter);
    answers();
    EXPECT_EQ(POP_UP_generic::current_popup, POPUP_TYPE::EMPTY) << "Return waits for a pop-up to close";

    // A search with no results says so; its close lets Return search again.
    field().set_text("Nothingness");
    // The confirm button searches although the flag is still false; the flag holds back Return,
    // not the button.
    search_and_open();
    EXPECT_EQ(POP_UP_generic::current_popup, POPUP_TYPE::NOTIFICATION);
    EXPECT_FALSE(POP_UP_generic::can_search_with_enter_button);
    POP_UP_generic::close_pop_up();
    frames(opening_frames);
    EXPECT_TRUE(POP_UP_generic::can_search_with_enter_button);
    field().set_text("Kiln");
    key(Key::enter);
    answers();
    frames(opening_frames);
    EXPECT_EQ(POP_UP_generic::current_popup, POPUP_TYPE::EXPLORE_search_result_pop_up);
    EXPECT_EQ(title(), "Kiln");
    EXPECT_TRUE(pop_up_canvas().find("entry 1"));
    EXPECT_EQ(Explore_Manager::current_search_sort_type, 1);
}

TEST_F(SearchPage, TheSearchUsesThePagesTypeAndTheTiersTitle) {
    press_control("search 16");
    // A creator entry marks its own kind of search meanwhile; the page searches for what it shows.
    Explore_Manager::current_EXPLORE_search_type = 2;
    search_and_open();
    EXPECT_EQ(Explore_Manager::current_search_type, 16);
    EXPECT_EQ(Explore_Manager::current_search_TERM, "");
    clear_pop_ups();

    // The list and its count are stored apart and must be set to agree. Two blank records are
    // enough for the pop-up to open.
    Explore_Manager::levels(LevelFamily::SEARCHED) = std::vector<LevelRecord>(2);
    Explore_Manager::number_searched_levels = 2;
    POP_UP_generic::create_SEARCH_popup("", false);
    frames(opening_frames);
    EXPECT_EQ(title(), Text_Data::MENU_focus_title_[10]);
    // The title shown is stored here, not the empty argument, so opening the results again need
    // not work it out a second time.
    EXPECT_EQ(POP_UP_generic::previous_title, Text_Data::MENU_focus_title_[10]);
}

TEST_F(SearchPage, ACreatorsResultsOfferTheFollowThatFits) {
    press_control("search 2");
    press_control("search field");
    type("Zuv");
    search_and_open();
    ASSERT_EQ(POP_UP_generic::current_popup, POPUP_TYPE::EXPLORE_search_result_pop_up);
    EXPECT_EQ(SaveDataManager::CURRENT_ONLINE_LEVEL_PLAYER_NAME, "Zuv");
    EXPECT_TRUE(pop_up_canvas().find("follow"));
    EXPECT_FALSE(pop_up_canvas().find("unfollow"));

    clear_pop_ups();
    // Following may open a pop-up of its own, hence the second clearing. The field still holds
    // "Zuv", so the next search finds the same creator.
    GameServiceManager::add_creator_to_follow(0, "Zuv");
    clear_pop_ups();
    search_and_open();
    press_control("unfollow");
    EXPECT_FALSE(GameServiceManager::check_following("Zuv"));
    EXPECT_NE(POP_UP_generic::current_popup, POPUP_TYPE::EXPLORE_search_result_pop_up) << "unfollowing closes it";
}

// Opened again after a level, the results keep the title they first showed and the creator they were found for,
// not what was typed for them; after the level's scores were downloaded too.
TEST_F(SearchPage, ReopenedResultsKeepTheirTitleAndTheirCreator) {
    press_control("search 2");
    press_control("search field");
    // Typing "zu" finds "Zuv", which keeps the title and the creator distinguishable: the title
    // must stay "zu", while "unfollow" appears only if the check uses "Zuv".
    type("zu");
    search_and_open();
    ASSERT_EQ(SaveDataManager::CURRENT_ONLINE_LEVEL_PLAYER_NAME, "Zuv");
    GameServiceManager::add_creator_to_follow(0, "Zuv");
    clear_pop_ups();

    POP_UP_generic::reopen_search_after_level();
    frames(opening_frames);
    EXPECT_EQ(SaveDataManager::CURRENT_ONLINE_LEVEL_PLAYER_NAME, "Zuv");
    EXPECT_TRUE(pop_up_canvas().find("unfollow"));
    EXPECT_EQ(title(), "zu");
    clear_pop_ups();

    Explore_Manager::level_leaderboard_type = 1;
    // The id belongs to no level, so no scores are needed here; what counts is that the download
    // leaves the title and the creator as they were.
    SaveDataManager::CURRENT_ONLINE_LEVEL_UPLOAD_ID = "no such level";
    Explore_Manager::download_SEARCH_level_scores(POP_UP_generic::EXPLORE_SEARCH_TITLE);
    answers();
    clear_pop_ups();
    POP_UP_generic::reopen_search_after_level();
    frames(opening_frames);
    EXPECT_EQ(title(), "zu");
    EXPECT_TRUE(pop_up_canvas().find("unfollow"));
}

// Built again in place, the results keep where the list stood; a new search starts at the list's bottom.
TEST_F(SearchPage, RefreshingKeepsTheScrollAndTheCreatorPagesShowRanks) {
    MENUS::current_menu_sub = Page::EXPLORE_TOP_CREATORS;
    Explore_Manager::current_EXPLORE_search_type = 3;
    Explore_Manager::current_search_type = 3;
    Explore_Manager::levels(LevelFamily::SEARCHED) = std::vector<LevelRecord>(40, LevelRecord{.levelName = "Kiln"});
    Explore_Manager::number_searched_levels = 40;
    // The name "Ana" links this record to the pop-up opened below. Its creator rank is shown as 4,
    // while a player rank of 200000 appears as two dashes.
    Explore_Manager::TOP_CREATOR_ = std::vector<CreatorRecord>{
        {.player_name = "Ana", .creator_ranking = 4, .player_ranking = 200000},
    };
    POP_UP_generic::create_SEARCH_popup("Ana", false);
    frames(opening_frames);
    EXPECT_TRUE(shows(fmt::format("{} 4", Text_Data::EXPLORE_creator_rank)));
    EXPECT_TRUE(shows(fmt::format("{} --", Text_Data::EXPLORE_player_rank)));
    EXPECT_EQ(POP_UP_generic::previous_title, "Ana");
    ScrollView* list = pop_up_canvas().get_below<ScrollView>();
    ASSERT_TRUE(list);
    list->set_position(0.6F);
    // The widget is destroyed next and its position goes with it, so the rebuilt list can take 0.6
    // only from this stored value.
    POP_UP_generic::last_scroll_pos_SEARCH_EXPLORE = 0.6F;

    POP_UP_generic::destroy_pop_up(static_cast<int>(POP_UP_generic::PanelSlot::search));
    POP_UP_generic::create_SEARCH_popup("Ana", true);
    frames();
    EXPECT_FLOAT_EQ(pop_up_canvas().get_below<ScrollView>()->position(), 0.6F);

    clear_pop_ups();
    // With false the list opens at 0, its bottom, although it stood at 0.6 before.
    POP_UP_generic::create_SEARCH_popup("Ben", false);
    frames(opening_frames);
    EXPECT_FLOAT_EQ(pop_up_canvas().get_below<ScrollView>()->position(), 0);
    EXPECT_FALSE(shows(fmt::format("{} 4", Text_Data::EXPLORE_creator_rank))) << "Ben is not in the list";
}

TEST_F(SearchPage, BackFromALevelTheResultsComeBackOnlyOnThePagesThatOpenThem) {
    Explore_Manager::levels(LevelFamily::SEARCHED) = std::vector<LevelRecord>(40);
    Explore_Manager::number_searched_levels = 40;
    POP_UP_generic::EXPLORE_SEARCH_TITLE = "Kiln";
    // These two pages come first, while nothing is open, so an EMPTY pop-up afterwards means that
    // the call did nothing.
    for (const Page shown : {Page::EXPLORE_NEW, Page::EXPLORE_MY_LEVELS}) {
        MENUS::current_menu_sub = shown;
        POP_UP_generic::reopen_search_after_level();
        EXPECT_EQ(POP_UP_generic::current_popup, POPUP_TYPE::EMPTY);
    }
    MENUS::current_menu_sub = Page::EXPLORE_FOLLOW;
    // A fresh list would open at 0, so finding it at 1 shows that the stored place was used.
    POP_UP_generic::last_scroll_pos_SEARCH_EXPLORE = 1;
    POP_UP_generic::reopen_search_after_level();
    frames();
    EXPECT_EQ(POP_UP_generic::current_popup, POPUP_TYPE::EXPLORE_search_result_pop_up);
    EXPECT_EQ(title(), "Kiln");
    EXPECT_FLOAT_EQ(pop_up_canvas().get_below<ScrollView>()->position(), 1);

    // A celebration's end builds them again in place: one pop-up, at the same place of the list.
    POP_UP_generic::refresh_search_popup_if_open();
    frames();
    EXPECT_EQ(POP_UP_generic::popup_at(0), POPUP_TYPE::EXPLORE_search_result_pop_up);
    EXPECT_NE(POP_UP_generic::popup_at(1), POPUP_TYPE::EXPLORE_search_result_pop_up);
    EXPECT_FLOAT_EQ(pop_up_canvas().get_below<ScrollView>()->position(), 1);
    // The records have no names and nothing was typed, so the title is the one "Kiln" expected; a
    // second would mean the old pop-up was still on screen.
    EXPECT_EQ(std::ranges::count(texts_on_screen(), std::string("Kiln")), 1);
}

} // namespace
} // namespace zuv
