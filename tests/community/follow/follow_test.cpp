#include "community/downloads/explore_manager.h"
#include "community/follow/follow_pop_ups.h"
#include "community/lists/search_settings.h"
#include "core/status/current_popup.h"
#include "engine/widgets/inspection.h"
#include "online/actions/community_fixture.h"
#include "online/actions/following.h"
#include "popups/messages/notifications.h"
#include "state/store/community.h"
#include "state/store/statistics.h"
#include "ui/popups/stack.h"
#include "ui/widgets/emojis.h"

namespace zuv {
namespace {

using POP_UP_generic::POPUP_TYPE;

class Follows : public CommunityActions {
protected:
    Follows() {
        SaveDataManager::following_creator_name_int = {};
        SaveDataManager::following_creator_slot_active_int = {};
        GameServiceManager::copy_following_data();
        SaveDataManager::STATS_num_friends_added = 0;
        POP_UP_generic::add_follower_type = -1;
        register_as("Minsu");
    }

    void open_followers(std::vector<std::string> followers) {
        SaveDataManager::CURRENT_FOLLOWERS = std::move(followers);
        POP_UP_generic::create_FOLLOWERS_popup(Text_Data::EXPLORE_followers, false);
        frames(opening_frames);
    }

    void follow_in_slot(int slot, const std::string& name) {
        SaveDataManager::set_following_creator_slot_state(slot, true);
        SaveDataManager::set_following_creator_name(slot, name);
        GameServiceManager::copy_following_data();
    }

    static bool can_press(std::string_view name) { return inspect_screen().control(name) != nullptr; }

