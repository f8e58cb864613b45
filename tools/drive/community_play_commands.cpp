/*
 * Reaches community levels in two ways: by setting the current online level and starting its play,
 * or by giving an entry of a held list another upload id, so that the entry leads to that level.
 */
#include "drive/community_play_commands.h"

#include "community/lists/level_lists.h"
#include "community/lists/pending_like.h"
#include "community/play/play_level.h"
#include "core/status/play_modes.h"
#include "menu/main_menu.h"
#include "state/store/current_online_level.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace zuv::drive {

void play_community_level(Request& request) {
    // The creator must be one word, while the name takes the rest: "abc Ana Big Wheel" is level
    // abc by Ana, named "Big Wheel".
    const std::string upload_id = request.word();
    const std::string creator = request.word();
    const std::string name = request.rest();
    using namespace SaveDataManager;
    Explore_Manager::reset_temp_likes();
    Explore_Manager::my_level = false;
    CURRENT_ONLINE_LEVEL_UPLOAD_ID = upload_id;
    CURRENT_ONLINE_LEVEL_NAME = name;
    CURRENT_ONLINE_LEVEL_PLAYER_NAME = creator;
    // Called last, once the id, name and creator of the level to be played are in place.
    Explore_Manager::play_online_level(upload_id);
    request.player.frames();
}

void point_entry_at_level(Request& request) {
    const std::string suffix = request.word();
    const int place = request.count();
    const std::string upload_id = request.word();
    request.end();
    const auto& families = Explore_Manager::level_families;
    const auto* family = std::ranges::find(families, suffix, &Explore_Manager::LevelFamilyPlace::suffix);
    if (family == families.end()) {
        throw std::runtime_error(fmt::format("there is no list '{}'", suffix));
    }
    Explore_Manager::LevelList& list = Explore_Manager::levels(family->family);
    // The list may be absent, so that is tested before its size is read. Places count from 1: with
    // five entries, 1 to 5 pass and 0 and 6 throw.
    if (!list || place < 1 || place > std::ssize(*list)) {
        throw std::runtime_error(fmt::format("the list '{}' has no entry {}", suffix, place));
    }
    (*list)[static_cast<std::size_t>(place - 1)].uploadId = upload_id;
    // The entries hold their records: the open page is built again to take the change.
    if (auto* menu = Main_menu::find()) {
        menu->refresh_this_paddle(0, false);
    }
    request.player.frames();
}

} // namespace zuv::drive
