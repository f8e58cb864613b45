/*
 * Fills the community stores with invented creators, players and followers, then shows the explore
 * page that was asked for. The page, the number of records and an optional name come from the
 * request. The lists, the follow slots, the player's own record and the statistics are all written
 * from that one count, so that they agree with each other. Only then is the wheel turned to the
 * page and either opened or refreshed.
 */
#include "drive/people_page_commands.h"

#include "community/lists/people_lists.h"
#include "community/lists/search_settings.h"
#include "core/status/open_menu.h"
#include "drive/explore_wheel.h"
#include "drive/wheel_page.h"
#include "menu/main_menu.h"
#include "online/actions/following.h"
#include "state/store/community.h"
#include "state/store/played_levels.h"
#include "state/store/statistics.h"
#include "state/store/unlocks.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace zuv::drive {
namespace {

using Page = MENUS::CURRENT_SUB;

// The words that the command accepts, paired with the sub-menu that the wheel is turned to.
constexpr std::array pages{
    Named_Page{"my-levels", Page::EXPLORE_MY_LEVELS}, Named_Page{"top-players", Page::EXPLORE_TOP_PLAYERS},
    Named_Page{"top-creators", Page::EXPLORE_TOP_CREATORS}, Named_Page{"following", Page::EXPLORE_FOLLOW}};

/// Every record differs in what its tile shows: levels played, difficulty, quality and colour.
CreatorRecord creator(const std::string& name, int index) {
    // Both lists are indexed by remainder, and their lengths of 8 and 5 share no factor, so a pair
    // of values returns only after 40 records. Index 8 takes 0 levels played and a difficulty of
    // 250.
    constexpr std::array played_of_ten{0, 1, 4, 5, 7, 9, 10, 3};
    constexpr std::array difficulty{2.0F, 12.0F, 60.0F, 250.0F, 600.0F};
    CreatorRecord record{.player_name = name,
                         .player_ID = fmt::format("creator-{}", index + 1),
                         .player_quality = index % 3 == 0 ? 45 : 10,
                         .player_number_levels = 10 + index,
                         .creator_ranking = index + 3,
                         .creator_difficulty = difficulty.at(static_cast<std::size_t>(index) % difficulty.size()),
                         .creator_total_level_plays = index % 4 == 3 ? 40 : 500,
                         .colour = index % 21};
    const int played = played_of_ten.at(static_cast<std::size_t>(index) % played_of_ten.size());
    for (int level = 0; level < 10; ++level) {
        record.player_level_IDs.push_back(fmt::format("{}-level-{}", record.player_ID, level));
        // The first levels of the ten also go into the store of played levels, which is how the
        // record gets its played count: index 3 takes 5, so levels 0 to 4 of creator-4 are marked.
        if (level < played) {
            SaveDataManager::online_levels_played.push_back(record.player_level_IDs.back());
        }
    }
    return record;
}

// Builds both lists in one pass, so a creator and a player at the same index share a name: index 0
// takes the given name and index 1 is "Kim 2". The stores are replaced as a whole, not added to.
void fill_lists(int count, const std::string& name) {
    std::vector<CreatorRecord> creators;
    std::vector<TopPlayerRecord> players;
    for (int index = 0; index < count; ++index) {
        // Every other record has a short name of its own, so that each follow slot finds its creator.
        const std::string named = index % 2 == 0 ? name : fmt::format("Kim {}", index + 1);
        creators.push_back(creator(named, index));
        players.push_back({.player_name = named,
                           .player_ID = fmt::format("player-{}", index + 1),
                           .player_ranking = index + 1,
                           .completed = {.ultimate_completed = 40 - index,
                                         .harder_completed = 80 - index,
                                         .hard_completed = 120 - index,
                                         .medium_completed = 300 - index,
                                         .easy_completed = 999 - index}});
    }
    Explore_Manager::TOP_CREATOR_ = creators;
    Explore_Manager::FOLLOWING_CREATOR_ = creators;
    Explore_Manager::TOP_PLAYER_ = players;
    SaveDataManager::CURRENT_ONLINE_TOP_PLAYERS = count;
    // Walks all the slots and not just the first count of them, so that slots filled by an
    // earlier, longer list are emptied. With a count of 2, slots 0 and 1 take the first two
    // creators and the rest get an empty name and false.
    for (int slot = 0; slot < SaveDataManager::following_slots; ++slot) {
        SaveDataManager::set_following_creator_name(
            slot, slot < count ? creators[static_cast<std::size_t>(slot)].player_name : std::string());
        SaveDataManager::set_following_creator_slot_state(slot, slot < count);
    }
    GameServiceManager::copy_following_data();
    // A count of zero makes a player with no levels, plays or followers and with rankings of its
    // own. A count of 5 gives 5 levels, 300 plays and 5 followers who share one name.
    MyPlayerRecord me{.creator_number_levels = count,
                      .creator_ranking = count == 0 ? 9999999 : 42,
                      .player_ranking = count == 0 ? 10001 : 7,
                      .creator_level_total_plays = 60 * count,
                      .completed = {1, 2, 3, 4, 5, 6}};
    me.followers.assign(static_cast<std::size_t>(count), name);
    // As the record's arrival does: the followers pop-up reads the store's copy.
    SaveDataManager::CURRENT_FOLLOWERS = me.followers;
    Explore_Manager::MY_ = std::vector{me};
    SaveDataManager::STATS_total_level_plays = 60 * count;
    SaveDataManager::EXPLORE_creator_quality = count == 0 ? 0 : 53;
}

} // namespace

void open_people_page(Request& request) {
    const Page page = named_page(pages, request.word(), "page");
    const int count = request.count();
    const std::string rest = request.rest();
    // Asked before the wheel is turned; the branch further down relies on this earlier answer.
    const bool from_title = explore_wedge_waits();
    // The stores are filled before the page is opened or refreshed, so that it can show the new
    // records.
    fill_lists(count, rest.empty() ? std::string("Maker") : rest);
    SaveDataManager::unlock_world_online_saved_data(Page::EXPLORE_TOP_CREATORS);
    Explore_Manager::load_explore_buttons = 1;
    turn_wheel_to(Create_Main_Menu::MenuType::explore, page);
    // A waiting wedge opens the wheel. Otherwise a menu that already exists is refreshed, and
    // without a menu there is nothing to refresh.
    if (from_title) {
        open_waiting_explore_wheel();
    } else if (auto* menu = Main_menu::find()) {
        menu->refresh_page();
    }
    request.player.frames();
    request.answer["records"] = count;
}

} // namespace zuv::drive
