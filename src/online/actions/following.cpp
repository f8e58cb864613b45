/*
 * Keeps the followed creators in the saved game's slots and answers lookups from a copy of their
 * names in search_creator_name_. Following and unfollowing write the store first and then renew
 * the copy, so a slot changed by other means is not seen by the lookups until copy_following_data
 * runs again. The message to the service is a separate step that uploads the general save data
 * once it succeeds.
 */
#include "online/actions/following.h"

#include "online/actions/community_event.h"
#include "online/cloud/cloud_save.h"
#include "online/sections/section_data.h"
#include "popups/messages/notifications.h"
#include "protocol/events.h"
#include "protocol/keys.h"
#include "state/store/community.h"
#include "ui/texts/text_data.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <span>

namespace zuv::GameServiceManager {
namespace {

namespace event = protocol::event;
namespace key = protocol::key;
using POP_UP_generic::Message;
using SaveDataManager::following_slots;

/// The slot index that asks for the first empty slot.
constexpr int first_free_slot = -1;

} // namespace

void copy_following_data() {
    for (int slot = 0; slot < following_slots; ++slot) {
        // The copy is shifted by one: slot 0 goes to entry 1 and slot 29 to entry 30. Entry 0 is
        // not written here, and the lookups below use the same shift.
        search_creator_name_[static_cast<std::size_t>(slot) + 1] = SaveDataManager::get_following_creator_name(slot);
    }
}

std::string get_following_name(int index) {
    if (index < 0 || index >= following_slots) {
        return {};
    }
    return search_creator_name_[static_cast<std::size_t>(index) + 1];
}

bool check_following(std::string_view creator_to_check) {
    // Empty slots have empty names, so without this test an empty text would match the first free
    // slot.
    if (creator_to_check.empty()) {
        return false;
    }
    // Starts at entry 1, so that a text in entry 0 does not count as a followed creator.
    const auto names = std::span(search_creator_name_).subspan(1, following_slots);
    return std::ranges::find(names, creator_to_check) != names.end();
}

bool follow_creator_with_follow_button(const std::string& creator_to_check, int slot_index) {
    if (slot_index != first_free_slot) {
        return add_creator_to_follow(slot_index, creator_to_check);
    }
    for (int slot = 0; slot < following_slots; ++slot) {
        // A slot is free when its stored name is empty; its state flag is not asked. With slots 0
        // and 1 taken and 2 empty, the creator goes into slot 2.
        if (SaveDataManager::get_following_creator_name(slot).empty()) {
            return add_creator_to_follow(slot, creator_to_check);
        }
    }
    POP_UP_generic::notifications("!", Text_Data::EXPLORE_no_follow_slots_available, Message::error);
    return false;
}

bool add_creator_to_follow(int index, const std::string& name) {
    // The store would pass over the write, and the player would be told of a follow that did not happen.
    if (index < 0 || index >= following_slots) {
        spdlog::warn("there is no follow slot {}: nothing is followed", index);
        return false;
    }
    SaveDataManager::set_following_creator_slot_state(index, true);
    SaveDataManager::set_following_creator_name(index, name);
    POP_UP_generic::notifications("", name, Message::done, 1);
    // Has to follow the two writes, or check_following would go on answering from the old names.
    copy_following_data();
    return true;
}

void unfollow_creator(const std::string& creator_to_check) {
    for (int slot = 0; slot < following_slots; ++slot) {
        // The loop does not stop at the first match, because add_creator_to_follow does not
        // prevent the same name from being in several slots.
        if (SaveDataManager::get_following_creator_name(slot) == creator_to_check) {
            SaveDataManager::set_following_creator_name(slot, "");
            SaveDataManager::set_following_creator_slot_state(slot, false);
        }
    }
    copy_following_data();
    POP_UP_generic::notifications("", "", Message::done, 1);
}

void on_follow_pressed(int add_or_remove) {
    if (add_or_remove < 0) {
        return;
    }
    // The name is read from the store at the call, so FOLLOW_CREATOR_NAME_CHECK has to be set
    // beforehand.
    send_community_event(event::follow,
                         {{std::string(key::add_or_remove), add_or_remove},
                          {std::string(key::player_to_add_to), SaveDataManager::FOLLOW_CREATOR_NAME_CHECK}},
                         {"FOLLOW add to creator list response error"},
                         [](const ScriptData&) { CLOUD_SAVE::upload_general_data_single(); });
}

} // namespace zuv::GameServiceManager
