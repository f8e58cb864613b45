#include "community/details/level_details.h"
#include "community/lists/level_lists.h"
#include "core/status/current_popup.h"
#include "core/status/open_menu.h"
#include "core/status/play_modes.h"
#include "effects/colours/colours.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "online/parsers/parsers.h"
#include "online/sections/section_data.h"
#include "state/remote/remote_variables.h"
#include "state/start_up.h"
#include "state/store/account.h"
#include "state/store/current_online_level.h"
#include "state/store/played_levels.h"
#include "support/pop_up_stage.h"
#include "support/test_engine.h"
#include "ui/popups/panel_animator.h"
#include "ui/texts/text_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace zuv {
namespace {

using namespace SaveDataManager;
using POP_UP_generic::POPUP_TYPE;

TEST(LevelDetailsFigures, TimesAndQualityRoundAsShown) {
    struct TimeCase {
        float seconds;
        const char* shown;
    };
    for (const TimeCase& time : {TimeCase{75.456F, "01:15:46"}, TimeCase{0, "00:00:00"}, TimeCase{12.5F, "00:12:50"},
                                 TimeCase{3599.99F, "59:59:99"},
                                 // Just short of a minute rounds up to it, rather than to 100 hundredths.
                                 TimeCase{59.999F, "01:00:00"},
                                 // A mangled answer's time stops at a billion hundredths rather than overflowing.
                                 TimeCase{1e12F, "166666:40:00"}}) {
        EXPECT_EQ(level_details::format_time(time.seconds), time.shown) << time.seconds;
    }
    struct QualityCase {
        int likes, completions, quality;
    };
    for (const QualityCase& row :
         {QualityCase{3, 0, 0}, QualityCase{0, 4, 0}, QualityCase{1, 2, 50}, QualityCase{1, 8, 12},
          QualityCase{3, 8, 38}, QualityCase{5, 4, 125}, QualityCase{2000000000, 1, 1000000000}}) {
        EXPECT_EQ(level_details::quality(row.likes, row.completions), row.quality)
            << row.likes << " of " << row.completions << ", halves to even";
    }
}

/// A text on screen and its colour.
struct Shown {
    std::string text;
    Colour colour;
};

class LevelPlayers : public testing::Test, public TestEngine {
protected:
    LevelPlayers() {
        SaveDataManager::start_up();
        Text_Data::SET_UP_ALL_TEXT(1);
        fresh_pop_up_stack();
        GameServiceManager::playerName = "Mira";
        RemoteVariables::CREATOR_HIGH_QUALITY_THRESHOLD = 40;
        Explore_Manager::temp_likes_for_menu = 0;
        online_levels_played.clear();
        online_levels_played_details.clear();
        CURRENT_ONLINE_LEVEL_UPLOAD_ID = "level-1";
        CURRENT_ONLINE_LEVEL_NAME = "Spiral";
        CURRENT_ONLINE_LEVEL_PLAYER_NAME = "Maker";
        CURRENT_ONLINE_CREATOR_QUALITY = 0;
        CURRENT_ONLINE_LEVEL_RATING = 2;
        CURRENT_ONLINE_LEVEL_TIMES_COMPLETED = 3;
        CURRENT_ONLINE_LEVEL_PERFECT_TAPS = 20;
        CURRENT_ONLINE_LEVEL_PERFECT_TIME = 12.5F;
        CURRENT_ONLINE_LEVEL_OLYMPUS_STATE = 0;
        ONLINE_LEVEL_VERIFIED_VERSION = 105;
        REACTION_MODE = 0;
        // Ana and Bo share the best taps, below the target; Bo has the best time, above it; Bo liked it.
        CURRENT_PLAYERS_COMPLETED = {"Ana", "Bo", "Mira", "?"};
        CURRENT_PLAYERS_LIKED = {"Bo", "?"};
        CURRENT_PLAYERS_TAPS = {18, 18, 25, 30};
        CURRENT_PLAYERS_TIME = {1400, 1300, 1500, 1600};
        CURRENT_PLAYERS_REACTIONS = {0, 21, 0, 2};
    }
    ~LevelPlayers() override {
        clear_pop_ups();
        GameServiceManager::playerName.clear();
        Explore_Manager::temp_likes_for_menu = 0;
        Create_Main_Menu::play_button_active = true;
    }

