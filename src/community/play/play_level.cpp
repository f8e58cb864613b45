#include "community/play/play_level.h"

#include "community/play/pending_like_sending.h"
#include "core/game/game_manager.h"
#include "core/status/open_menu.h"
#include "core/status/play_modes.h"
#include "menu/level_button.h"
#include "music/menu/volume_controller.h"
#include "online/dispatcher/network_prompt.h"
#include "ui/screens/transitions.h"
#include "ui/widgets/amounts.h"

#include <spdlog/spdlog.h>

namespace zuv::Explore_Manager {

void play_online_level(const std::string& level_id) {
    // The menu opens the level once its file has come; a file of an earlier level must not open this one.
    NetworkPrompt::level_download_completed = false;
    NetworkPrompt::AttemptNetworkOperation(NETWORK_OPERATIONS::DOWNLOAD_LEVEL, OnDownloadComplete_onlinelvl,
                                           OnDownloadFailed_onlinelvl, {.text = level_id});
}

void OnDownloadComplete_onlinelvl() {
    GameManager::GAME_MODE = GAMEMODE::ONLINE;
    close_after_button_pressed();
}

void OnDownloadFailed_onlinelvl() {
    spdlog::info("download level failed");
}

void close_after_button_pressed() {
    Create_Main_Menu::play_button_active = false;
    Create_Main_Menu::target_menu_zoom_layer = 3;
    if (Transition_Manager* transitions = Transition_Manager::Instance()) {
        transitions->transition_started(Transition_Manager::into_game);
    }
    if (auto* volumes = AUDIO_master_volume_controller::find()) {
        volumes->change_background_vol(AUDIO_master_volume_controller::background_drone_volume_game);
    }
    // The level's screen has no room for the balances; the menu brings them back on the way out.
    if (auto* counters = currency_alpha::find()) {
        counters->hide_currency_coins();
        counters->hide_currency_likes();
        counters->hide_currency_deltas();
    }
}

void connect_community_play() {
    Button_Controller_Play::hands.play_online_level = play_online_level;
    Button_Controller_Play::hands.download_running = [] { return NetworkPrompt::DOWNLOADING_DATA; };
    Transition_Manager::hands.level_download_completed = [] { return NetworkPrompt::level_download_completed; };
    Transition_Manager::hands.leaving_community_level = leaving_game;
}

} // namespace zuv::Explore_Manager