    long long follows_stored() { return stored("SELECT COUNT(*) FROM follows WHERE follower_id = {me}"); }
};

// Following back from the list goes to the first free slot once the service knows the creator, is told to the
// service and counted; the list then offers to unfollow, which undoes all three. Both close the list.
TEST_F(Follows, AFollowerIsFollowedBackAndUnfollowedFromTheList) {
    follow_in_slot(0, "Somebody");
    open_followers({"Zuv", "Another"});
    EXPECT_TRUE(shows("1. Zuv"));
    EXPECT_TRUE(shows("2. Another"));
    ASSERT_TRUE(press("follow 1"));
    frames(6);
    EXPECT_EQ(POP_UP_generic::current_popup, POPUP_TYPE::NOTIFICATION) << "the follow is announced";
    EXPECT_EQ(GameServiceManager::get_following_name(1), "Zuv");
    EXPECT_EQ(GameServiceManager::get_following_name(0), "Somebody");
    EXPECT_EQ(follows_stored(), 1);
    EXPECT_EQ(SaveDataManager::STATS_num_friends_added, 1);

    clear_pop_ups();
    open_followers({"Zuv", "Another"});
    EXPECT_FALSE(can_press("follow 1"));
    ASSERT_TRUE(press("unfollow 1"));
    frames(4);
    EXPECT_FALSE(GameServiceManager::check_following("Zuv"));
    EXPECT_EQ(GameServiceManager::get_following_name(0), "Somebody");
    EXPECT_EQ(follows_stored(), 0);
    EXPECT_EQ(SaveDataManager::STATS_num_friends_added, 0);
}

// The community level's notice follows its creator, then offers to unfollow.
TEST_F(Follows, TheLevelsNoticeFollowsAndUnfollowsItsCreator) {
    SaveDataManager::CURRENT_ONLINE_LEVEL_PLAYER_NAME = "Zuv";
    for (const bool following : {false, true}) {
        POP_UP_generic::notifications("Level", "Zuv", POP_UP_generic::Message::community_level);
        frames(opening_frames);
        ASSERT_TRUE(press(following ? "unfollow" : "follow")) << following;
        frames(6);
        EXPECT_EQ(GameServiceManager::check_following("Zuv"), !following);
        EXPECT_EQ(follows_stored(), following ? 0 : 1);
        clear_pop_ups();
    }
}

TEST_F(Follows, AnEmptyListShowsOnlyTheTitleAndTheCloseButton) {
    open_followers({});
    EXPECT_TRUE(shows(Text_Data::EXPLORE_followers));
    for (const auto& control : inspect_screen().controls) {
        EXPECT_FALSE(control.name.starts_with("follow") || control.name.starts_with("unfollow")) << control.name;
    }
    ASSERT_TRUE(press("close"));
    frames(30);
    EXPECT_EQ(POP_UP_generic::current_popup, POPUP_TYPE::EMPTY);
}

// A follow that no slot would hold, or of a creator already followed (also under the service's own spelling of a
// typed name), is neither counted nor sent, and takes no second slot.
TEST_F(Follows, AFollowWithoutASlotOrOfACreatorFollowedIsNeitherCountedNorSent) {
    for (int slot = 0; slot < SaveDataManager::following_slots; ++slot) {
        follow_in_slot(slot, fmt::format("C{}", slot));
    }
    SaveDataManager::CURRENT_ONLINE_LEVEL_PLAYER_NAME = "Zuv";
    Explore_Manager::following_save_creator_index = -1;
    POP_UP_generic::follow_this_creator();
    frames(opening_frames + 4);
    EXPECT_TRUE(shows(Text_Data::EXPLORE_no_follow_slots_available));
    EXPECT_FALSE(GameServiceManager::check_following("Zuv"));
    EXPECT_EQ(SaveDataManager::STATS_num_friends_added, 0);
    EXPECT_EQ(follows_stored(), 0);
    EXPECT_EQ(POP_UP_generic::add_follower_type, -1);

    clear_pop_ups();
    SaveDataManager::following_creator_name_int = {};
    SaveDataManager::following_creator_slot_active_int = {};
    follow_in_slot(3, "Zuv");
    for (const std::string typed : {"Zuv", "zuv"}) {
        SaveDataManager::CURRENT_ONLINE_LEVEL_PLAYER_NAME = typed;
        Explore_Manager::following_save_creator_index = -1;
        POP_UP_generic::follow_this_creator();
        frames(6);
        EXPECT_EQ(SaveDataManager::STATS_num_friends_added, 0) << typed;
        EXPECT_EQ(POP_UP_generic::add_follower_type, -1) << typed;
        for (int slot = 0; slot < SaveDataManager::following_slots; ++slot) {
            EXPECT_EQ(GameServiceManager::get_following_name(slot), slot == 3 ? "Zuv" : "") << typed << slot;
        }
        clear_pop_ups();
    }
    EXPECT_EQ(follows_stored(), 0) << "nothing was sent, so the service never heard of this follow";
}

// Unfollowing empties every slot of the creator, and the next follow takes the first slot freed.
TEST_F(Follows, UnfollowingFreesEverySlotOfTheCreatorForTheNextFollow) {
    follow_in_slot(0, "Other");
    follow_in_slot(2, "Zuv");
    follow_in_slot(5, "Zuv");
    SaveDataManager::CURRENT_ONLINE_LEVEL_PLAYER_NAME = "Zuv";
    POP_UP_generic::unfollow_this_creator();
    frames(3);
    EXPECT_EQ(SaveDataManager::get_following_creator_name(2), "");
    EXPECT_EQ(SaveDataManager::get_following_creator_name(5), "");
    EXPECT_FALSE(SaveDataManager::check_following_creator_slot_active(5));
    EXPECT_EQ(SaveDataManager::STATS_num_friends_added, -1);

    clear_pop_ups();
    Explore_Manager::following_save_creator_index = -1;
    POP_UP_generic::follow_this_creator();
    frames(6);
    EXPECT_EQ(GameServiceManager::get_following_name(1), "Zuv");
    EXPECT_EQ(GameServiceManager::get_following_name(2), "");
    EXPECT_EQ(follows_stored(), 1);
}

// A name the service does not know adds nobody and asks for another; the one typed then goes to the first free slot,
// as the first follow would have, not over a creator already followed.
TEST_F(Follows, ASecondNameTypedAfterAnUnknownOneTakesTheFirstFreeSlot) {
    follow_in_slot(0, "Somebody");
    SaveDataManager::CURRENT_ONLINE_LEVEL_PLAYER_NAME = "nobody at all";
    Explore_Manager::following_save_creator_index = -1;
    POP_UP_generic::follow_this_creator();
    frames(opening_frames + 4);
    ASSERT_EQ(POP_UP_generic::current_popup, POPUP_TYPE::EDITOR_add_level_name);
    EXPECT_EQ(follows_stored(), 0);
    EXPECT_EQ(SaveDataManager::STATS_num_friends_added, 0) << "nobody was found, so nobody was added";

    type("zuv");
    ASSERT_TRUE(press("confirm"));
    frames(6);
    EXPECT_EQ(GameServiceManager::get_following_name(0), "Somebody");
    EXPECT_EQ(GameServiceManager::get_following_name(1), "Zuv");
    EXPECT_EQ(follows_stored(), 1);
    EXPECT_EQ(SaveDataManager::STATS_num_friends_added, 1);
}

TEST(EmojiPositions, AreTheReactionsAndNoneOutsideThem) {
    const struct {
        int button;
        int reaction;
    } cases[] = {{0, 0}, {1, 1}, {19, 19}, {20, 0}, {-1, 0}, {1000, 0}};
    for (const auto& given : cases) {
        EXPECT_EQ(POP_UP_generic::get_emoji_positions(given.button), given.reaction) << given.button;
    }
    EXPECT_EQ(reaction_emoji(1), POP_UP_generic::emojis[0]);
    EXPECT_EQ(reaction_emoji(0), "");
    EXPECT_EQ(reaction_emoji(20), "");
}

// A chosen emoji reaches the service and the row that opened the pop-up; emoji 0 takes the reaction back and shows
// the add-a-reaction picture. A press while the panel still opens does nothing.
TEST_F(Follows, AReactionIsSentAndShownOnTheRow) {
    choose_level();
    ReactionPicture& row = add_reaction_picture(scene, 0);
    const Ref<ReactionPicture> shown = &row;
    POP_UP_generic::create_level_reactions(false, 0, shown);
    frames(2);
    ASSERT_TRUE(press("emoji 7"));
    frames(opening_frames);
    EXPECT_EQ(stored("SELECT COUNT(*) FROM reactions WHERE level_id = {level}"), 0) << "pressed while opening";
    EXPECT_EQ(row.reaction(), 0);
    EXPECT_EQ(POP_UP_generic::current_popup, POPUP_TYPE::REACTIONS);

    ASSERT_TRUE(press("emoji 7"));
    frames(30);
    EXPECT_EQ(row.reaction(), 7);
    EXPECT_EQ(stored("SELECT emoji FROM reactions WHERE player_id = {me} AND level_id = {level}"), 7);
    EXPECT_EQ(POP_UP_generic::current_popup, POPUP_TYPE::EMPTY);

    POP_UP_generic::create_level_reactions(false, 0, shown);
    frames(opening_frames);
    ASSERT_TRUE(press("emoji 0"));
    frames(30);
    EXPECT_EQ(row.reaction(), 0);
    EXPECT_EQ(stored("SELECT emoji FROM reactions WHERE player_id = {me} AND level_id = {level}"), 0);
}

} // namespace
} // namespace zuv
