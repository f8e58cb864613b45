#include "online/actions/creator_info.h"

#include "core/status/open_menu.h"
#include "music/menu/menu_sounds.h"
#include "online/actions/community_event.h"
#include "protocol/events.h"
#include "protocol/keys.h"
#include "state/store/community.h"
#include "state/store/statistics.h"
#include "ui/screens/transitions.h"

#include <spdlog/spdlog.h>

namespace zuv::GameServiceManager {
namespace {

namespace event = protocol::event;
namespace key = protocol::key;

/// The title wedges from which the answer leads on, and the menu that each opens.
struct WedgeMove {
    int wedge;
    int menu;
};
constexpr WedgeMove wedge_moves[] = {{1, 3}, {5, 7}};
constexpr int submenu_drone = 2;

void move_into_wedge() {
    for (const WedgeMove& move : wedge_moves) {
        if (move.wedge != Create_Main_Menu::index_to_rotate_to) {
            continue;
        }
        // The wedge opens on its first press, before the title wheel has come to rest on it: its wheel's pop-ups go by
        // the wedge the player chose.
        Rotate_main_menus::current_main_menu_index = Create_Main_Menu::index_to_rotate_to;
        if (auto* transitions = Transition_Manager::find()) {
            transitions->transition_started(move.menu);
        }
        if (auto* sounds = AUDIO_UI_play_controller::find()) {
            sounds->play_submenu_drone_sound_sound(submenu_drone, true);
        }
        return;
    }
    spdlog::info("creator quality updated at wedge {}", Create_Main_Menu::index_to_rotate_to);
}

} // namespace

void update_creator_quality(Action on_success) {
    send_community_event(event::update_creator_quality,
                         {{std::string(key::creator_num_levels_uploaded), SaveDataManager::STATS_total_uploaded_levels},
                          {std::string(key::creator_quality), SaveDataManager::EXPLORE_creator_quality}},
                         {"creator quality update response error"},
                         [on_success = std::move(on_success)](const ScriptData&) {
                             move_into_wedge();
                             if (on_success) {
                                 on_success();
                             }
                         });
}

void set_player_info_my_level_colour(int index) {
    send_community_event(event::update_my_colour, {{std::string(key::new_colour_index), index}},
                         {"PLAYER INFO COLOUR UPDATED error = ", true},
                         [](const ScriptData&) { spdlog::info("PLAYER INFO COLOUR UPDATED"); });
}

} // namespace zuv::GameServiceManager
