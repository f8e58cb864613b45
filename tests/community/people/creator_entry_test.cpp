/*
 * Builds the tiles that stand for creators and competitions in a test scene and reads back their
 * child nodes. A tile takes its ring, texts and badges from static stores while it is being built,
 * so the stores are filled first. The follow slots are held in SaveDataManager and seen through
 * GameServiceManager, so the helpers change the first and then copy to the second. Building a
 * followed creator's tile can also write, as it may empty the slot it was asked to show.
 */
#include "community/lists/people_lists.h"
#include "community/people/creator_entry.h"
#include "community/people/progress_rings.h"
#include "effects/colours/colour_tables.h"
#include "effects/colours/colours.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "menu/button_creators.h"
#include "online/actions/following.h"
#include "state/remote/remote_variables.h"
#include "state/store/account.h"
#include "state/store/community.h"
#include "state/store/competition.h"
#include "state/store/competition_run.h"
#include "state/store/played_levels.h"
#include "support/test_engine.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace zuv {
namespace {

// The helpers count on a tile's order of children: the ring at 0, then the texts for rank, level
// count and name at 1 to 3, then the badges from 4 on.
class CreatorTile : public testing::Test {
protected:
    void SetUp() override {
        using namespace RemoteVariables;
        // The bands and the creators' quality as a first start has them.
        set_default_values();
        GameServiceManager::playerName = "Mira";
        // creator() adds to this list, so ids left by an earlier test could count as played and
        // fill a ring further.
        SaveDataManager::online_levels_played.clear();
        Explore_Manager::TOP_CREATOR_.reset();
        Explore_Manager::FOLLOWING_CREATOR_.reset();
        clear_slots();
    }
    void TearDown() override {
        GameServiceManager::playerName.clear();
        Explore_Manager::TOP_CREATOR_.reset();
        Explore_Manager::FOLLOWING_CREATOR_.reset();
        clear_slots();
    }

    static void clear_slots() {
        for (int slot = 0; slot < SaveDataManager::following_slots; ++slot) {
            SaveDataManager::set_following_creator_name(slot, "");
            SaveDataManager::set_following_creator_slot_state(slot, false);
        }
        // The service is asked through its own view of the slots, which this brings in line with
        // the store.
        GameServiceManager::copy_following_data();
    }
    static void follow(int slot, const std::string& name) {
        SaveDataManager::set_following_creator_name(slot, name);
        SaveDataManager::set_following_creator_slot_state(slot, true);
        GameServiceManager::copy_following_data();
    }
    // Gives the record ids such as Oren-0 and, as a side effect, marks the first `played` of them
    // as played in the store. creator("Oren", 3, 1) makes three ids and records Oren-0.
    static CreatorRecord creator(std::string name, int levels, int played) {
        CreatorRecord record{.player_name = std::move(name), .player_ID = "id", .player_number_levels = levels};
        for (int level = 0; level < levels; ++level) {
            record.player_level_IDs.push_back(fmt::format("{}-{}", record.player_name, level));
            if (level < played) {
                SaveDataManager::online_levels_played.push_back(record.player_level_IDs.back());
            }
        }
        return record;
    }
    // A tile without a ring still has this child, so tests ask whether its node is active, not
    // whether it exists.
    static Image& ring_of(Node& tile) { return *tile.child(0)->get<Image>(); }
    static Text& text_of(Node& tile, int index) { return *tile.child(index)->get<Text>(); }

