/*
 * Checks the tiles of the community's level lists: their colours, numbers, badges and fillers.
 * Some tests pass a hand-made record straight to the colour functions; others put records into
 * Explore_Manager::level_lists and let the builders pick them by page and index. The result also
 * depends on global state, such as the menu type, the player's name, the played levels, the
 * pending like and the names from the remote variables. The fixture therefore gives each test a
 * known start, and a test sets what it needs before it builds a tile.
 */
#include "community/entries/explore_list_page.h"
#include "community/entries/level_entry.h"
#include "community/lists/level_lists.h"
#include "community/lists/pending_like.h"
#include "community/lists/search_settings.h"
#include "core/status/community_search.h"
#include "core/status/current_popup.h"
#include "core/status/play_modes.h"
#include "effects/colours/colour_tables.h"
#include "effects/colours/colours.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "menu/level_button.h"
#include "state/remote/remote_variables.h"
#include "state/store/account.h"
#include "state/store/competition.h"
#include "state/store/played_levels.h"
#include "state/store/statistics.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

using Create_Main_Menu::MenuType;
using Explore_Manager::LevelFamily;
using Page = MENUS::CURRENT_SUB;

// No service is involved: records and remote values are written directly. The player is called
// "Mira", so a record with that creator name counts as the player's own level.
class LevelEntry : public testing::Test {
protected:
    void SetUp() override {
        using namespace RemoteVariables;
        // The bands and the creators' quality as a first start has them.
        set_default_values();
        // These values are set after set_default_values(), so that the defaults cannot write over
        // them.
        CURRENT_VERIFICATION_VERSION = 2;
        GOD_OF_OLYMPUS.reset();
        WINNER = {};
        DISCORD_WINNER = {};
        DISCORD_WINNER_LEVEL = {};
        GameServiceManager::playerName = "Mira";
        Create_Main_Menu::menu_type = MenuType::explore;
        Explore_Manager::load_explore_buttons = 1;
        Explore_Manager::reset_temp_likes();
        SaveDataManager::online_levels_played.clear();
        SaveDataManager::online_levels_played_details.clear();
        Explore_Manager::level_lists = {};
    }
    // Globals outlive the fixture, so the menu type, the lists and the names go back to neutral
    // values for whatever test runs next.
    void TearDown() override {
        Create_Main_Menu::menu_type = MenuType::title;
        Explore_Manager::level_lists = {};
        GameServiceManager::playerName.clear();
        RemoteVariables::GOD_OF_OLYMPUS.reset();
        RemoteVariables::WINNER = {};
        RemoteVariables::DISCORD_WINNER = {};
    }

    // The index must belong to a child that holds a Text. In a tile, child 3 is the number in the
    // list, 4 the level's name, 5 the creator's name and 6 the likes; badges start at 7.
    static Text& text_child(Node& tile, int index) { return *tile.child(index)->get<Text>(); }

    // As a member, the engine exists before SetUp runs and lasts until after TearDown, so nodes
    // added to its scene stay valid for a whole test.
    TestEngine game;
};

TEST_F(LevelEntry, LikesAndDifficultyAndQualityTakeTheirBands) {
    struct Likes {
        int likes;
        Colour colour;
    };
    // The values sit on both sides of each limit, and a limit belongs to the band above it: 9
    // likes keep the first colour and 10 take the second.
    for (const Likes& band : {Likes{9, Colours::UI_explore}, Likes{10, Colours::UI_explore_heart_2},
                              Likes{99, Colours::UI_explore_heart_2}, Likes{100, Colours::UI_explore_heart_3},
                              Likes{499, Colours::UI_explore_heart_3}, Likes{500, Colours::UI_explore_heart_4},
                              Likes{999, Colours::UI_explore_heart_4}, Likes{1000, Colours::UI_explore_heart_5}}) {
        EXPECT_EQ(BUTTONS::set_explore_button_colours_and_likes_image({}, band.likes, Page::EXPLORE_NEW).likes_colour,
                  band.colour)
            << band.likes;
    }
    struct Difficulty {
        float difficulty;
        int taps;
        Colour colour;
    };
    // The last two rows have no taps target. That alone does not choose the colour: a difficulty
    // of 60 still gives the fourth, just as 52 does with 20 taps, while 0 gives the first.
    for (const Difficulty& band :
         {Difficulty{9.9F, 20, Colours::UI_explore_difficulty_2}, Difficulty{10, 20, Colours::UI_explore_difficulty_3},
          Difficulty{52, 20, Colours::UI_explore_difficulty_4}, Difficulty{200, 20, Colours::UI_explore_difficulty_5},
          Difficulty{500, 20, Colours::UI_explore_difficulty_6}, Difficulty{0, 0, Colours::UI_explore_difficulty_1},
          Difficulty{60, 0, Colours::UI_explore_difficulty_4}}) {
        EXPECT_EQ(BUTTONS::number_colour({.upload_taps = band.taps, .difficulty = band.difficulty}), band.colour)
            << band.difficulty;
    }
    const auto creator = [](int quality) {
        return BUTTONS::set_explore_button_colours_and_likes_image({.creator_quality = quality}, 0, Page::EXPLORE_NEW)
            .creator_name_colour;
    };
    EXPECT_EQ(creator(39), Colours::UI_explore);
    EXPECT_EQ(creator(40), Colours::UI_explore_creator_quality_1);
    EXPECT_EQ(creator(55), Colours::UI_explore_creator_quality_1);
    // 35 is below the first threshold of 40, as the first check with 39 shows, but above this
    // lowered second one. It must take the second colour, so the second threshold does not require
    // the first to be met.
    RemoteVariables::CREATOR_HIGH_QUALITY_THRESHOLD_2 = 30;
    EXPECT_EQ(creator(35), Colours::UI_explore_creator_quality_2);
}

