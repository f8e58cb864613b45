/*
 * Passes save requests on to the SaveKeeper and keeps a small device record in the preferences.
 * The four BINARY save functions only mark a file, while SAVE_LOCAL_DATA sets its preferences at
 * once, without the keeper. LOAD_BINARY_LOCAL_FOLDER reads the same four keys back, so both must
 * change together.
 */
#include "state/files/save_files.h"

#include "engine/storage/preferences.h"
#include "state/files/save_keeper.h"
#include "state/store/account.h"
#include "state/store/service_keys.h"

#include <spdlog/spdlog.h>

namespace zuv::SAVE_LOAD_BINARY {

namespace {

using namespace SaveDataManager;

constexpr char first_time_played_key[] = "first_time_played";
constexpr char steam_first_time_key[] = "steam_first_time";
constexpr char account_state_key[] = "my_account_state";
constexpr char first_connection_key[] = "first_time_connected_to_GS";

/// Without a keeper, as in a tool that only plays a level, the state lives in memory alone.
void mark(SaveFile file) {
    if (SaveKeeper* keeper = SaveKeeper::find()) {
        keeper->mark(file);
    }
}

/// A number that names none of the values up to `last` reads as the first.
template <typename Enum>
Enum read_enum(std::string_view key, Enum last) {
    // The range check needs an Enum whose values run from 0 to `last` without gaps. With a `last`
    // of 2, a stored 7 or -1 gives 0.
    const int stored = preferences().get_int(key);
    return static_cast<Enum>(stored >= 0 && stored <= static_cast<int>(last) ? stored : 0);
}

} // namespace

void SAVE_GENERAL_DATA_BINARY() {
    mark(SaveFile::general);
}

void SAVE_ONLINE_LEVELS_PLAYED_BINARY() {
    mark(SaveFile::played_levels);
}

void SAVE_ONLINE_LEVEL_SOLUTIONS_BINARY() {
    mark(SaveFile::solutions);
}

void SAVE_OFFLINE_LEVEL_PROGRESS_BINARY() {
    mark(SaveFile::progress);
}

void SAVE_LOCAL_DATA() {
    preferences().set_int(first_time_played_key, first_time_played);
    preferences().set_int(steam_first_time_key, steam_first_time);
    // The account state has a key for each service, so loading must build it with the same
    // per_service_key call.
    preferences().set_int(SaveDataManager::per_service_key(account_state_key), static_cast<int>(my_account_state));
    preferences().set_int(first_connection_key, static_cast<int>(previously_connected_to_GS));
    spdlog::info("Saved the device's own record");
}

void LOAD_BINARY_LOCAL_FOLDER() {
    if (!preferences().has(first_time_played_key)) {
        spdlog::info("The device has no record of its own yet");
    }
    // The value in memory is the default here, so a device without a record keeps it. The check
    // above only logs and does not end the function.
    first_time_played = preferences().get_int(first_time_played_key, first_time_played);
    steam_first_time = preferences().get_int(steam_first_time_key);
    my_account_state = read_enum(SaveDataManager::per_service_key(account_state_key), AccountState::has_password);
    previously_connected_to_GS = read_enum(first_connection_key, FirstConnection::completed);
}

} // namespace zuv::SAVE_LOAD_BINARY
