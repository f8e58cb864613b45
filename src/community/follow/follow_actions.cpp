/*
 * Follows or unfollows the creator whose name the store holds as the current online level's
 * player. Both actions close the pop-up on top and copy that name first. A follow is only started
 * here: after the checks for a repeat and for room, the name and the follower type go into shared
 * state and a check of the creator begins. An unfollow is sent at once.
 */
#include "community/downloads/explore_manager.h"
#include "community/follow/follow_pop_ups.h"
#include "community/lists/search_settings.h"
#include "core/status/open_menu.h"
#include "menu/main_menu.h"
#include "menu/page_maps.h"
#include "online/actions/following.h"
#include "popups/messages/notifications.h"
#include "state/store/community.h"
#include "state/store/current_online_level.h"
#include "state/store/statistics.h"
#include "ui/popups/stack.h"
#include "ui/texts/text_data.h"

#include <spdlog/spdlog.h>

namespace zuv::POP_UP_generic {
namespace {

// Asks for a free slot to be looked for. With any other index, 3 for instance, the check for an
// empty slot is skipped.
constexpr int first_free_slot = -1;

bool has_free_slot() {
    for (int slot = 0; slot < SaveDataManager::following_slots; ++slot) {
        if (SaveDataManager::get_following_creator_name(slot).empty()) {
            return true;
        }
    }
    return false;
}

} // namespace

void follow_this_creator() {
    close_pop_up();
    const std::string name = SaveDataManager::CURRENT_ONLINE_LEVEL_PLAYER_NAME;
    if (name.empty()) {
        return;
    }
    // Neither counted nor sent: the service would count a second follow of the same creator, or a follow that no
    // slot holds, and the player could never undo it.
    if (GameServiceManager::check_following(name)) {
        notifications("", name, Message::done, 1);
        return;
    }
    if (Explore_Manager::following_save_creator_index == first_free_slot && !has_free_slot()) {
        notifications("!", Text_Data::EXPLORE_no_follow_slots_available, Message::error);
        return;
    }
    SaveDataManager::num_friends_added_add_one(1);
    // The check below takes no arguments, so the name and the type have to be set before it
    // starts.
    SaveDataManager::FOLLOW_CREATOR_NAME_CHECK = name;
    add_follower_type = 1;
    Explore_Manager::check_creator_exists();
}

void unfollow_this_creator() {
    close_pop_up();
    const std::string name = SaveDataManager::CURRENT_ONLINE_LEVEL_PLAYER_NAME;
    SaveDataManager::num_friends_added_add_one(-1);
    GameServiceManager::unfollow_creator(name);
    SaveDataManager::FOLLOW_CREATOR_NAME_CHECK = name;
    if (Create_Main_Menu::menu_type == Create_Main_Menu::MenuType::explore) {
        // The menu may not exist, in which case there is no page to refresh.
        if (Main_menu* menu = Main_menu::find()) {
            menu->refresh_this_paddle(MENUS::get_explore_menu_paddle_num(MENUS::CURRENT_SUB::EXPLORE_FOLLOW), false);
        }
    }
    GameServiceManager::on_follow_pressed(0);
}

} // namespace zuv::POP_UP_generic