// A played level takes the wheel's colour on the rings it met and a filled heart when liked; a level without a taps
// target keeps the dim rings whatever was met.
TEST_F(LevelEntry, WhatThePlayerDidColoursTheTile) {
    // The two flags are the taps ring and the time ring, in that order: "a" has met only its taps,
    // and "auto" has met both. The 1 near the end is the like that fills the heart of "a"; "auto"
    // has 0 there.
    SaveDataManager::save_levels(PlayedList::community, "a", true, false, 5, 3, 1, 0);
    SaveDataManager::save_levels(PlayedList::community, "auto", true, true, 5, 3, 0, 0);
    const auto played =
        BUTTONS::set_explore_button_colours_and_likes_image({.uploadId = "a", .upload_taps = 20}, 0, Page::EXPLORE_NEW);
    EXPECT_EQ(played.butt_colour, Colours::UI_explore);
    EXPECT_EQ(played.taps_colour, Colours::UI_explore);
    EXPECT_EQ(played.time_colour, Colours::default_button);
    EXPECT_TRUE(played.heart_filled);
    // Both rings of this level were met, yet a taps target of 0 gives them the automatic colour.
    const auto automatic = BUTTONS::set_explore_button_colours_and_likes_image({.uploadId = "auto", .upload_taps = 0},
                                                                               0, Page::EXPLORE_NEW);
    EXPECT_EQ(automatic.taps_colour, Colours::auto_button_colour);
    EXPECT_EQ(automatic.time_colour, Colours::auto_button_colour);
    EXPECT_FALSE(automatic.heart_filled);
    // The creator's name alone makes this tile the player's own. The record has no upload id and
    // no played entry.
    const auto mine =
        BUTTONS::set_explore_button_colours_and_likes_image({.creatorName = "Mira"}, 0, Page::EXPLORE_NEW);
    EXPECT_EQ(mine.butt_colour, Colours::UI_my_level_colour);

    // One creator's levels take that creator's profile colour; an index outside the table keeps the wheel's.
    MENUS::current_menu_sub = Page::EXPLORE_FOLLOW;
    // The creator's colour is expected with this pop-up open, so the test sets it by hand together
    // with the page.
    POP_UP_generic::current_popup = POP_UP_generic::POPUP_TYPE::EXPLORE_search_result_pop_up;
    // 3 is inside the colour table; -1 and 400 fall off its two ends and must not be used to read
    // it.
    for (const int index : {3, -1, 400}) {
        Explore_Manager::current_creator_colour_index = index;
        const Colour expected = index == 3 ? Colours::get_button_colour(3) : Colours::UI_explore;
        // Level "a" has been played, so its tile would have the wheel's colour anyway. A different
        // colour can come only from the creator's index.
        EXPECT_EQ(BUTTONS::set_explore_button_colours_and_likes_image({.uploadId = "a"}, 0, Page::EXPLORE_SEARCH_POP_UP)
                      .butt_colour,
                  expected)
            << index;
    }
    // Neither SetUp nor TearDown touches the pop-up or the page, so they are put back here before
    // the next part and the next test.
    POP_UP_generic::current_popup = POP_UP_generic::POPUP_TYPE::EMPTY;
    MENUS::current_menu_sub = Page::EMPTY;

    // On the competition wheel a level met on taps alone shows that ring and the tile in the competition's colour.
    Create_Main_Menu::menu_type = MenuType::competitions;
    // The same id now has an entry in both played lists. The competition entry is saved with 0
    // where the community entry had 1 for the like, and the heart is still expected to be filled.
    SaveDataManager::save_levels(PlayedList::competition, "a", true, false, 5, 3, 0, 0);
    const auto practice = BUTTONS::set_explore_button_colours_and_likes_image({.uploadId = "a", .upload_taps = 20}, 0,
                                                                              Page::FOCUS_SPEEDRUN_PRACTICE);
    EXPECT_EQ(practice.butt_colour, Colours::UI_olympus);
    EXPECT_EQ(practice.taps_colour, Colours::UI_olympus);
    EXPECT_EQ(practice.time_colour, Colours::default_button);
    EXPECT_TRUE(practice.heart_filled);
    // SetUp clears only the community's played lists, so the competition's are emptied here.
    SaveDataManager::olympus_levels_played.clear();
    SaveDataManager::olympus_levels_played_details.clear();
}

