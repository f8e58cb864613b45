/*
 * Builds the people pages under a new page node and checks the widgets that come out. Records go
 * into Explore_Manager's lists, figures and follow slots into SaveDataManager, and a
 * Create_Buttons function then lays the page out from them. The tests walk the node tree and tell
 * texts apart by content or alignment, and buttons by node name. These stores are static, so the
 * fixture clears them around each test.
 */
#include "community/lists/people_lists.h"
#include "community/people/people_pages.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "online/actions/following.h"
#include "state/remote/remote_variables.h"
#include "state/store/community.h"
#include "state/store/statistics.h"
#include "support/test_engine.h"
#include "ui/texts/text_data.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace zuv {
namespace {

class PeoplePages : public testing::Test {
protected:
    void SetUp() override {
        // Expected words are read from Text_Data, so its tables have to be filled before a page is
        // built.
        Text_Data::SET_UP_ALL_TEXT(1);
        reset();
    }
    void TearDown() override { reset(); }

    static void reset() {
        Explore_Manager::MY_.reset();
        Explore_Manager::TOP_PLAYER_.reset();
        Explore_Manager::FOLLOWING_CREATOR_.reset();
        SaveDataManager::STATS_total_level_plays = 0;
        SaveDataManager::EXPLORE_creator_quality = 0;
        for (int slot = 0; slot < SaveDataManager::following_slots; ++slot) {
            SaveDataManager::set_following_creator_name(slot, "");
            SaveDataManager::set_following_creator_slot_state(slot, false);
        }
        GameServiceManager::copy_following_data();
    }

    // Goes depth first through what lies beneath the node, leaving out the node's own text. Tests
    // index into the result, so they depend on it following the order of the children.
    static std::vector<Text*> texts_under(Node& node) {
        std::vector<Text*> found;
        for (Node* child : node.children()) {
            if (auto* text = child->get<Text>()) {
                found.push_back(text);
            }
            const auto below = texts_under(*child);
            found.insert(found.end(), below.begin(), below.end());
        }
        return found;
    }
    // The whole text has to match, so "80" is not found in "180".
    static bool shows(Node& node, std::string_view wanted) {
        const auto texts = texts_under(node);
        return std::ranges::any_of(texts, [wanted](Text* text) { return text->text() == wanted; });
    }
    /// The page built afresh for the player's record.
    Node& my_levels(const MyPlayerRecord& me) {
        // Replaces the earlier record, but the new page joins those already in the scene, so
        // callers search the returned page.
        Explore_Manager::MY_ = std::vector{me};
        Node& page = game.scene.add_child("page");
        Create_Buttons::make_player_level_info(page);
        return page;
    }

