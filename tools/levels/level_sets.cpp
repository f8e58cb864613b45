/*
 * Holds the fixed table of level sets and the rules that depend on a set, and maps between slots,
 * file names and project folders. Other code refers to a set by its address in the table, so a
 * LevelSet should be passed by pointer or reference and not copied.
 */
#include "levels/level_sets.h"

#include "levels/design/notation.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace zuv {
namespace {

namespace fs = std::filesystem;

constexpr int world_size = GlobalSettings::NUMBER_LEVELS_PER_PLAY_WORLD;
constexpr int longest_month = 31;

// The order is that of the save slots, not of opening: world-9 opens at 60 completed levels,
// before world-6 at 70. Columns left out take the defaults of LevelSet, so the reserve and the
// community may use kinds up to FADE.
constexpr LevelSet sets[] = {
    {"world-0", SetRole::core_world, world_size, CELL_ID::JUMP, 0, 0},
    {"world-1", SetRole::core_world, world_size, CELL_ID::SPEED, 33, 10},
    {"world-2", SetRole::core_world, world_size, CELL_ID::DEATH, 23, 20},
    {"world-3", SetRole::core_world, world_size, CELL_ID::FLOAT, 11, 30},
    {"world-4", SetRole::core_world, world_size, CELL_ID::TELEPORT, 1, 40},
    {"world-5", SetRole::core_world, world_size, CELL_ID::STICKY, 49, 50},
    {"world-6", SetRole::themed_world, world_size, CELL_ID::FADE, 13, 70},
    {"world-7", SetRole::themed_world, world_size, CELL_ID::FADE, 12, 80},
    {"world-8", SetRole::themed_world, world_size, CELL_ID::FADE, 32, 90},
    {"world-9", SetRole::core_world, world_size, CELL_ID::FADE, 7, 60},
    {"daily-0", SetRole::daily, longest_month, CELL_ID::SPEED},
    {"daily-1", SetRole::daily, longest_month, CELL_ID::FLOAT},
    {"daily-2", SetRole::daily, longest_month, CELL_ID::STICKY},
    {"reserve", SetRole::reserve, 1},
    {"community", SetRole::community, 24},
};

/// Themes in which every kind of cell is easy to tell.
constexpr int clear_themes[] = {41, 22, 31, 17, 49, 10, 24, 33, 47, 26, 20, 11, 14, 1, 52, 34, 28};

} // namespace

bool LevelSet::allows(CELL_ID special_kind) const {
    // Compares places in special_kinds. A kind missing from that list is found at its end, and so
    // is refused as long as newest_kind is listed.
    return std::ranges::find(special_kinds, special_kind) <= std::ranges::find(special_kinds, newest_kind);
}

int LevelSet::leeway(int number) const {
    constexpr int first_lessons = 5;
    constexpr int generous = 12;
    constexpr int fair = 6;
    constexpr int tight = 4;
    // Tells the first world by address, so a copy of its entry would get 6 ticks for levels 1 to 5
    // instead of 12.
    if (this == &sets[0] && number <= first_lessons) {
        return generous;
    }
    return role == SetRole::core_world || role == SetRole::daily ? fair : tight;
}

int LevelSet::usual_theme(int number) const {
    // Numbers start at 1. The 17 clear themes repeat, so level 18 gets 41 again, as level 1 does.
    return is_world() ? theme : clear_themes[(number - 1) % std::ssize(clear_themes)];
}

std::span<const LevelSet> level_sets() {
    return sets;
}

const LevelSet* find_level_set(std::string_view name) {
    const LevelSet* const set = std::ranges::find(sets, name, &LevelSet::name);
    return set == std::end(sets) ? nullptr : set;
}

std::string Slot::file_name() const {
    return fmt::format("{:02}.txt", number);
}

std::string Slot::name() const {
    return fmt::format("{}/{:02}", set->name, number);
}

Slot slot_of_file(const fs::path& file) {
    // Made absolute first, so that a bare "03.txt" still has a folder to name its set. Only the
    // nearest folder counts.
    const LevelSet* const set = find_level_set(fs::absolute(file).lexically_normal().parent_path().filename().string());
    // An unknown set skips the loop, and a number past the set's size matches nothing:
    // daily-0/32.txt ends up in the reserve. Names must match exactly, so "3.txt" is no level 3.
    for (Slot slot{set, 1}; set != nullptr && slot.number <= set->size; ++slot.number) {
        if (file.filename() == slot.file_name()) {
            return slot;
        }
    }
    return {find_level_set("reserve"), 1};
}

Project Project::find() {
    std::error_code ignored;
    // If the link cannot be read the path is empty, has no relative part, and is passed over
    // without an error.
    for (fs::path folder : {fs::current_path(), fs::read_symlink("/proc/self/exe", ignored)}) {
        for (; folder.has_relative_path(); folder = folder.parent_path()) {
            if (fs::is_directory(folder / "designs")) {
                return {folder};
            }
        }
    }
    throw std::runtime_error("cannot find designs/; run this inside the project");
}

fs::path Project::design_file(const LevelSet& set) const {
    return root / "designs" / fmt::format("{}.txt", set.name);
}

} // namespace zuv