// Past the end of a list the page shows empty tiles, "+" tiles on the promoted page, and a list never loaded is an
// empty one.
TEST_F(LevelEntry, AShortListFillsThePageWithEmptyTiles) {
    // A records value of -1 stands for a list that was never loaded; 0 or more gives a loaded list
    // of that length.
    struct Case {
        Page page;
        LevelFamily family;
        int records;
        std::string_view filler;
        int fillers;
    };
    // Entries and fillers add up to the page's size: 4 + 5 = 9 tiles on the promoted page, and 5 +
    // 7 or 0 + 12 = 12 on the other two.
    for (const Case& page : {Case{Page::EXPLORE_PROMOTED, LevelFamily::PROMOTED, 4, "promote", 5},
                             Case{Page::EXPLORE_NEW, LevelFamily::NEW, 5, "empty button", 7},
                             Case{Page::EXPLORE_TOP_MED, LevelFamily::TOP_med, -1, "empty button", 12}}) {
        if (page.records >= 0) {
            Explore_Manager::levels(page.family) = std::vector<LevelRecord>(static_cast<std::size_t>(page.records));
        }
        // Each case gets a content node of its own, so that child 0 is the grid built for that
        // case.
        Node& content = game.scene.add_child();
        ASSERT_TRUE(BUTTONS::fill_explore_list(content, page.page));
        Node& grid = *content.child(0);
        int entries = 0;
        int fillers = 0;
        for (const Node* tile : grid.children()) {
            // A real entry is known by its play controller and a filler by its name, so a tile of
            // the wrong kind changes one of the two counts.
            entries += tile->get<Button_Controller_Play>() != nullptr ? 1 : 0;
            fillers += tile->name() == page.filler ? 1 : 0;
        }
        EXPECT_EQ(entries, std::max(page.records, 0)) << page.filler;
        EXPECT_EQ(fillers, page.fillers);
    }
    // The search page is not filled by this function, which says so by returning false.
    EXPECT_FALSE(BUTTONS::fill_explore_list(game.scene.add_child(), Page::EXPLORE_SEARCH));
}

// A community that has no level of a list yet is told so, where an empty grid would look like a list still coming.
TEST_F(LevelEntry, AnEmptyListSaysSoInPlaceOfTiles) {
    // The list has a value but no records. That differs from the list without a value in the test
    // above, which gives twelve empty tiles.
    Explore_Manager::levels(LevelFamily::NEW_PRO) = std::vector<LevelRecord>();
    Node& content = game.scene.add_child();
    ASSERT_TRUE(BUTTONS::fill_explore_list(content, Page::EXPLORE_NEW_PRO));
    ASSERT_EQ(content.children().size(), 1U);
    EXPECT_EQ(content.child(0)->name(), "no levels");
}

// The like sent on leaving a level shows in its entry's number and band, and is handed on with the record.
TEST_F(LevelEntry, APendingLikeCountsInTheEntry) {
    // 9 likes plus the pending one make 10, the first number of the second band, so both the text
    // and the colour show whether the like was added.
    Explore_Manager::levels(LevelFamily::NEW) =
        std::vector<LevelRecord>{{.levelName = "Skyward Spin", .uploadId = "a", .ratings = 9}};
    // The pending like belongs to one level, so its id has to match the record's upload id.
    Explore_Manager::temp_level_ID_for_likes = "a";
    Explore_Manager::temp_likes_for_menu = 1;
    Node& tile = BUTTONS::create_explore_level_button(game.scene, 0, Page::EXPLORE_NEW);
    EXPECT_EQ(text_child(tile, 3).text(), "1");
    EXPECT_EQ(text_child(tile, 4).text(), "Skyward Spin");
    EXPECT_EQ(text_child(tile, 6).text(), "10");
    EXPECT_EQ(text_child(tile, 6).colour, Colours::UI_explore_heart_2);
    EXPECT_EQ(tile.get<Button_Controller_Play>()->record().ratings, 10);
}