    void settle() { frames(opening_frames + 3); }

    static Node& panel() {
        Scroll_pop_ups* panel = POP_UP_generic::entry_at(0).panel.get();
        if (panel == nullptr) {
            throw std::runtime_error("no pop-up is open");
        }
        return panel->node();
    }

    static void collect(const Node& node, std::string_view name, std::vector<const Node*>& found) {
        for (int index = 0; index < node.child_count(); ++index) {
            const Node& child = *node.child(index);
            if (child.name() == name) {
                found.push_back(&child);
            }
            collect(child, name, found);
        }
    }
    static void texts_under(const Node& node, std::vector<Shown>& texts) {
        if (const Text* text = node.get<Text>()) {
            texts.push_back({text->text(), text->colour});
        }
        for (int index = 0; index < node.child_count(); ++index) {
            texts_under(*node.child(index), texts);
        }
    }
    /// The texts of each row of players, in the list's order.
    static std::vector<std::vector<Shown>> rows() {
        std::vector<const Node*> found;
        collect(panel(), "player_details", found);
        std::vector<std::vector<Shown>> texts(found.size());
        for (std::size_t row = 0; row < found.size(); ++row) {
            texts_under(*found[row], texts[row]);
        }
        return texts;
    }
    static std::optional<Colour> colour_of(const std::vector<Shown>& row, std::string_view text) {
        const auto found = std::ranges::find(row, text, &Shown::text);
        return found == row.end() ? std::nullopt : std::optional(found->colour);
    }
    static bool on_panel(std::string_view text) {
        std::vector<Shown> texts;
        texts_under(panel(), texts);
        return std::ranges::find(texts, text, &Shown::text) != texts.end();
    }
    static const Image* heart() {
        std::vector<const Node*> found;
        collect(panel(), "heart", found);
        return found.empty() ? nullptr : found.front()->get<Image>();
    }
};

TEST_F(LevelPlayers, MyLevelsDetailsMarkTheBestsTheLikersAndTheTargets) {
    POP_UP_generic::my_level_details();
    settle();
    EXPECT_EQ(POP_UP_generic::popup_at(0), POPUP_TYPE::MY_LEVELS);
    const auto shown = rows();
    ASSERT_EQ(shown.size(), 4U);
    const Colour better = Colours::UI_explore_better_than_perfect;
    // Both best taps are marked, and below the target they colour the name even though Ana's time is not the best.
    EXPECT_EQ(colour_of(shown[0], "18"), better);
    EXPECT_EQ(colour_of(shown[0], "1. Ana"), better);
    EXPECT_EQ(colour_of(shown[0], "00:14:00"), Colours::default_button);
    // The best time is white, being above the target; the liker's heart-eyes override the taps' colour.
    EXPECT_EQ(colour_of(shown[1], "00:13:00"), Colours::white);
    EXPECT_EQ(colour_of(shown[1], "😍 Bo"), Colours::UI_explore);
    EXPECT_EQ(colour_of(shown[2], "3. Mira"), Colours::white);
    // A nameless player is never a liker, and is greyed.
    EXPECT_EQ(colour_of(shown[3], "4. ?"), Colours::default_button);
    // Bo's reaction is outside the emojis: none shows. The nameless player's shows.
    EXPECT_EQ(shown[1].size(), 3U);
    EXPECT_TRUE(colour_of(shown[3], "😂"));
    EXPECT_TRUE(on_panel("ver. 1.05"));
    EXPECT_TRUE(on_panel(std::string(Text_Data::EXPLORE_quality) + " 67%"));
    EXPECT_TRUE(on_panel("00:12:50"));
}

TEST_F(LevelPlayers, ALevelNobodyCompletedShowsAnEmptyListAndNoQuality) {
    // As the service sends no players: one empty name, with nothing beside it.
    CURRENT_PLAYERS_COMPLETED = {""};
    CURRENT_PLAYERS_LIKED = {""};
    CURRENT_PLAYERS_TAPS = {0};
    CURRENT_PLAYERS_TIME = {0};
    CURRENT_PLAYERS_REACTIONS = {0};
    CURRENT_ONLINE_LEVEL_TIMES_COMPLETED = 0;
    ONLINE_LEVEL_VERIFIED_VERSION = 0;
    POP_UP_generic::my_level_details();
    settle();
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(on_panel(std::string(Text_Data::EXPLORE_quality) + " 0%"));
    EXPECT_FALSE(on_panel("ver. 0.00"));
}

// A level chosen for the competition stays, with a notice; otherwise the delete question is asked, and not while the
// pop-up is closing.
TEST_F(LevelPlayers, DeletingAsksFirstAndKeepsACompetitionLevel) {
    CURRENT_ONLINE_LEVEL_OLYMPUS_STATE = 1;
    POP_UP_generic::my_level_details();
    settle();
    ASSERT_TRUE(press("delete"));
    settle();
    EXPECT_EQ(POP_UP_generic::popup_at(0), POPUP_TYPE::NOTIFICATION);
    const auto texts = texts_on_screen();
    EXPECT_NE(std::ranges::find(texts, std::string(Text_Data::FOCUS_level_selected_for_olympus)), texts.end());
    clear_pop_ups();

    CURRENT_ONLINE_LEVEL_OLYMPUS_STATE = 0;
    POP_UP_generic::my_level_details();
    settle();
    POP_UP_generic::close_pop_up();
    static_cast<void>(press("delete"));
    settle();
    EXPECT_NE(POP_UP_generic::popup_at(0), POPUP_TYPE::QUESTION);
    clear_pop_ups();

    POP_UP_generic::my_level_details();
    settle();
    ASSERT_TRUE(press("delete"));
    settle();
    EXPECT_EQ(POP_UP_generic::popup_at(0), POPUP_TYPE::QUESTION);
    EXPECT_EQ(POP_UP_generic::popup_at(1), POPUP_TYPE::MY_LEVELS);
}

TEST_F(LevelPlayers, TheLeaderboardPutsMyHeartOnMyRow) {
    CURRENT_PLAYERS_TAPS = {18, 18};
    CURRENT_ONLINE_CREATOR_QUALITY = 40;
    POP_UP_generic::level_leaderboard(1, CURRENT_ONLINE_LEVEL_UPLOAD_ID);
    settle();
    EXPECT_EQ(POP_UP_generic::popup_at(0), POPUP_TYPE::LEVEL_LEADERBOARD);
    const auto shown = rows();
    ASSERT_EQ(shown.size(), 4U);
    // My name stands alone, in my heart's colour; a liker is not marked here.
    EXPECT_EQ(colour_of(shown[2], "Mira"), Colours::white);
    EXPECT_TRUE(colour_of(shown[1], "2. Bo"));
    // Mira has no taps in the list: her row shows none.
    EXPECT_FALSE(colour_of(shown[2], "25"));
    EXPECT_TRUE(colour_of(shown[2], "00:15:00"));
    // The creator takes the high-quality colour at the threshold itself.
    std::vector<Shown> texts;
    texts_under(panel(), texts);
    EXPECT_EQ(colour_of(texts, "Maker"), Colours::UI_explore_creator_quality_1);
    ASSERT_TRUE(heart());
    EXPECT_EQ(heart()->colour, Colours::white);
    // Only my row's reaction is a button, and it opens the reactions over the leaderboard.
    ASSERT_TRUE(press("reaction"));
    settle();
    EXPECT_EQ(POP_UP_generic::popup_at(0), POPUP_TYPE::REACTIONS);
    EXPECT_EQ(POP_UP_generic::popup_at(1), POPUP_TYPE::LEVEL_LEADERBOARD);
}

// The heart starts from my like and the pending change, and each press moves the pending like one step, for a level
// I have played; for one I have not, only the heart changes.
// The service may send fewer taps or times than names. A player without one shows none, rather than the 0 the
// parsed lists are padded with, which would also have been the best.
TEST_F(LevelPlayers, APlayerSentNoTapsOrTimeShowsNone) {
    MENUS::current_menu_sub = MENUS::CURRENT_SUB::EXPLORE_MY_LEVELS;
    GameServiceManager::onlineLevelData[static_cast<int>(protocol::ONLINE_LEVEL_MODE::SEARCH_ALL)] =
        std::vector<ScriptData>{ScriptData::parse(R"({"completed_by":{"player_names":["Ana","Bo","Cy"]},
            "taps_completed":{"taps":[18,25]},"time_completed":{"time":[1400]}})")};
    ASSERT_TRUE(GameServiceManager::GetDataFromDataSet(Explore_Manager::LevelFamily::SCORES));
    MENUS::current_menu_sub = MENUS::CURRENT_SUB::EMPTY;
    level_details::store_players_lists(Explore_Manager::levels(Explore_Manager::LevelFamily::SCORES)->front());
    GameServiceManager::onlineLevelData = {};
    Explore_Manager::level_lists = {};
    POP_UP_generic::level_leaderboard(1, CURRENT_ONLINE_LEVEL_UPLOAD_ID);
    settle();
    const auto shown = rows();
    ASSERT_EQ(shown.size(), 3U);
    EXPECT_EQ(colour_of(shown[0], "18"), Colours::UI_explore_better_than_perfect);
    EXPECT_EQ(colour_of(shown[0], "00:14:00"), Colours::white);
    EXPECT_EQ(colour_of(shown[1], "25"), Colours::default_button);
    EXPECT_FALSE(colour_of(shown[1], "00:00:00"));
    EXPECT_EQ(colour_of(shown[2], "3. Cy"), Colours::white);
    EXPECT_FALSE(colour_of(shown[2], "0"));
    EXPECT_FALSE(colour_of(shown[2], "00:00:00"));
}

TEST_F(LevelPlayers, MyHeartLikesAndTakesBackOneStepAtATime) {
    online_levels_played.push_back(CURRENT_ONLINE_LEVEL_UPLOAD_ID);
    online_levels_played_details.emplace_back();
    CURRENT_PLAYERS_LIKED = {"Mira"};
    Explore_Manager::temp_likes_for_menu = -1;
    POP_UP_generic::level_leaderboard(1, CURRENT_ONLINE_LEVEL_UPLOAD_ID);
    settle();
    ASSERT_TRUE(heart());
    EXPECT_EQ(heart()->colour, Colours::white) << "a like taken back shows the wire heart";
    ASSERT_TRUE(press("heart"));
    frames(1);
    EXPECT_EQ(Explore_Manager::temp_likes_for_menu, 0);
    EXPECT_EQ(heart()->colour, Colours::UI_explore);
    EXPECT_EQ(colour_of(rows()[2], "Mira"), Colours::UI_explore);
    ASSERT_TRUE(press("heart"));
    frames(1);
    EXPECT_EQ(Explore_Manager::temp_likes_for_menu, -1);
    EXPECT_EQ(heart()->colour, Colours::white);
    clear_pop_ups();

    online_levels_played.clear();
    online_levels_played_details.clear();
    Explore_Manager::temp_likes_for_menu = 0;
    CURRENT_PLAYERS_LIKED.clear();
    POP_UP_generic::level_leaderboard(1, CURRENT_ONLINE_LEVEL_UPLOAD_ID);
    settle();
    ASSERT_TRUE(press("heart"));
    frames(1);
    EXPECT_EQ(Explore_Manager::temp_likes_for_menu, 0);
    EXPECT_EQ(heart()->colour, Colours::UI_explore);
}

TEST_F(LevelPlayers, ALongLeaderboardOpensAtItsEnd) {
    CURRENT_PLAYERS_COMPLETED.assign(40, "Someone");
    CURRENT_PLAYERS_TAPS.assign(40, 30);
    CURRENT_PLAYERS_TIME.assign(40, 2000);
    POP_UP_generic::level_leaderboard(1, CURRENT_ONLINE_LEVEL_UPLOAD_ID);
    settle();
    std::vector<const Node*> found;
    collect(panel(), "player_details", found);
    ASSERT_EQ(found.size(), 40U);
    const ScrollView* list = found.front()->get_above<ScrollView>();
    ASSERT_TRUE(list);
    EXPECT_FLOAT_EQ(list->position(), 0);
}

} // namespace
} // namespace zuv
