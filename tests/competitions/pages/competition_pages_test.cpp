/*
 * Builds the competition pages, the history tables and the title cards on a test engine, then
 * reads the node tree back to check texts, colours, marks and buttons. The fixture first puts the
 * shared global state into a known start, and a test then sets the boards, lists or remote values
 * it needs before it builds a page. The helpers walk the tree from the node that the build
 * returns, so each check sees one page even while older ones still stand in the scene. Pop-ups and
 * later changes to remote values show only after some frames have run.
 */
#include "community/lists/level_lists.h"
#include "community/lists/people_lists.h"
#include "competitions/pages/competition_pages.h"
#include "competitions/pages/title_cards.h"
#include "competitions/state/practice_counters.h"
#include "core/status/open_menu.h"
#include "core/status/play_modes.h"
#include "effects/colours/colours.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/text.h"
#include "menu/menu_drag.h"
#include "popups/purchases/purchase_types.h"
#include "state/date_time.h"
#include "state/remote/remote_variables.h"
#include "state/start_up.h"
#include "state/store/account.h"
#include "state/store/competition.h"
#include "state/store/competition_run.h"
#include "state/store/currencies.h"
#include "state/store/played_levels.h"
#include "support/pop_up_stage.h"
#include "support/test_engine.h"
#include "ui/buttons/button_content.h"
#include "ui/texts/text_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace zuv {
namespace {

// One text as it stood when the tree was read. The string and the colour are copies, but the node
// is borrowed and may be followed only while its page exists.
struct Shown {
    std::string text;
    Colour colour;
    const Node* node;
};

class CompetitionPages : public testing::Test, public TestEngine {
protected:
    // The values that the tests rely on come after the start-up and the text set-up, so neither of
    // those calls can overwrite them.
    CompetitionPages() {
        SaveDataManager::start_up();
        Text_Data::SET_UP_ALL_TEXT(1);
        fresh_pop_up_stack();
        // Rows that carry this name are the player's own, which is what turns them green.
        GameServiceManager::playerName = "Mira";
        SaveDataManager::SPEEDRUN_BEST_TOTAL_TIME = 0;
        SaveDataManager::ENDURANCE_FURTHEST_LEVEL = 0;
        Create_Main_Menu::core_play_worlds_open = true;
        // The competition ends a day from now (86,400,000 ms), so a start is not refused as
        // finished unless a test moves the end.
        SaveDataManager::OLYMPUS_TIMECODE_NEXT_COMP_COMPLETED = unix_milliseconds_now() + 86400 * 1000;
    }
    // These values are global and outlive the fixture, so a board or a winners' list left here
    // would show up in the next test's pages.
    ~CompetitionPages() override {
        clear_pop_ups();
        GameServiceManager::playerName.clear();
        Explore_Manager::SPEEDRUN_.reset();
        Explore_Manager::FIRST_TO_FINISH_.reset();
        FOCUS_main::PREVIOUS_WINNERS_SPEEDRUN.clear();
        FOCUS_main::PREVIOUS_WINNERS_ENDURANCE.clear();
        FOCUS_main::PREVIOUS_GODS.clear();
        FOCUS_main::PREVIOUS_GODS_DAYS.clear();
        Create_Main_Menu::core_play_worlds_open = false;
    }

    // Each call adds another child to the scene and leaves the earlier ones in place. Search from
    // the returned node, not from the scene, or an older page's texts may match.
    Node& build(const std::function<void(Node&)>& page) {
        Node& parent = scene.add_child("page");
        page(parent);
        return parent;
    }

