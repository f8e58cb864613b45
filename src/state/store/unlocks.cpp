/*
 * Records what the player has opened in tables of 0 and 1, and answers whether worlds and pages
 * are open. Worlds pass through `slot_of_world` and community pages through `lockable_pages` to
 * find their entry, while the other unlocks use their index directly. Nothing here locks an entry
 * again. Community pages are saved at once, whereas the rest only mark the change.
 */
#include "state/store/unlocks.h"

#include "core/game/game_manager.h"
#include "engine/scene/events.h"
#include "state/state_events.h"
#include "state/store/changes.h"
#include "state/store/progress.h"
#include "state/store/statistics.h"

#include <algorithm>

namespace zuv::SaveDataManager {

namespace {

using Page = MENUS::CURRENT_SUB;

// Each slot from 0 to 9 appears once; a repeated slot would make two worlds unlock together.
// Changing the order would make existing unlocks count for other worlds.
constexpr std::array<int, world_count> slot_of_world{0, 1, 2, 3, 4, 5, 9, 6, 7, 8};
constexpr int core_world_count = 7;
constexpr int free_profile_colour = 10;

/// In the order of `worlds_online_unlocked_int`.
constexpr std::array lockable_pages{Page::EXPLORE_TRENDING, Page::EXPLORE_TOP_EASY,    Page::EXPLORE_TOP_MED,
                                    Page::EXPLORE_TOP_HARD, Page::EXPLORE_TOP_EXTREME, Page::EXPLORE_TOP_CREATORS,
                                    Page::EXPLORE_TOP_AUTO, Page::EXPLORE_TOP_HARDER};

// A page that is not in the list gives the index 8, one past the table, and so a null entry. The
// list and the table must keep the same order and length.
int* entry_of(Page page) {
    const auto index = std::ranges::find(lockable_pages, page) - lockable_pages.begin();
    return entry_at(worlds_online_unlocked_int, static_cast<int>(index));
}

} // namespace

void unlock_world_saved_data(int world) {
    if (const int* slot = entry_at(slot_of_world, world)) {
        set_entry_and_mark(worlds_unlocked_int, *slot, 1);
    }
}

bool core_worlds_unlocked() {
    // Goes through the map because the core worlds are not the first seven slots: they use 0 to 5
    // and 9, while slot 6 belongs to world 7.
    return std::all_of(slot_of_world.begin(), slot_of_world.begin() + core_world_count,
                       [](int slot) { return worlds_unlocked_int[slot] == 1; });
}

bool check_world_completed(int world) {
    int* announced = entry_at(worlds_completed_int, world);
    // Levels count from 0, so the last one is the number per world less one. `world` is not
    // compared with the level being played, so the caller must pass the world it belongs to. It
    // indexes `worlds_completed_int` directly, without the slot map.
    const bool last_level_done = GameManager::GAME_MODE == GameManager::GAMEMODE::OFFLINE &&
                                 currentLvlIndex == GlobalSettings::NUMBER_LEVELS_PER_PLAY_WORLD - 1 &&
                                 GetDataForCurrentLevel().completed;
    if (!last_level_done || !announced || *announced == 1) {
        return false;
    }
    // Set before the event is raised, so a listener that asks again is told false and the world is
    // not counted twice.
    set_and_mark(*announced, 1);
    add_and_mark(STATS_num_worlds_completed);
    EventsManager::Raise(WorldCompletedEvent{});
    return true;
}

void unlock_world_online_saved_data(Page this_sub_menu) {
    if (int* entry = entry_of(this_sub_menu)) {
        *entry = 1;
    }
    SAVE_LOAD_BINARY::SAVE_GENERAL_DATA_BINARY();
}

// A locked page and one outside the list both give 0, so the caller has to know beforehand whether
// the page can be locked.
int check_if_online_world_unlocked(Page this_sub_menu) {
    const int* entry = entry_of(this_sub_menu);
    return entry ? *entry : 0;
}

void unlock_editor_background(int background_index) {
    set_entry_and_mark(backgrounds_unlocked_int, background_index, 1);
}

void unlock_editor_palette(int palette_index) {
    set_entry_and_mark(palette_unlocked_int, palette_index, 1);
}

void unlock_editor_canvas_size(int canvas_index) {
    set_entry_and_mark(canvas_unlocked_int, canvas_index, 1);
}

void unlock_profile_colours(int index) {
    set_entry_and_mark(profile_colour_unlocked_int, index, 1);
}

void unlock_cam_effects(int index) {
    set_entry_and_mark(cam_effects_unlocked_int, index, 1);
}

void unlock_shape_effects(int index) {
    set_entry_and_mark(shape_effects_unlocked_int, index, 1);
}

void unlock_instant_replay_effects(int index) {
    set_entry_and_mark(instant_replay_effects_unlocked_int, index, 1);
}

void unlock_effects() {
    unlock_profile_colours(free_profile_colour);
    unlock_cam_effects(0);
    unlock_instant_replay_effects(0);
}

// The index counts within its tier, from 0 to 11. Each tier has its own table, so the same index
// in another tier is a different achievement.
void unlock_achieve_easy(int achieve_index) {
    set_entry_and_mark(achievements_easy_unlocked_int, achieve_index, 1);
}

void unlock_achieve_med(int achieve_index) {
    set_entry_and_mark(achievements_med_unlocked_int, achieve_index, 1);
}

void unlock_achieve_hard(int achieve_index) {
    set_entry_and_mark(achievements_hard_unlocked_int, achieve_index, 1);
}

void unlock_achieve_expert(int achieve_index) {
    set_entry_and_mark(achievements_expert_unlocked_int, achieve_index, 1);
}

void unlock_achieve_godlike(int achieve_index) {
    set_entry_and_mark(achievements_godlike_unlocked_int, achieve_index, 1);
}

} // namespace zuv::SaveDataManager
