/*
 * Applies the player's settings to the renderer and the platform, and keeps most of them in the
 * preferences for the next start. At start-up the stored values are read back, and the window
 * settings go through the same setters that a change by the player uses. The colour of the
 * player's levels is kept with the marked store data instead.
 */
#include "state/store/settings.h"

#include "engine/platform/platform.h"
#include "engine/render/renderer.h"
#include "engine/scene/events.h"
#include "state/state_events.h"
#include "state/store/changes.h"
#include "state/store/unlocks.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace zuv::SaveDataManager {

namespace {

constexpr char audio_key[] = "audio_is_on";
constexpr char anti_aliasing_key[] = "video_anti_aliasing";
constexpr char v_sync_key[] = "video_v_sync";
constexpr char full_screen_key[] = "video_fullscreen";
constexpr int last_language = 9;

bool is_switch(int index) {
    return index == 0 || index == 1;
}

// Tests only that the index lies within the list; one outside it becomes 0.
int checked_colour(int index) {
    return entry_at(profile_colour_unlocked_int, index) ? index : 0;
}

} // namespace

bool turn_audio_on_off() {
    // Flips the stored value, not the one in memory; anything other than 1 counts as off and so
    // turns the audio on.
    AUDIO_is_on = preferences().get_int(audio_key) == 1 ? 0 : 1;
    preferences().set_int(audio_key, AUDIO_is_on);
    return AUDIO_is_on == 1;
}

void set_anti_aliasing(int multiplier) {
    preferences().set_int(anti_aliasing_key, multiplier);
    renderer().set_anti_aliasing(multiplier);
    spdlog::info("video_anti_aliasing = {}", renderer().anti_aliasing());
}

void set_v_sync(int index) {
    // Any other index is logged but neither stored nor applied.
    if (is_switch(index)) {
        preferences().set_int(v_sync_key, index);
        platform().set_vertical_sync(index == 1);
    }
    spdlog::info("video_v_sync = {}", index);
}

void set_fullscreen(int index) {
    if (is_switch(index)) {
        preferences().set_int(full_screen_key, index);
        platform().set_resolution(platform().screen_size(), index == 1);
    }
}

void set_my_levels_colour_index(int index) {
    spdlog::info("my levels index = {}", index);
    set_and_mark(MY_LEVELS_COLOUR_INDEX, checked_colour(index));
    EventsManager::Raise(MyLevelsColourChangedEvent{});
}

void set_screen_resoltuions() {
    SCREEN_RES = STEAM_VERSION ? platform().resolutions() : std::vector<IVec2>();
    std::ranges::reverse(SCREEN_RES);
    // Removes only neighbouring repeats, so equal sizes must come next to each other in the
    // platform's list. Sizes A, A, B end up as B, A.
    SCREEN_RES.erase(std::unique(SCREEN_RES.begin(), SCREEN_RES.end()), SCREEN_RES.end());
}

void load_settings() {
    renderer().set_anti_aliasing(preference_or_set(anti_aliasing_key, 0));
    const int language = preference_or_set("language", 0);
    // Languages 0 to 9 are accepted; a stored 12 is used as 0, though the preference keeps its 12.
    SETTINGS_language = language >= 0 && language <= last_language ? language : 0;
    AUDIO_is_on = preference_or_set(audio_key, 1);
    // Checks the value already in memory, so that has to be loaded before this runs.
    MY_LEVELS_COLOUR_INDEX = checked_colour(MY_LEVELS_COLOUR_INDEX);
}

void restore_window_settings() {
    // Without a stored choice the platform's own vertical sync is left alone; likewise the
    // resolution is touched only if full screen was stored as 1.
    if (preferences().has(v_sync_key)) {
        set_v_sync(preferences().get_int(v_sync_key));
    }
    if (preferences().get_int(full_screen_key) == 1) {
        set_fullscreen(1);
    }
}

int get_saved_int(std::string_view preference_name) {
    return preferences().get_int(preference_name);
}

} // namespace zuv::SaveDataManager