    // Goes depth first, a node before its children, so the order of the texts is the order of the
    // tree.
    static void texts_under(const Node& node, std::vector<Shown>& texts) {
        if (const Text* text = node.get<Text>()) {
            texts.push_back({text->text(), text->colour, &node});
        }
        for (int index = 0; index < node.child_count(); ++index) {
            texts_under(*node.child(index), texts);
        }
    }
    static std::vector<Shown> texts(const Node& node) {
        std::vector<Shown> found;
        texts_under(node, found);
        return found;
    }
    // Matches the whole string, so "4" does not find "4. Mira". When a text occurs more than once
    // the first in tree order wins. The result is a copy because the list it was found in ends
    // with the call.
    static std::optional<Shown> find(const Node& node, std::string_view text) {
        const auto all = texts(node);
        const auto found = std::ranges::find(all, text, &Shown::text);
        return found == all.end() ? std::nullopt : std::optional(*found);
    }
    // The node itself counts too, not only what is below it.
    static int count_named(const Node& node, std::string_view name) {
        int count = node.name() == name ? 1 : 0;
        for (int index = 0; index < node.child_count(); ++index) {
            count += count_named(*node.child(index), name);
        }
        return count;
    }
    // Depth first and starting with the node itself; null when nothing has the name, so a caller
    // has to know or assert that it is there.
    static const Node* named(const Node& node, std::string_view name) {
        if (node.name() == name) {
            return &node;
        }
        for (int index = 0; index < node.child_count(); ++index) {
            if (const Node* found = named(*node.child(index), name)) {
                return found;
            }
        }
        return nullptr;
    }
    /// The deltas badge that stands on the row at `y`.
    static std::optional<std::string> reward_on_row(const Node& page, float y) {
        // Colour alone does not pick out a badge, because the eleventh row's name has the same
        // colour; the scale below 1 tells them apart. Heights are compared exactly, so pass the
        // row's own parent and the position read from one of its texts.
        for (const Shown& shown : texts(page)) {
            if (shown.node->position().y == y && shown.colour == Colours::UI_olympus && shown.node->scale().x < 1) {
                return shown.text;
            }
        }
        return std::nullopt;
    }

