/*
 * Builds the player's state at launch, loads it again on request, and wipes it. start_up prepares
 * the key, the world definitions and the node that holds the save keeper, then hands over to
 * SET_START_DATA, which can also run alone later. Listeners learn of a load or a reset through
 * events.
 */
#include "state/start_up.h"

#include "core/status/open_menu.h"
#include "engine/engine.h"
#include "engine/scene/events.h"
#include "engine/storage/files.h"
#include "state/build_settings.h"
#include "state/clean_state.h"
#include "state/files/cipher.h"
#include "state/files/save_files.h"
#include "state/files/save_keeper.h"
#include "state/files/secret_box.h"
#include "state/remote/refresh_timer.h"
#include "state/remote/remote_variables.h"
#include "state/state_events.h"
#include "state/store/account.h"
#include "state/store/competition.h"
#include "state/store/offers.h"
#include "state/store/progress.h"
#include "state/store/settings.h"
#include "state/store/unlocks.h"

#include <spdlog/spdlog.h>

namespace zuv::SaveDataManager {

namespace {

void load_files(SaveKeeper& keeper) {
    bool made_any = false;
    for (const SaveFile file : all_save_files) {
        if (!keeper.load(file)) {
            // A file that did not load is filled by its format's migration and marked, so that the
            // flush below writes it.
            format_of(file).migrate();
            keeper.mark(file);
            made_any = true;
        }
    }
    SAVE_LOAD_BINARY::LOAD_BINARY_LOCAL_FOLDER();
    if (made_any) {
        keeper.flush();
        SAVE_LOAD_BINARY::SAVE_LOCAL_DATA();
    }
}

} // namespace

void start_up() {
    forget_state();
    EncryptionHelper::derive_key(build_settings.save_password, build_settings.save_salt);
    load_world_definitions(data_path("levels"));

    Node& holder = world().persistent().add_child("SaveDataManager");
    // The keeper must exist before SET_START_DATA, which looks it up and skips the save files when
    // it finds none.
    holder.add<SaveKeeper>(platform().data_folder());
    holder.add<RemoteRefreshTimer>();

    RemoteVariables::set_default_values();
    SET_START_DATA();
    set_screen_resoltuions();
    restore_window_settings();
}

void SET_START_DATA() {
    if (SaveKeeper* keeper = SaveKeeper::find()) {
        load_files(*keeper);
    }
    load_offers();
    load_cloud_save_stamps();
    load_account();
    load_settings();
    load_title_holder();

    derive_likes();
    unlock_world_saved_data(0);
    unlock_effects();
    if (core_worlds_unlocked()) {
        Create_Main_Menu::core_play_worlds_open = true;
    }
    // Raised last, so that listeners copy state whose unlocks and likes are already worked out.
    EventsManager::Raise(GameStateLoadedEvent{});
}

void RESET_ALL_SAVE_GAME_DATA() {
    spdlog::info("RESET GAME DATA");
    InitializeData();
    if (SaveKeeper* keeper = SaveKeeper::find()) {
        keeper->delete_everything();
    }
    SecretBox().delete_key();
    spdlog::info("RESET LOGIN NAME");
    // Listeners get the event before the engine is told to quit.
    EventsManager::Raise(GameStateResetEvent{});
    engine().quit();
}

} // namespace zuv::SaveDataManager
