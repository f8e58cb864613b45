/*
 * Prepares the follow and reaction state that the community pop-ups use, then opens them or runs
 * their actions. The creator to follow or unfollow is handed over through the shared name of the
 * current online level's player, not as an argument. Commands that open or act run two frames
 * before they answer, and one command reads back the resulting lists.
 */
#include "drive/follow_commands.h"

#include "community/follow/follow_pop_ups.h"
#include "community/lists/search_settings.h"
#include "online/actions/following.h"
#include "state/store/community.h"
#include "state/store/current_online_level.h"
#include "state/store/statistics.h"
#include "ui/popups/panels.h"
#include "ui/texts/text_data.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

namespace zuv::drive {
namespace {

/// The row picture that the reactions pop-up of this command shows its choice on, at the top left of the pop-ups.
Ref<ReactionPicture> shown_reaction;

} // namespace

void open_followers(Request& request) {
    const int count = request.count();
    const std::string name = request.rest();
    std::vector<std::string> followers;
    int slot = 0;
    for (int index = 0; index < count; ++index) {
        // With the name Ann and a count of 4 the followers are Ann, Follower 2, Ann and Follower
        // 4. Indices 0 and 3 are then candidates for following back, unless the slots have run out
        // or the name is followed already.
        followers.push_back(!name.empty() && index % 2 == 0 ? name : fmt::format("Follower {}", index + 1));
        // Every third is followed back.
        if (index % 3 == 0 && slot < SaveDataManager::following_slots &&
            !SaveDataManager::check_following(followers.back())) {
            SaveDataManager::set_following_creator_slot_state(slot, true);
            // The slot moves on only here, so that the state and the name go to the same slot.
            // Slots are filled from 0, over whatever they held.
            SaveDataManager::set_following_creator_name(slot++, followers.back());
        }
    }
    GameServiceManager::copy_following_data();
    SaveDataManager::CURRENT_FOLLOWERS = std::move(followers);
    POP_UP_generic::create_FOLLOWERS_popup(Text_Data::EXPLORE_followers, false);
    request.player.frames(2);
}

void follow_creator(Request& request) {
    const std::string name = request.rest();
    if (name.empty()) {
        throw std::runtime_error("follow whom?");
    }
    // The pop-up's action takes no argument, so the name must be set before it. The former name is
    // not put back afterwards.
    SaveDataManager::CURRENT_ONLINE_LEVEL_PLAYER_NAME = name;
    Explore_Manager::following_save_creator_index = -1;
    POP_UP_generic::follow_this_creator();
    request.player.frames(2);
}

void unfollow_creator(Request& request) {
    const std::string name = request.rest();
    if (name.empty()) {
        throw std::runtime_error("unfollow whom?");
    }
    SaveDataManager::CURRENT_ONLINE_LEVEL_PLAYER_NAME = name;
    POP_UP_generic::unfollow_this_creator();
    request.player.frames(2);
}

void describe_following(Request& request) {
    request.end();
    nlohmann::ordered_json slots = nlohmann::ordered_json::array();
    for (int slot = 0; slot < SaveDataManager::following_slots; ++slot) {
        // Each slot gives one entry, so a position in the answer is the slot's number, counted
        // from 0.
        slots.push_back(SaveDataManager::get_following_creator_name(slot));
    }
    request.answer["following"] = slots;
    request.answer["friends_added"] = SaveDataManager::STATS_num_friends_added;
    request.answer["followers"] = SaveDataManager::CURRENT_FOLLOWERS;
}

void open_reactions(Request& request) {
    const int reaction = request.count();
    request.end();
    // The picture outlives the command that made it. An earlier one is destroyed first, so that
    // repeated commands do not pile up rows.
    if (shown_reaction) {
        shown_reaction->node().destroy();
    }
    // Where a row of the level's players would hold it, outside the pop-up's panel.
    ReactionPicture& row = add_reaction_picture(pop_up_canvas(), reaction, 90).at(-250, 500);
    row.node().set_name("row reaction");
    shown_reaction = &row;
    POP_UP_generic::create_level_reactions(false, 0, shown_reaction);
    request.player.frames(2);
    // Read after the frames, so the answer is what the row holds once the pop-up has opened.
    request.answer["row"] = row.reaction();
}

} // namespace zuv::drive