    // The list must not be longer than the record's arrays, since `at` throws beyond them. Rows
    // after the last name keep the record's defaults, which the pages treat as empty places.
    static void set_speedrun_board(const std::vector<std::string>& names) {
        CompetitionRecord board;
        for (std::size_t row = 0; row < names.size(); ++row) {
            board.winner_name.at(row) = names[row];
            // Each row is one second slower than the one above: the fourth, at index 3, has 63 s
            // and shows as 01:03:00.
            board.winner_time.at(row) = 60.0F + static_cast<float>(row);
        }
        Explore_Manager::SPEEDRUN_ = std::vector{board};
    }
};

TEST_F(CompetitionPages, ThePlayersRowIsGreenBelowTheFirstAndEachPlaceShowsItsReward) {
    set_speedrun_board({"Ana", "Bo", "Cy", "Mira", "Dee", "Eve", "Fay", "Gus", "Hal", "Ivy", "Jo"});
    Node& page = build(Create_Buttons::make_speedrun_page);
    const auto mira = find(page, "4. Mira");
    ASSERT_TRUE(mira);
    EXPECT_EQ(mira->colour, Colours::menu_green);
    EXPECT_EQ(find(page, "01:03:00")->colour, Colours::menu_green) << "the row's time goes green with its name";
    EXPECT_EQ(find(page, "2. Bo")->colour, Colours::white);
    EXPECT_EQ(find(page, "11. Jo")->colour, Colours::UI_olympus);
    // Places count from 1 and the rewards from 0, so the fourth place takes the amount at index 3.
    EXPECT_EQ(reward_on_row(*mira->node->parent(), mira->node->position().y),
              std::to_string(RemoteVariables::FOCUS_REWARD[3]));
    const auto last = find(page, "11. Jo");
    EXPECT_FALSE(reward_on_row(*last->node->parent(), last->node->position().y)) << "the eleventh place earns nothing";
    EXPECT_TRUE(find(page, FOCUS_speedrun::no_time)) << "the player's own row without a best total";

    // The same player now leads the board, where the two colour rules meet: the first place's
    // colour has to win over the green.
    set_speedrun_board({"Mira"});
    Node& first = build(Create_Buttons::make_speedrun_page);
    EXPECT_EQ(find(first, "1. Mira")->colour, Colours::UI_focus_winners) << "the winner's colour holds for the player";
    EXPECT_EQ(find(first, "2. ")->colour, Colours::white) << "an empty row is nobody's";
    EXPECT_TRUE(find(first, FOCUS_speedrun::no_time));
}

TEST_F(CompetitionPages, EnduranceRowsShowTheLevelReachedOrNone) {
    CompetitionRecord board;
    board.winner_name.at(0) = "Ana";
    board.winner_furthest.at(0) = 7;
    Explore_Manager::FIRST_TO_FINISH_ = std::vector{board};
    // Zero stands for no level reached, which gives the player's own row its dashes.
    SaveDataManager::ENDURANCE_FURTHEST_LEVEL = 0;
    Node& page = build(Create_Buttons::make_endurance_page);
    EXPECT_TRUE(find(page, Text_Data::FOCUS_first_to_finish_level + " 7"));
    const auto all = texts(page);
    // Ten empty places, and the player's own row.
    EXPECT_EQ(std::ranges::count(all, std::string("---"), &Shown::text), 11);
}

TEST_F(CompetitionPages, APreviousWinnerCarriesTheBadgeAndAnEmptyNameNone) {
    RemoteVariables::WINNER[0] = std::string("Bo");
    // An empty name is a different state from an unset one: it equals the name of each unfilled
    // row, so a plain comparison would badge them all.
    RemoteVariables::WINNER[1] = std::string();
    set_speedrun_board({"Ana", "Bo"});
    Node& page = build(Create_Buttons::make_speedrun_page);
    int badges = 0;
    // A named `std::function` captured by reference lets the lambda call itself for the children.
    std::function<void(const Node&)> count = [&](const Node& node) {
        const Image* image = node.get<Image>();
        const Rect* rect = node.get<Rect>();
        if (image && rect && image->colour == Colours::UI_olympus && rect->size() == Vec2(10, 10)) {
            ++badges;
        }
        for (int index = 0; index < node.child_count(); ++index) {
            count(*node.child(index));
        }
    };
    count(page);
    EXPECT_EQ(badges, 1) << "Bo alone, not the empty rows that the empty winner's name would match";
    // The fixture does not clear the winners, so they are unset here. The check above is an
    // EXPECT, so this still runs when it fails.
    RemoteVariables::WINNER[0].reset();
    RemoteVariables::WINNER[1].reset();
}

TEST_F(CompetitionPages, TheStartIsRefusedBeforeTheWorldsAreOpenAndOnceTheCompetitionHasEnded) {
    struct Case {
        const char* what;
        bool worlds_open;
        std::int64_t ends_in_ms;
        std::string heading;
    };
    // Each case breaks one condition and keeps the other: with the worlds closed the competition
    // still has a day to run, and the ended one finished a second ago with the worlds open. The
    // heading therefore shows which condition refused the start.
    for (const Case& c : {Case{"worlds closed", false, 86400000, Text_Data::NOTIFICATIONS_online_level_locked_01},
                          Case{"ended", true, -1000, Text_Data::FOCUS_finished}}) {
        for (const bool speedrun : {true, false}) {
            Create_Main_Menu::core_play_worlds_open = c.worlds_open;
            SaveDataManager::OLYMPUS_TIMECODE_NEXT_COMP_COMPLETED = unix_milliseconds_now() + c.ends_in_ms;
            Node& page = build(speedrun ? Create_Buttons::make_speedrun_page : Create_Buttons::make_endurance_page);
            const Node* start = named(page, "start");
            ASSERT_NE(start, nullptr);
            start->get<Button>()->clicked();
            // The pop-up needs its opening frames before its texts can be read from the screen.
            frames(opening_frames + 3);
            EXPECT_EQ(POP_UP_generic::current_popup, POP_UP_generic::POPUP_TYPE::NOTIFICATION) << c.what;
            const auto shown = texts_on_screen();
            EXPECT_NE(std::ranges::find(shown, c.heading), shown.end()) << c.what;
            EXPECT_FALSE(FOCUS_main::FOCUS_sequential_active) << c.what << ": nothing starts";
            // The next round must find no pop-up from this one, or its checks could pass on the
            // old notification.
            clear_pop_ups();
            page.destroy();
        }
    }
}

TEST_F(CompetitionPages, TheHeadersMarkTheFinishedLevelsUpToTheirReward) {
    struct Case {
        void (*page)(Node&, int);
        int finished;
        int filled;
        int open;
        int reward;
    };
    // The marks stop at the number that earns the reward. Eight finished endurance levels fill
    // only six marks and leave none open, while two finished speedrun levels fill two of six and
    // leave four open.
    for (const Case& c :
         {Case{Create_Buttons::make_collections_page, 9, 9, 0, RemoteVariables::FOCUS_REWARD_collection},
          Case{Create_Buttons::make_endurance_practice_page, 8, 6, 0, RemoteVariables::FOCUS_REWARD_endurance_training},
          Case{Create_Buttons::make_speedrun_practice_page, 2, 2, 4,
               RemoteVariables::FOCUS_REWARD_speedrun_training}}) {
        Node& page = build([&c](Node& parent) { c.page(parent, c.finished); });
        EXPECT_EQ(count_named(page, "finished mark"), c.filled) << c.finished;
        EXPECT_EQ(count_named(page, "open mark"), c.open) << c.finished;
        EXPECT_TRUE(find(page, std::to_string(c.reward))) << c.finished;
    }
}

TEST_F(CompetitionPages, AListPageCountsItsFinishedLevelsAfreshEachTimeItIsBuilt) {
    std::vector<LevelRecord> levels(9);
    for (int index = 0; index < 9; ++index) {
        levels[static_cast<std::size_t>(index)].uploadId = "level-" + std::to_string(index);
        levels[static_cast<std::size_t>(index)].levelName = "Level";
    }
    Explore_Manager::levels(Explore_Manager::LevelFamily::FIRST_TO_FINISH) = levels;
    // Seven finished with both targets, one with only its taps target.
    for (int index = 0; index < 8; ++index) {
        // The ids match those in the list above, which is how a played level is tied to a listed
        // one. Indices 0 to 6 have both targets, index 7 has one, and level-8 is never saved, so
        // seven count as complete.
        SaveDataManager::save_levels(PlayedList::competition, "level-" + std::to_string(index), true, index < 7, 20, 10,
                                     0, 0);
    }
    Create_Main_Menu::menu_type = Create_Main_Menu::MenuType::competitions;
    // A count that was added to instead of restarted would give 14 on the second build.
    for (int build_count = 1; build_count <= 2; ++build_count) {
        Node& page = build([](Node& parent) {
            Create_Buttons::fill_competition_page(parent, MENUS::CURRENT_SUB::FOCUS_FIRST_TO_FINISH_PRACTICE);
        });
        EXPECT_EQ(FOCUS_first_to_finish::get_number_endurance_practice_complete(), 7) << build_count;
        EXPECT_EQ(count_named(page, "finished mark"), 6) << "six of the nine earn the reward";
        page.destroy();
    }
    // The menu type, the list and the played levels are not part of the fixture's clean-up, so
    // they are put back here.
    Create_Main_Menu::menu_type = Create_Main_Menu::MenuType::title;
    Explore_Manager::levels(Explore_Manager::LevelFamily::FIRST_TO_FINISH).reset();
    SaveDataManager::olympus_levels_played.clear();
    SaveDataManager::olympus_levels_played_details.clear();
}

TEST_F(CompetitionPages, TheHistoryPagesReadUnevenListsNoFurtherThanTheyGo) {
    // Three speedrun winners against one endurance winner: the table takes its length from the
    // longer list, and the shorter one must not be read past its end.
    FOCUS_main::PREVIOUS_WINNERS_SPEEDRUN = {"Ana", "Mira", "Bo"};
    FOCUS_main::PREVIOUS_WINNERS_ENDURANCE = {"Cy"};
    Node& winners = build(Create_Buttons::make_previous_winners);
    EXPECT_TRUE(find(winners, "3")) << "one row for each competition";
    EXPECT_FALSE(find(winners, "4"));
    EXPECT_EQ(find(winners, "Mira")->colour, Colours::menu_green);
    EXPECT_EQ(find(winners, "Cy")->colour, Colours::UI_focus_winners);

    FOCUS_main::PREVIOUS_GODS = {"Ana", "Bo"};
    // Only the first holder has a number of days; the second row must still be built without one.
    FOCUS_main::PREVIOUS_GODS_DAYS = {4};
    Node& gods = build(Create_Buttons::make_previous_goo);
    EXPECT_EQ(find(gods, "1. Ana")->colour, Colours::white);
    EXPECT_EQ(find(gods, "2. Bo")->colour, Colours::UI_olympus);
    EXPECT_TRUE(find(gods, "4"));
}

// Each history table is framed by its two lines at the edges of its window, never through a row that shows.
TEST_F(CompetitionPages, TheHistoryLinesStandAtTheTablesEdges) {
    FOCUS_main::PREVIOUS_WINNERS_SPEEDRUN = {"Ana"};
    FOCUS_main::PREVIOUS_GODS = {"Ana"};
    const struct {
        void (*make)(Node&);
        std::vector<float> lines;
    } cases[] = {
        {Create_Buttons::make_previous_winners, {230, -150}},
        {Create_Buttons::make_previous_goo, {210, -150}},
    };
    for (const auto& each : cases) {
        const Node* window = named(build(each.make), "history");
        ASSERT_NE(window, nullptr);
        const Node& page = *window->parent();
        // The position is the window's centre, so its edges lie half a height away. Lines at 230
        // and -150 need a height of 380 around a centre of 40: 40 + 190 and 40 - 190.
        const float half = window->get<Rect>()->size().y / 2;
        EXPECT_EQ(window->position().y + half, each.lines.front()) << "the window's top";
        EXPECT_EQ(window->position().y - half, each.lines.back()) << "the window's bottom";
        std::vector<float> lines;
        for (int index = 0; index < page.child_count(); ++index) {
            const Node& child = *page.child(index);
            const Image* image = child.get<Image>();
            // The lines are direct children of the page, beside the window, and are known by their
            // colour and their height of 2.
            if (image && image->colour == Colours::UI_focus_winners_dark && child.get<Rect>()->size().y == 2) {
                lines.push_back(child.position().y);
            }
        }
        // Comparing whole vectors also catches an extra line or a changed order; the top line has
        // to come first.
        EXPECT_EQ(lines, each.lines);
    }
}

TEST_F(CompetitionPages, BeforeAnySettingsArriveTheCardsShowThePlaceholderAndTheFirstPrice) {
    SaveDataManager::load_title_holder();
    Node& holder = build(BUTTONS::create_god_of_olympus_icon);
    EXPECT_TRUE(find(holder, "..?.."));
    Node& sale = build(BUTTONS::create_god_of_olympus_button);
    // Building the card is enough to set the price and the currency for the purchase, before any
    // press.
    EXPECT_EQ(POP_UP_generic::this_coin_cost, 200);
    EXPECT_EQ(POP_UP_generic::CURRENT_CURRENCY, static_cast<int>(Currency::deltas));
    EXPECT_TRUE(find(sale, "200"));

    // A sale while the cards are open shows on them.
    RemoteVariables::GOD_OF_OLYMPUS = std::string("Mira");
    RemoteVariables::GOD_OF_OLYMPUS_COST = 250;
    // The cards are not built again: one frame lets the open ones take up the new values, and the
    // old price must be gone, not merely joined by the new one.
    frames(1);
    EXPECT_TRUE(find(holder, "Mira"));
    EXPECT_TRUE(find(sale, "250"));
    EXPECT_FALSE(find(sale, "200"));
}

TEST_F(CompetitionPages, ThePriceButtonOffersTheTitleAtItsPriceUnlessTheMenuTurns) {
    RemoteVariables::GOD_OF_OLYMPUS_COST = 350;
    Node& sale = build(BUTTONS::create_god_of_olympus_button);
    const Button* buy = named(sale, "buy title")->get<Button>();
    // The flag is up only during the click and falls before any frame runs, so the press has to be
    // judged at the click itself. The same button must work straight afterwards.
    Menu_drag_to_rotate::swiping = true;
    buy->clicked();
    Menu_drag_to_rotate::swiping = false;
    frames(2);
    EXPECT_EQ(POP_UP_generic::current_popup, POP_UP_generic::POPUP_TYPE::EMPTY);
    buy->clicked();
    frames(opening_frames + 3);
    EXPECT_EQ(POP_UP_generic::current_popup, POP_UP_generic::POPUP_TYPE::CONFIRM_PURCHASE);
    EXPECT_EQ(POP_UP_generic::current_purchase_type, static_cast<int>(POP_UP_generic::PurchaseType::title));
    EXPECT_EQ(POP_UP_generic::this_coin_cost, 350);
}

TEST_F(CompetitionPages, TheRewardCodesNameTheirRemoteAmounts) {
    EXPECT_EQ(Create_Buttons::reward_of(1), RemoteVariables::FOCUS_REWARD[0]);
    EXPECT_EQ(Create_Buttons::reward_of(10), RemoteVariables::FOCUS_REWARD[9]);
    EXPECT_EQ(Create_Buttons::reward_of(22), RemoteVariables::FOCUS_REWARD_collection);
    // These lie just outside the known codes: 0 and 11 on either side of the ten places, 23 just
    // after the collection's 22. They give no reward instead of reading past the array.
    for (const int other : {0, 11, 19, 23}) {
        EXPECT_FALSE(Create_Buttons::reward_of(other)) << other;
    }
}

} // namespace
} // namespace zuv