    TestEngine game;
};

TEST_F(PeoplePages, TheQualityWordRoundsHalvesToEvenAndStopsAtTheLast) {
    for (const auto& [quality, word] :
         {std::pair{50, 8}, std::pair{53, 9}, std::pair{100, 9}, std::pair{2, 0}, std::pair{3, 1}, std::pair{-5, 0}}) {
        EXPECT_EQ(Create_Buttons::quality_word_index(quality), word) << quality;
    }
}

// With 49 plays a creator rank of 150 gives way to the not-enough text, yet 80 is shown; 9999999
// becomes "--" even with 50 plays. The player rank does not wait for 50 plays: 10000 is still
// shown and 10001 becomes "--".
TEST_F(PeoplePages, RanksNeedEnoughPlaysAndStandForNoneBeyondTheirLimits) {
    struct Case {
        int plays;
        int creator_rank;
        int player_rank;
        std::string_view creator_shown;
        std::string_view player_shown;
    };
    const std::string& not_enough = Text_Data::EXPLORE_level_quality_not_enough;
    for (const Case& sample : {Case{49, 150, 10000, not_enough, "10000"}, Case{49, 80, 10001, "80", "--"},
                               Case{50, 9999999, 3, "--", "3"}}) {
        SaveDataManager::STATS_total_level_plays = sample.plays;
        SaveDataManager::EXPLORE_creator_quality = 50;
        Node& page = my_levels({.creator_ranking = sample.creator_rank, .player_ranking = sample.player_rank});
        EXPECT_TRUE(shows(page, sample.creator_shown)) << sample.creator_rank;
        EXPECT_TRUE(shows(page, sample.player_shown)) << sample.player_rank;
        const std::string quality_label = fmt::format("{} (50%)", Text_Data::EXPLORE_level_quality);
        // The quality is 50 in each case, which is word 8, so the plays alone decide whether label
        // and word appear.
        EXPECT_EQ(shows(page, quality_label), sample.plays >= 50) << sample.plays;
        EXPECT_EQ(shows(page, Text_Data::EXPLORE_level_quality_word_[8]), sample.plays >= 50) << sample.plays;
        page.destroy();
    }
}

TEST_F(PeoplePages, OnlyACreatorWithLevelsGetsTheirLevelsAndFollowers) {
    // Lists the buttons directly under the page's first child, in child order, so the comparisons
    // below fix their order too.
    const auto buttons = [](Node& page) {
        std::vector<std::string> names;
        for (const Node* child : page.child(0)->children()) {
            if (child->get<Button>()) {
                names.push_back(child->name());
            }
        }
        return names;
    };
    EXPECT_EQ(buttons(my_levels({})), std::vector<std::string>{"create"});
    Node& creator = my_levels({.creator_number_levels = 2});
    EXPECT_EQ(buttons(creator), (std::vector<std::string>{"my levels", "followers"}));
    EXPECT_TRUE(shows(creator, fmt::format("{} 0", Text_Data::EXPLORE_followers)));
}

TEST_F(PeoplePages, TheBestPlayerStandsInTheBottomRowInLargerType) {
    Explore_Manager::TOP_PLAYER_ = {{.player_name = "Oren"}, {.player_name = "Lux"}, {.player_name = "Mira"}};
    Node& page = game.scene.add_child("page");
    Create_Buttons::make_top_players_info(page);
    Rect& table = *page.get_below<ScrollView>()->content();
    EXPECT_EQ(table.size().y, 110);
    std::vector<Text*> names;
    for (Text* text : texts_under(table.node())) {
        if (text->style.align == Align::left) {
            names.push_back(text);
        }
    }
    ASSERT_EQ(names.size(), 3U);
    const float middle = table.box().centre().y;
    // y grows upwards, so the first player, 25 below the middle, has the lowest row and each later
    // one stands 20 higher.
    const float rows[] = {-25, -5, 15};
    for (std::size_t row = 0; row < names.size(); ++row) {
        EXPECT_EQ(names[row]->node().position().y - middle, rows[row]) << row;
    }
    EXPECT_EQ(names[0]->text(), "1. Oren");
    EXPECT_GT(names[0]->style.size, names[1]->style.size);
    EXPECT_EQ(page.get_below<ScrollView>()->position(), 0);
}

TEST_F(PeoplePages, ALongNameLeavesRoomForItsBadgesBeforeTheFirstCount) {
    const std::string name = "WWWWWWWWWWWW";
    RemoteVariables::GOD_OF_OLYMPUS = name;
    RemoteVariables::DISCORD_WINNER = {name};
    Explore_Manager::TOP_PLAYER_ = {{.player_name = "Oren"}, {.player_name = name}};
    Node& page = game.scene.add_child("page");
    Create_Buttons::make_top_players_info(page);
    Rect& table = *page.get_below<ScrollView>()->content();
    // The badges are already nodes in the page, so the names can go before a failed assertion
    // could end the test early.
    RemoteVariables::GOD_OF_OLYMPUS.reset();
    RemoteVariables::DISCORD_WINNER = {};

    // Ends up as the left edge of the leftmost count box in either row; the largest float lets the
    // first one found replace it.
    float counts_start = std::numeric_limits<float>::max();
    std::vector<Text*> names;
    for (Text* text : texts_under(table.node())) {
        if (text->style.align == Align::right) {
            counts_start = std::min(counts_start, text->node().position().x - text->rect().size().x / 2);
        } else {
            names.push_back(text);
        }
    }
    ASSERT_EQ(names.size(), 2U);
    Text& long_name = *names[1];
    // The text starts at the left edge of its box and need not fill it, so its end is that edge
    // plus the text's own width.
    float name_end = long_name.node().position().x - long_name.rect().size().x / 2 + long_name.width();
    int badges = 0;
    for (Node* child : table.node().children()) {
        // An image at exactly the name's height is taken as a badge of that row.
        if (Image* badge = child->get<Image>(); badge && child->position().y == long_name.node().position().y) {
            const float half = badge->rect().size().x / 2;
            EXPECT_GE(child->position().x - half, name_end - 1) << "a badge over the name";
            EXPECT_LE(child->position().x + half, counts_start) << "a badge over the first count";
            // The next badge is measured from this one's right edge, so the two may overlap by at
            // most 1. This needs the badges to be children in order from left to right.
            name_end = child->position().x + half;
            ++badges;
        }
    }
    // Without this count the loop would also pass if it found no badge at all.
    EXPECT_EQ(badges, 2);
}

TEST_F(PeoplePages, FollowSlotsInUseShowTheirCreatorsAndTheRestAPlus) {
    Explore_Manager::FOLLOWING_CREATOR_ = {{.player_name = "Oren", .player_number_levels = 3},
                                           {.player_name = "Lux", .player_number_levels = 1}};
    // Slot 5 lies beyond the list's two entries, so the page has to find Lux by name and not by
    // using the slot as an index.
    for (const auto& [slot, name] : {std::pair{0, "Oren"}, std::pair{5, "Lux"}}) {
        SaveDataManager::set_following_creator_name(slot, name);
        SaveDataManager::set_following_creator_slot_state(slot, true);
    }
    GameServiceManager::copy_following_data();
    Node& page = game.scene.add_child("page");
    Create_Buttons::make_creator_buttons(page, 2);
    Rect& grid = *page.get_below<ScrollView>()->content();
    EXPECT_EQ(grid.size().y, 1925);
    const auto places = grid.node().children();
    ASSERT_EQ(places.size(), 30U);
    for (std::size_t place = 0; place < places.size(); ++place) {
        // Names count from 1: slots 0 and 5 become "creator 1" and "creator 6", and the unused
        // slot 1 is "follow slot 2".
        const bool creator = place == 0 || place == 5;
        EXPECT_EQ(places[place]->name(), fmt::format("{} {}", creator ? "creator" : "follow slot", place + 1)) << place;
    }
}

} // namespace
} // namespace zuv
