#include "community/lists/pending_like.h"
#include "core/status/current_popup.h"
#include "core/status/open_menu.h"
#include "core/status/play_modes.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "long_list.h"
#include "menu/level_button.h"
#include "menu/menu_drag.h"
#include "state/remote/remote_variables.h"
#include "state/store/competition_run.h"
#include "state/store/currencies.h"
#include "state/store/current_online_level.h"
#include "state/store/unlocks.h"
#include "support/test_engine.h"
#include "ui/popups/purchase_door.h"
#include "ui/popups/stack.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

using Create_Main_Menu::MenuType;
using Page = MENUS::CURRENT_SUB;

class LevelButton : public testing::Test {
protected:
    void SetUp() override {
        SaveDataManager::worlds_unlocked_int = {};
        Create_Main_Menu::play_button_active = true;
        Menu_drag_to_rotate::swiping = false;
        SaveDataManager::CURRENT_ONLINE_LEVEL_UPLOAD_ID.clear();
        Button_Controller_Play::hands = {.play_online_level = [this](const std::string& id) { played.push_back(id); },
                                         .download_running = [this] { return downloading; }};
    }
    void TearDown() override {
        Button_Controller_Play::hands = {};
        Create_Main_Menu::menu_type = MenuType::title;
    }

    Button_Controller_Play& entry(MenuType type, Page page, LevelRecord record, bool mine = false) {
        Create_Main_Menu::menu_type = type;
        auto& button = game.scene.add_child().add<Button_Controller_Play>();
        button.setup_object(std::move(record), mine, page, 0);
        return button;
    }

    TestEngine game;
    std::vector<std::string> played;
    bool downloading = false;
};

// A level that uses cells of worlds the player lacks asks for the highest of them, except the player's own levels
// and the promoted ones on the community wheel; on the competition wheel every level is tested.
TEST_F(LevelButton, ALevelLocksOnTheHighestWorldItNeeds) {
    const LevelRecord fade_and_float{.contains4_float = 2, .contains7_fade = 1};
    struct Case {
        MenuType type;
        Page page;
        bool mine;
        int needed;
    };
    for (const Case& c : {Case{MenuType::explore, Page::EXPLORE_NEW, false, 6},
                          {MenuType::explore, Page::EXPLORE_NEW, true, 0},
                          {MenuType::explore, Page::EXPLORE_PROMOTED, false, 0},
                          {MenuType::competitions, Page::EXPLORE_PROMOTED, false, 6}}) {
        const auto& button = entry(c.type, c.page, fade_and_float, c.mine);
        EXPECT_EQ(button.level_locked(), c.needed != 0) << static_cast<int>(c.page) << c.mine;
        EXPECT_EQ(button.world_needed_to_unlock_level(), c.needed);
    }
    SaveDataManager::worlds_unlocked_int[9] = 1;
    EXPECT_EQ(entry(MenuType::explore, Page::EXPLORE_NEW, fade_and_float).world_needed_to_unlock_level(), 3);
    SaveDataManager::worlds_unlocked_int[3] = 1;
    EXPECT_FALSE(entry(MenuType::explore, Page::EXPLORE_NEW, fade_and_float).level_locked());
}

// A padlock is tested again at the press: it offers the highest world still missing, and once the player owns every
// world the level needs, bought since the page was built, it plays the level and sells nothing.
TEST_F(LevelButton, AStalePadlockOffersOnlyWhatIsStillMissing) {
    std::vector<POP_UP_generic::PurchaseRequest> offers;
    POP_UP_generic::offer_purchase = [&offers](const POP_UP_generic::PurchaseRequest& offer) {
        offers.push_back(offer);
    };
    auto& button =
        entry(MenuType::explore, Page::EXPLORE_NEW, {.uploadId = "7", .contains4_float = 2, .contains7_fade = 1});
    button.TaskOnClick();
    SaveDataManager::worlds_unlocked_int[9] = 1;
    button.TaskOnClick();
    SaveDataManager::worlds_unlocked_int[3] = 1;
    button.TaskOnClick();
    POP_UP_generic::offer_purchase = nullptr;

    ASSERT_EQ(offers.size(), 2U);
    EXPECT_EQ(offers[0].purchase_type, 13);
    EXPECT_EQ(offers[0].index, 6);
    EXPECT_EQ(offers[0].cost_coins, RemoteVariables::UNLOCK_WORLD_COSTS[6]);
    EXPECT_EQ(offers[1].index, 3);
    EXPECT_EQ(played, std::vector<std::string>{"7"});
}

