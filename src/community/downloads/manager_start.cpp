#include "community/downloads/explore_manager.h"
#include "core/level/global_settings.h"
#include "engine/scene/routine.h"
#include "menu/menu_titles.h"
#include "online/actions/competition_events.h"
#include "online/actions/level_actions.h"
#include "online/dispatcher/network_prompt.h"
#include "online/parsers/remote_settings.h"
#include "online/service/reply.h"
#include "state/remote/remote_variables.h"
#include "state/store/account.h"
#include "state/store/settings.h"
#include "state/store/statistics.h"
#include "ui/screens/transitions.h"

#include <utility>

namespace zuv::Explore_Manager {
namespace {

/// The manager starts on the frame after it was made, once the login that made it has ended.
Routine start_on_next_frame() {
    co_await next_frame;
    NetworkPrompt::check_connection_first_time();
    if (SaveDataManager::STATS_total_uploaded_levels >= 1) {
        get_my_player_info();
    }
    GameServiceManager::get_online_level_numbers(on_level_number_received);
    GameServiceManager::get_current_olympus_index(
        static_cast<int>(GameServiceManager::OlympusIndexAsk::community_start));
    // Until the settings arrive the title holder's name is the default one, which would take the colour from its
    // rightful holder.
    GameServiceManager::GET_REMOTE_VARIABLES(check_goo_colour);
}

} // namespace

void create_once() {
    static bool created = false;
    if (!std::exchange(created, true)) {
        static_cast<void>(start_routine(GameServiceManager::client_node(), start_on_next_frame()));
    }
}

void connect_downloads() {
    Transition_Manager::hands.download_explore_level_info = download_explore_level_info;
}

void check_goo_colour() {
    const bool title_holders_colour = SaveDataManager::MY_LEVELS_COLOUR_INDEX == GlobalSettings::goo_colour_index;
    if (title_holders_colour && RemoteVariables::GOD_OF_OLYMPUS != GameServiceManager::playerName) {
        SaveDataManager::set_my_levels_colour_index(0);
    }
}

void on_level_number_received(int num_online_lvls) {
    change_title_text::number_online_lvls = num_online_lvls;
}

} // namespace zuv::Explore_Manager
