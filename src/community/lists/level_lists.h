#pragma once

#include "community/lists/level_record.h"
#include "core/status/open_menu.h"
#include "protocol/sections.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace zuv::Explore_Manager {

/// The sixteen lists of community levels. A list's suffix names it where the pages and the log speak of it.
enum class LevelFamily : int {
    NEW,
    TREND,
    TOP,
    TOP_med,
    TOP_hard,
    TOP_harder,
    TOP_extreme,
    TOP_auto,
    PROMOTED,
    NEW_PRO,
    SEARCHED,
    SCORES,
    SPEEDRUN,
    FIRST_TO_FINISH,
    COLLECTION,
    TOUCHED,
    count,
};

inline constexpr int level_family_count = static_cast<int>(LevelFamily::count);

/// Which section's answer fills a list, and the page that shows it (none for the scores of one level, whose first
/// record goes to the level's leaderboard).
struct LevelFamilyPlace {
    LevelFamily family;
    std::string_view suffix;
    protocol::ONLINE_LEVEL_MODE section;
    MENUS::CURRENT_SUB page;
};

inline constexpr std::array<LevelFamilyPlace, level_family_count> level_families = {{
    {LevelFamily::NEW, "NEW", protocol::ONLINE_LEVEL_MODE::NEW, MENUS::CURRENT_SUB::EXPLORE_NEW},
    {LevelFamily::TREND, "TREND", protocol::ONLINE_LEVEL_MODE::TRENDING, MENUS::CURRENT_SUB::EXPLORE_TRENDING},
    {LevelFamily::TOP, "TOP", protocol::ONLINE_LEVEL_MODE::TOP, MENUS::CURRENT_SUB::EXPLORE_TOP_EASY},
    {LevelFamily::TOP_med, "TOP_med", protocol::ONLINE_LEVEL_MODE::TOP_MED, MENUS::CURRENT_SUB::EXPLORE_TOP_MED},
    {LevelFamily::TOP_hard, "TOP_hard", protocol::ONLINE_LEVEL_MODE::TOP_HARD, MENUS::CURRENT_SUB::EXPLORE_TOP_HARD},
    {LevelFamily::TOP_harder, "TOP_harder", protocol::ONLINE_LEVEL_MODE::TOP_HARDER,
     MENUS::CURRENT_SUB::EXPLORE_TOP_HARDER},
    {LevelFamily::TOP_extreme, "TOP_extreme", protocol::ONLINE_LEVEL_MODE::TOP_EXTREME,
     MENUS::CURRENT_SUB::EXPLORE_TOP_EXTREME},
    {LevelFamily::TOP_auto, "TOP_auto", protocol::ONLINE_LEVEL_MODE::TOP_AUTO, MENUS::CURRENT_SUB::EXPLORE_TOP_AUTO},
    {LevelFamily::PROMOTED, "PROMOTED", protocol::ONLINE_LEVEL_MODE::PROMOTED, MENUS::CURRENT_SUB::EXPLORE_PROMOTED},
    {LevelFamily::NEW_PRO, "_NEW_PRO", protocol::ONLINE_LEVEL_MODE::NEW_PRO, MENUS::CURRENT_SUB::EXPLORE_NEW_PRO},
    {LevelFamily::SEARCHED, "SEARCHED", protocol::ONLINE_LEVEL_MODE::SEARCH_ALL,
     MENUS::CURRENT_SUB::EXPLORE_SEARCH_POP_UP},
    {LevelFamily::SCORES, "_SCORES", protocol::ONLINE_LEVEL_MODE::SEARCH_ALL, MENUS::CURRENT_SUB::EMPTY},
    {LevelFamily::SPEEDRUN, "_SPEEDRUN", protocol::ONLINE_LEVEL_MODE::SPEEDRUN_LEVELS,
     MENUS::CURRENT_SUB::FOCUS_SPEEDRUN_PRACTICE},
    {LevelFamily::FIRST_TO_FINISH, "_FIRST_TO_FINISH", protocol::ONLINE_LEVEL_MODE::FIRST_TO_FINISH_LEVELS,
     MENUS::CURRENT_SUB::FOCUS_FIRST_TO_FINISH_PRACTICE},
    {LevelFamily::COLLECTION, "_COLLECTION", protocol::ONLINE_LEVEL_MODE::COLLECTION,
     MENUS::CURRENT_SUB::FOCUS_COLLECTIONS},
    {LevelFamily::TOUCHED, "_TOUCHED", protocol::ONLINE_LEVEL_MODE::TOUCHED, MENUS::CURRENT_SUB::FOCUS_TOUCH_OF_GOD},
}};

constexpr const LevelFamilyPlace& place_of(LevelFamily family) {
    return level_families[static_cast<int>(family)];
}

/// A list is absent until its section has first been loaded, and is then only ever replaced whole: a reader tells
/// "not loaded yet" from "no levels", and record i is the entry at place i of the page.
using LevelList = std::optional<std::vector<LevelRecord>>;
inline std::array<LevelList, level_family_count> level_lists;

inline LevelList& levels(LevelFamily family) {
    return level_lists[static_cast<int>(family)];
}

} // namespace zuv::Explore_Manager