// Badges follow their text's width in the table's order; an absent or empty remote name is nobody's, so a creator
// without a name gets none.
TEST_F(LevelEntry, BadgesStandInTheirOrderAndNoNameMatchesNone) {
    RemoteVariables::GOD_OF_OLYMPUS = "Mira";
    RemoteVariables::WINNER[3] = "Mira";
    RemoteVariables::DISCORD_WINNER[1] = "Mira";
    // An empty winner's name sits beside the real ones and must not add a badge to either tile.
    RemoteVariables::DISCORD_WINNER_LEVEL[0] = "";
    Explore_Manager::levels(LevelFamily::NEW) = std::vector<LevelRecord>{
        {.levelName = "Skyward Spin", .creatorName = "Mira", .focus = 1, .tog = true, .verified = 1}, {}};
    Node& tile = BUTTONS::create_explore_level_button(game.scene, 0, Page::EXPLORE_NEW);
    // The offsets are measured from the width of the drawn text, so the expected positions follow
    // the font and hold no fixed widths.
    const float name_half = text_child(tile, 4).width() / 2;
    const float creator_half = text_child(tile, 5).width() / 2;
    std::vector<float> name_row;
    std::vector<float> creator_row;
    const Image* tick = nullptr;
    // The first seven children are the tile's fixed parts. Of the badges after them, those at a
    // height of -35 belong to the level's name and the rest to the creator's.
    for (int index = 7; index < tile.child_count(); ++index) {
        const Node& badge = *tile.child(index);
        (badge.position().y == -35 ? name_row : creator_row).push_back(badge.position().x);
        if (badge.position().x < 0) {
            tick = badge.get<Image>();
        }
    }
    // For a name 80 wide the half is 40, which puts two badges at 49 and 59 on the right and the
    // tick at -49 on the left.
    EXPECT_EQ(name_row, (std::vector{name_half + 9, name_half + 19, -(name_half + 9)}));
    // The holder, the winner and the Discord winner each give one badge, 12 apart, starting 10
    // past the end of the name.
    EXPECT_EQ(creator_row, (std::vector{creator_half + 10, creator_half + 22, creator_half + 34}));
    ASSERT_NE(tick, nullptr);
    EXPECT_EQ(tick->colour, Colours::UI_explore);
    EXPECT_EQ(text_child(tile, 5).colour, Colours::white);

    // The holder, the player and the record's creator are now all empty strings. Comparing them
    // directly would match, so seven children, meaning no badge, shows that empty names are ruled
    // out first.
    RemoteVariables::GOD_OF_OLYMPUS = "";
    RemoteVariables::WINNER = {};
    GameServiceManager::playerName.clear();
    Node& nameless = BUTTONS::create_explore_level_button(game.scene, 1, Page::EXPLORE_NEW);
    EXPECT_EQ(nameless.child_count(), 7);
    EXPECT_FALSE(BUTTONS::check_if_my_level(""));

    // Until the service names a holder, its placeholder names nobody, even a creator who chose it as a name.
    RemoteVariables::GOD_OF_OLYMPUS = std::string(SaveDataManager::no_title_holder);
    // The list is replaced, so index 0 is now the creator who has the placeholder as a name.
    Explore_Manager::levels(LevelFamily::NEW) =
        std::vector<LevelRecord>{{.creatorName = std::string(SaveDataManager::no_title_holder)}};
    Node& placeholder = BUTTONS::create_explore_level_button(game.scene, 0, Page::EXPLORE_NEW);
    EXPECT_EQ(placeholder.child_count(), 7);
    EXPECT_NE(text_child(placeholder, 5).colour, Colours::white);
}

// The player's own level on the new page marks that achievement at each build; another's does not.
TEST_F(LevelEntry, OwnLevelOnTheNewPageMarksItsAchievement) {
    Explore_Manager::levels(LevelFamily::NEW) =
        std::vector<LevelRecord>{{.creatorName = "Ada"}, {.creatorName = "Mira"}};
    SaveDataManager::STATS_level_on_new_page = 0;
    // The returned tile is not needed. Building it is what updates the achievement, so Ada's level
    // goes first and must leave the 0 in place.
    BUTTONS::create_explore_level_button(game.scene, 0, Page::EXPLORE_NEW);
    EXPECT_EQ(SaveDataManager::STATS_level_on_new_page, 0);
    BUTTONS::create_explore_level_button(game.scene, 1, Page::EXPLORE_NEW);
    EXPECT_EQ(SaveDataManager::STATS_level_on_new_page, 1);
}

} // namespace
} // namespace zuv