// Once the worlds are bought, a padlock put on when the page was built comes off at the press: the entry shows its
// number and marks again, plays, and nothing is charged.
TEST_F(LevelButton, APadlockThatComesOffShowsTheEntryAgain) {
    SaveDataManager::AddCoins(5000 - SaveDataManager::GetCurrencyCollected());
    MENUS::current_menu_sub = Page::EXPLORE_NEW;
    Create_Main_Menu::menu_type = MenuType::explore;
    int offers = 0;
    POP_UP_generic::offer_purchase = [&offers](const POP_UP_generic::PurchaseRequest&) { ++offers; };
    Node& face = game.scene.add_child();
    face.add<Image>();
    for (int mark = 0; mark < 3; ++mark) {
        add_image(face);
    }
    add_text(face, "7");
    auto& button = face.add<Button_Controller_Play>();
    button.setup_object({.uploadId = "fade", .contains7_fade = 1}, false, Page::EXPLORE_NEW, 6);
    ASSERT_TRUE(button.level_locked());
    EXPECT_FALSE(face.child(0)->active());
    EXPECT_EQ(face.child(3)->get<Text>()->text(), "");

    SaveDataManager::worlds_unlocked_int[9] = 1;
    button.TaskOnClick();
    POP_UP_generic::offer_purchase = nullptr;
    EXPECT_EQ(offers, 0);
    EXPECT_THAT(played, testing::ElementsAre("fade"));
    EXPECT_FALSE(button.level_locked());
    EXPECT_TRUE(face.child(0)->active());
    EXPECT_EQ(face.child(3)->get<Text>()->text(), "7");
    EXPECT_EQ(SaveDataManager::GetCurrencyCollected(), 5000);
    MENUS::current_menu_sub = Page::EMPTY;
}

// A press remembers where the list holding the entry stood, whether it plays the level or offers its world.
TEST_F(LevelButton, APressRemembersWhereItsListStood) {
    MENUS::current_menu_sub = Page::EXPLORE_SEARCH;
    for (const int zoom : {0, 1}) {
        POP_UP_generic::last_scroll_pos_SEARCH_EXPLORE = 0;
        ScrollView& list = long_list(game.scene);
        Create_Main_Menu::menu_type = MenuType::explore;
        auto& button = add_image(list.content()->node()).node().add<Button_Controller_Play>();
        button.setup_object({.uploadId = "e5", .contains2_zoom = zoom}, false, Page::EXPLORE_SEARCH, 0);
        game.frames(1);
        list.set_position(0.75F);
        button.TaskOnClick();
        EXPECT_EQ(POP_UP_generic::last_scroll_pos_SEARCH_EXPLORE, 0.75F) << zoom;
    }
    entry(MenuType::explore, Page::EXPLORE_SEARCH, {}).TaskOnClick();
    EXPECT_EQ(POP_UP_generic::last_scroll_pos_SEARCH_EXPLORE, 0.75F) << "an entry outside a list leaves it";
    POP_UP_generic::last_scroll_pos_SEARCH_EXPLORE = 0;
    MENUS::current_menu_sub = Page::EMPTY;
}

