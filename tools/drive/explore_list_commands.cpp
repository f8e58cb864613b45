/*
 * Replaces one community list with invented levels and then shows it. The list is chosen by its
 * suffix, its entries cycle through fixed tables, and some are also saved as played so that their
 * tiles differ. How it is shown depends on whether a pressed wedge waits on the title or a menu
 * already stands.
 */
#include "drive/explore_list_commands.h"

#include "community/lists/level_lists.h"
#include "community/lists/search_settings.h"
#include "drive/explore_wheel.h"
#include "menu/main_menu.h"
#include "state/store/played_levels.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace zuv::drive {

void fill_explore_list(Request& request) {
    const std::string suffix = request.word();
    const int count = request.count();
    const std::string names = request.rest();
    const auto& families = Explore_Manager::level_families;
    const auto* place = std::ranges::find(families, suffix, &Explore_Manager::LevelFamilyPlace::suffix);
    if (place == families.end()) {
        throw std::runtime_error(fmt::format("there is no list '{}'", suffix));
    }
    // Asked before anything is built, since it throws on a title without a pressed explore wedge;
    // the lists and the played records are then still unchanged.
    const bool from_title = explore_wedge_waits();
    // "Ring|Ann" gives the level Ring by Ann. Without a bar the whole text is the level's name and
    // the creator is Maker.
    const auto bar = names.find('|');
    const std::string level_name = names.empty() ? "Level" : names.substr(0, bar);
    const std::string creator = bar == std::string::npos ? "Maker" : names.substr(bar + 1);
    // Every entry differs in what the tile shows: likes, difficulty, badges and what the player has done.
    constexpr std::array likes{3, 12, 150, 640, 1200, 9, 99, 500, 0, 47, 2000, 31};
    constexpr std::array difficulty{0.0F, 5.0F, 12.0F, 60.0F, 250.0F, 600.0F, 1.0F, 30.0F, 90.0F, 8.0F, 520.0F, 15.0F};
    std::vector<LevelRecord> records;
    for (int index = 0; index < count; ++index) {
        // The tables repeat after twelve entries, so index 13 shows the values of index 1. Both
        // tables need the same length, because this one index reads them both.
        const auto at = static_cast<std::size_t>(index) % likes.size();
        LevelRecord level{.levelName = level_name,
                          .creatorName = creator,
                          .uploadId = fmt::format("{}-{}", suffix, index + 1),
                          .ratings = likes.at(at),
                          .contains2_zoom = at == 6 ? 1 : 0,
                          .upload_taps = at == 0 ? 0 : 20,
                          .upload_time = 12,
                          .creator_quality = at % 3 == 0 ? 45 : 10,
                          .difficulty = difficulty.at(at),
                          .tog = at == 2,
                          .verified = at == 3 || at == 4 ? 1 : -1};
        // The upload id counts on past the tables and stays different for each entry, so a played
        // record belongs to a single level.
        if (at == 1 || at == 4) {
            SaveDataManager::save_levels(PlayedList::community, level.uploadId, true, at == 4, 18, 10, 1, 0);
        }
        records.push_back(std::move(level));
    }
    Explore_Manager::levels(place->family) = std::move(records);
    Explore_Manager::load_explore_buttons = 1;
    // The records must be in place by now, as both ways of showing come after them. With neither a
    // waiting wedge nor a menu, the list is only stored.
    if (from_title) {
        open_waiting_explore_wheel();
    } else if (auto* menu = Main_menu::find()) {
        menu->refresh_this_paddle(0, false);
    }
    request.player.frames();
    request.answer["levels"] = count;
}

} // namespace zuv::drive
