/*
 * Turns the start options into a running game. The constructor builds the engine, copies the
 * options into global settings, starts the saved state, then fills the connections and scene
 * definitions before it loads a scene. Nearly all of this lives in globals rather than in the
 * object, which itself holds just the engine.
 */
#include "app/game.h"

#include "app/community_service.h"
#include "app/ports/connect_ports.h"
#include "app/scenes/game_scene.h"
#include "app/scenes/start_up_intro.h"
#include "app/state_connections.h"
#include "community/play/play_level.h"
#include "core/controls/control_manager.h"
#include "core/level/global_settings.h"
#include "core/status/scene_names.h"
#include "engine/scene/world.h"
#include "menu/pages/shop_cards.h"
#include "menu/select/select_scenes.h"
#include "music/read_ahead.h"
#include "online/actions/action_connections.h"
#include "popups/catalogue_connections.h"
#include "popups/messages/notifications.h"
#include "popups/profile_colours/profile_colours.h"
#include "popups/purchases/confirm_purchase_popup.h"
#include "popups/settings/settings_details.h"
#include "screens/ads/adverts.h"
#include "screens/scene_menu/scene_menu_scenes.h"
#include "state/build_settings.h"
#include "state/start_up.h"
#include "state/store/settings.h"
#include "ui/background/ui_level_generation.h"
#include "ui/popups/standard_rules.h"
#include "ui/screens/back_key.h"

#include <spdlog/spdlog.h>

namespace zuv {
namespace {

// Runs before the saved state starts, because the last call sets the account that the store reads.
// With an empty server address it merely registers how to start the embedded service; nothing
// listens yet.
void apply_options(const Options& options) {
    if (options.verbose) {
        spdlog::set_level(spdlog::level::info);
    }
    GlobalSettings::TESTING_ACTIVE = options.testing;
    GlobalSettings::IS_ADMIN = options.admin;
    GlobalSettings::VIDEO_RECORDING = options.recording;
    // One flag drives two settings: with phone true, STEAM_VERSION is false and the mouse acts as
    // touch; with it false, both are reversed.
    SaveDataManager::STEAM_VERSION = !options.phone;
    input().set_mouse_as_touch(options.phone);
    choose_community_service(options.server);
}

} // namespace

Game::Game(const Options& options, std::unique_ptr<Platform> platform) : engine_(std::move(platform)) {
    apply_options(options);
    load_build_settings();
    connect_game_state();
    SaveDataManager::start_up();
    connect_interface_ports();
    connect_mode_ports();
    CONTROL_MANAGER::Instance();
    POP_UP_generic::fill_standard_close_rules();
    POP_UP_generic::fill_standard_close_actions();
    POP_UP_generic::fill_notification_close_rule();
    POP_UP_generic::connect_pop_up_catalogue();
    POP_UP_generic::fill_purchase_pop_ups();
    POP_UP_generic::fill_settings_details();
    POP_UP_generic::fill_profile_colours();
    GameServiceManager::connect_community_actions();
    Explore_Manager::connect_community_play();
    // Captures nothing, so the stored callback holds no reference to this object.
    shop_hands::watch_ad_for_bits = [] { ADVERTS_NEW::show_rewarded_ad(ADVERTS_NEW::Reward::bits); };
    define_game_scene();
    define_menu_scene();
    define_new_uploads_scene();
    define_select_scenes(start_requested_intro_on_start_screen);
    define_ui_background_scene();
    // Its shop gives bits away: only a debug start has it.
    if (options.carousel) {
        define_scene_menu_scenes();
    }
    world().persistent().add_child("Back key").add<android_back_button_controller>();
    world().persistent().add_child("Level sounds read ahead").add<LevelSoundsReadAhead>();
    // The scene-based select screens have no way in from the wheel menu, so they stand alone.
    world().load_scene(options.carousel ? scene_names::start_screen : scene_names::menu);
}

// The embedded service sits in a function-local static, so without this call it would outlive
// engine_. After a start on a remote address the pointer is empty and the reset does nothing.
Game::~Game() {
    stop_community_service();
}

} // namespace zuv