// A press plays the level it carries, but not while a drag, the latch or a download holds presses back, and a
// locked level is never downloaded.
TEST_F(LevelButton, APressPlaysOnlyWhenNothingHoldsItBack) {
    auto& button = entry(MenuType::explore, Page::EXPLORE_NEW, {.uploadId = "a1", .difficulty = 2.5F});
    MENUS::current_menu_sub = Page::EXPLORE_NEW;
    for (const auto& hold : std::vector<std::function<void(bool)>>{
             [](bool on) { Menu_drag_to_rotate::swiping = on; },
             [](bool on) { Create_Main_Menu::play_button_active = !on; },
             [this](bool on) { downloading = on; },
         }) {
        hold(true);
        button.TaskOnClick();
        hold(false);
    }
    EXPECT_THAT(played, testing::IsEmpty());
    EXPECT_EQ(SaveDataManager::CURRENT_ONLINE_LEVEL_UPLOAD_ID, "");

    button.TaskOnClick();
    EXPECT_THAT(played, testing::ElementsAre("a1"));
    EXPECT_EQ(SaveDataManager::CURRENT_ONLINE_LEVEL_UPLOAD_ID, "a1");
    EXPECT_EQ(SaveDataManager::CURRENT_ONLINE_LEVEL_DIFFICULTY, 2) << "halves go to the even neighbour";

    entry(MenuType::explore, Page::EXPLORE_NEW, {.uploadId = "b2", .contains2_zoom = 1, .difficulty = 3.5F})
        .TaskOnClick();
    EXPECT_THAT(played, testing::ElementsAre("a1"));
    entry(MenuType::explore, Page::EXPLORE_NEW, {.uploadId = "c3", .difficulty = 3.5F}).TaskOnClick();
    EXPECT_EQ(SaveDataManager::CURRENT_ONLINE_LEVEL_DIFFICULTY, 4);
    entry(MenuType::explore, Page::EXPLORE_NEW, {.uploadId = "d4", .difficulty = 3e38F}).TaskOnClick();
    EXPECT_EQ(SaveDataManager::CURRENT_ONLINE_LEVEL_DIFFICULTY, 1'000'000'000) << "beyond an int's range";
    MENUS::current_menu_sub = Page::EMPTY;
}

// Every community or competition press drops the like pending from the level before; what it then does depends on
// the wheel, the page shown and the page the entry was built for, and only a competition's level starts its time
// afresh.
TEST_F(LevelButton, EachPressBranchPlaysClearsAndNamesItsPage) {
    using POP_UP_generic::POPUP_TYPE;
    struct Case {
        MenuType type;
        Page built_for;
        Page shown;
        POPUP_TYPE popup;
        bool plays;
        bool time_reset;
        const char* page_name;
    };
    FOCUS_main::current_level_number = 1;
    for (const Case& c : {
             Case{MenuType::explore, Page::EXPLORE_NEW, Page::EXPLORE_NEW, POPUP_TYPE::EMPTY, true, false, "new"},
             {MenuType::explore, Page::EXPLORE_TOP_MED, Page::EXPLORE_TOP_MED, POPUP_TYPE::EMPTY, true, false,
              "top med"},
             {MenuType::explore, Page::EXPLORE_MY_LEVELS, Page::EXPLORE_MY_LEVELS, POPUP_TYPE::EMPTY, false, false,
              "my levels"},
             {MenuType::explore, Page::EXPLORE_TOP_CREATORS, Page::EXPLORE_NEW, POPUP_TYPE::EMPTY, false, false,
              "empty - online lv started"},
             {MenuType::explore, Page::EXPLORE_NEW, Page::EXPLORE_PROMOTED, POPUP_TYPE::EMPTY, true, false, "new"},
             {MenuType::explore, Page::EXPLORE_PROMOTED, Page::EXPLORE_PROMOTED,
              POPUP_TYPE::EXPLORE_search_result_pop_up, false, false, "promoted"},
             {MenuType::competitions, Page::EXPLORE_TOP_HARDER, Page::EMPTY, POPUP_TYPE::EMPTY, true, true,
              "empty - online lv started"},
         }) {
        SCOPED_TRACE(c.page_name);
        played.clear();
        MENUS::current_menu_sub = c.shown;
        POP_UP_generic::current_popup = c.popup;
        Explore_Manager::temp_likes_for_menu = 1;
        Explore_Manager::temp_level_ID_for_likes = "c3";
        FOCUS_speedrun::level_times[1] = 5;
        entry(c.type, c.built_for, {.uploadId = "d4"}).TaskOnClick();
        EXPECT_EQ(played.size(), c.plays ? 1U : 0U);
        EXPECT_EQ(Explore_Manager::temp_likes_for_menu, 0);
        EXPECT_EQ(Explore_Manager::temp_level_ID_for_likes, "");
        EXPECT_EQ(FOCUS_speedrun::level_times[1], c.time_reset ? 0 : 5);
        EXPECT_EQ(started_page_name(c.built_for), c.page_name);
    }
    MENUS::current_menu_sub = Page::EMPTY;
    POP_UP_generic::current_popup = POPUP_TYPE::EMPTY;
    FOCUS_main::current_level_number = 0;
    FOCUS_speedrun::clear_run();
}

} // namespace
} // namespace zuv