    TestEngine game;
};

// Neither rounding nor cutting off alone would pass this table: 1 of 10 is 0.6 sixths and gives 1,
// while 49 of 50 is 5.88 and still gives 5. 99 of 100, at 5.94, gives 6. A total of 0 has to give
// 0 without dividing by it.
TEST_F(CreatorTile, TheRingShowsTheShareOfTheCreatorsLevelsPlayed) {
    struct Share {
        int played;
        int total;
        int sixths;
    };
    for (const Share& share :
         {Share{1, 3, 2}, Share{1, 10, 1}, Share{1, 2, 3}, Share{2, 3, 4}, Share{5, 6, 5}, Share{49, 50, 5},
          Share{99, 100, 6}, Share{1, 1000, 0}, Share{0, 5, 0}, Share{0, 0, 0}, Share{3, 3, 6}}) {
        EXPECT_EQ(BUTTONS::creator_ring_sixths(share.played, share.total), share.sixths)
            << share.played << " of " << share.total;
    }

    Explore_Manager::TOP_CREATOR_ = {creator("Oren", 3, 1), creator("Mira", 4, 0), creator("Lux", 0, 0)};
    (*Explore_Manager::TOP_CREATOR_)[0].colour = 3;
    (*Explore_Manager::TOP_CREATOR_)[2].colour = 99;
    // The second argument chooses the list, 1 for the top creators and 2 for the followed ones.
    // The last is the index in the list or, for the followed, the slot.
    Node& oren = BUTTONS::create_creator_button(game.scene, 1, 0, 0);
    ASSERT_TRUE(ring_of(oren).node().active());
    EXPECT_EQ(ring_of(oren).picture.texture, progress_rings::creator_circle(2).texture);
    EXPECT_EQ(ring_of(oren).picture.uv, progress_rings::creator_circle(2).uv);
    EXPECT_EQ(ring_of(oren).colour, Colours::get_button_colour(3));

    Node& mine = BUTTONS::create_creator_button(game.scene, 1, 0, 1);
    ASSERT_TRUE(ring_of(mine).node().active()) << "my own tile is ringed in full though I played none";
    EXPECT_EQ(ring_of(mine).picture.uv, progress_rings::creator_circle(6).uv);
    EXPECT_EQ(ring_of(mine).colour, Colours::UI_my_level_colour);

    Node& none = BUTTONS::create_creator_button(game.scene, 1, 0, 2);
    EXPECT_FALSE(ring_of(none).node().active()) << "a creator without level ids has no ring";
}

TEST_F(CreatorTile, TopCreatorsShowPlaceAndLevelsWithTheRankColouredByDifficulty) {
    // With the default bands a difficulty of 52 colours the rank UI_explore_difficulty_4, and 5
    // leaves it white.
    Explore_Manager::TOP_CREATOR_ = {creator("Oren", 4, 0), creator("Lux", 2, 0)};
    (*Explore_Manager::TOP_CREATOR_)[0].creator_difficulty = 52;
    (*Explore_Manager::TOP_CREATOR_)[1].creator_difficulty = 5;
    Node& first = BUTTONS::create_creator_button(game.scene, 1, 0, 0);
    EXPECT_EQ(text_of(first, 1).text(), "1");
    EXPECT_EQ(text_of(first, 1).style.colour, Colours::UI_explore_difficulty_4);
    EXPECT_EQ(text_of(first, 2).text(), "4");
    EXPECT_EQ(text_of(first, 3).text(), "Oren");
    EXPECT_NE(first.get<button_creators>(), nullptr);
    EXPECT_EQ(text_of(BUTTONS::create_creator_button(game.scene, 1, 0, 1), 1).style.colour, Colours::white);

    // Index 2 is past the two creators. A node still comes back, but as a placeholder without
    // button_creators.
    Node& past_end = BUTTONS::create_creator_button(game.scene, 1, 0, 2);
    EXPECT_EQ(past_end.get<button_creators>(), nullptr);
    EXPECT_EQ(past_end.name(), "empty button");
}

// Oren holds the title and is a winner, so he gets two badges and a white name; Lux is on one list
// and gets one. The empty entry in WINNER must not match the creator whose name is empty.
TEST_F(CreatorTile, TheTitleHolderAndWinnersCarryTheirBadgesAndNobodyIsNamedByAnEmptyName) {
    RemoteVariables::GOD_OF_OLYMPUS = "Oren";
    RemoteVariables::WINNER = {"", "Oren"};
    RemoteVariables::DISCORD_WINNER = {"Lux"};
    Explore_Manager::TOP_CREATOR_ = {creator("Oren", 1, 0), creator("Lux", 1, 0), creator("", 1, 0)};
    struct Badges {
        int index;
        int count;
        Colour name_colour;
    };
    for (const Badges& expected :
         {Badges{0, 2, Colours::white}, Badges{1, 1, Colours::UI_explore}, Badges{2, 0, Colours::UI_explore}}) {
        Node& tile = BUTTONS::create_creator_button(game.scene, 1, 0, expected.index);
        EXPECT_EQ(std::ssize(tile.children()) - 4, expected.count) << expected.index;
        EXPECT_EQ(text_of(tile, 3).style.colour, expected.name_colour) << expected.index;
    }
    // Oren's tile was built first, so it is the scene's first child.
    Node& holder = *game.scene.children().front();
    // The name is centred on its position and scaled by 1.1, so it ends half the scaled width to
    // the right. The first badge is 10 past that end, the second 14 further on.
    const float name_end = text_of(holder, 3).node().position().x + text_of(holder, 3).width() * 1.1F / 2;
    EXPECT_FLOAT_EQ(holder.child(4)->position().x, name_end + 10);
    EXPECT_FLOAT_EQ(holder.child(5)->position().x, name_end + 24);

    // A long name keeps itself and its badges within its own box, give or take a badge's edge, and so clear of the
    // next column's name, whose box starts 135 - 60.5 along.
    const std::string long_name = "WWWWWWWWWWWW";
    RemoteVariables::GOD_OF_OLYMPUS = long_name;
    RemoteVariables::DISCORD_WINNER = {long_name};
    Explore_Manager::TOP_CREATOR_ = {creator(long_name, 1, 0)};
    Node& tile = BUTTONS::create_creator_button(game.scene, 1, 0, 0);
    const Text& name = text_of(tile, 3);
    const float box_half = name.rect().size().x * 1.1F / 2;
    for (const Node* badge : {tile.child(4), tile.child(5)}) {
        // Half the scaled box is 60.5, and 2 more for the edge makes 62.5. The next column's box
        // starts at 74.5, which leaves 12 between them.
        EXPECT_LE(badge->position().x + badge->get<Image>()->rect().size().x / 2, 110 * 1.1F / 2 + 2);
        EXPECT_GE(badge->position().x, name.node().position().x + box_half) << "a badge over the name";
    }
    EXPECT_GE(name.node().position().x - box_half, -110 * 1.1F / 2);
    // TearDown does not touch these statics, so the test empties them itself.
    RemoteVariables::GOD_OF_OLYMPUS.reset();
    RemoteVariables::WINNER = {};
    RemoteVariables::DISCORD_WINNER = {};
}

// 99 plays put "--" in place of rank 17, while 100 show rank 23. Too few plays hide the rank but
// do not cost the creator the slot.
TEST_F(CreatorTile, AFollowedCreatorShowsTheRankOnlyWithAHundredPlays) {
    Explore_Manager::FOLLOWING_CREATOR_ = {creator("Oren", 2, 0), creator("Lux", 2, 0)};
    auto& list = *Explore_Manager::FOLLOWING_CREATOR_;
    list[0].creator_ranking = 17;
    list[0].creator_total_level_plays = 99;
    list[1].creator_ranking = 23;
    list[1].creator_total_level_plays = 100;
    follow(0, "Oren");
    follow(1, "Lux");
    EXPECT_EQ(text_of(BUTTONS::create_creator_button(game.scene, 2, 0, 0), 1).text(), "--");
    EXPECT_EQ(text_of(BUTTONS::create_creator_button(game.scene, 2, 0, 1), 1).text(), "23");
    EXPECT_TRUE(SaveDataManager::check_following_creator_slot_active(0));
    EXPECT_TRUE(SaveDataManager::check_following_creator_slot_active(1));
}

// Building the tile decides whether the slot stays. While there is no list the slot is kept; once
// there is one, a creator missing from it, like Gone, or listed without levels, like Lux, loses
// the slot.
TEST_F(CreatorTile, AFollowedCreatorWhoIsGoneOrHasNoLevelsLosesTheSlot) {
    follow(0, "Oren");
    follow(1, "Gone");
    follow(2, "Lux");
    Node& before = BUTTONS::create_creator_button(game.scene, 2, 0, 0);
    EXPECT_EQ(before.name(), "empty button");
    EXPECT_TRUE(SaveDataManager::check_following_creator_slot_active(0))
        << "before the followed list has come nobody can be said to have gone";

    Explore_Manager::FOLLOWING_CREATOR_ = {creator("Oren", 2, 0), creator("Lux", 0, 0)};
    EXPECT_EQ(BUTTONS::create_creator_button(game.scene, 2, 0, 0).name(), "creator 1");
    for (const int slot : {1, 2}) {
        EXPECT_EQ(BUTTONS::create_creator_button(game.scene, 2, 0, slot).name(), "empty button") << slot;
        EXPECT_FALSE(SaveDataManager::check_following_creator_slot_active(slot)) << slot;
        EXPECT_EQ(SaveDataManager::get_following_creator_name(slot), "") << slot;
        // The service's view has to be emptied along with the store, or the creator would still
        // count as followed.
        EXPECT_EQ(GameServiceManager::get_following_name(slot), "") << slot;
    }
    EXPECT_TRUE(SaveDataManager::check_following_creator_slot_active(0));
    // A freed slot follows nobody, so the player can follow the creator again, here or elsewhere.
    EXPECT_FALSE(GameServiceManager::check_following("Lux"));
    EXPECT_FALSE(GameServiceManager::check_following("Gone"));
    EXPECT_TRUE(GameServiceManager::check_following("Oren"));
}

// Tile 2 takes its ring from the furthest endurance level and tile 1 from the best speedrun time.
// At zero the ring is inactive in both.
TEST_F(CreatorTile, TheCompetitionTileIsRingedWithTheRunsProgress) {
    struct Endurance {
        int furthest;
        bool ringed;
    };
    for (const Endurance& run : {Endurance{0, false}, Endurance{4, true}, Endurance{9, true}}) {
        SaveDataManager::ENDURANCE_FURTHEST_LEVEL = run.furthest;
        Node& tile = BUTTONS::create_focus_button(game.scene, 2);
        ASSERT_EQ(ring_of(tile).node().active(), run.ringed) << run.furthest;
        if (run.ringed) {
            EXPECT_EQ(ring_of(tile).picture.uv, progress_rings::endurance_seg(run.furthest).uv);
            EXPECT_EQ(ring_of(tile).colour, Colours::UI_olympus);
        }
    }
    // The fixture's own clearing leaves out the two competition values, so each goes back to 0
    // after its loop.
    SaveDataManager::ENDURANCE_FURTHEST_LEVEL = 0;
    for (const float best : {0.0F, 71.5F}) {
        SaveDataManager::SPEEDRUN_BEST_TOTAL_TIME = best;
        EXPECT_EQ(ring_of(BUTTONS::create_focus_button(game.scene, 1)).node().active(), best != 0) << best;
    }
    SaveDataManager::SPEEDRUN_BEST_TOTAL_TIME = 0;
}

} // namespace
} // namespace zuv
