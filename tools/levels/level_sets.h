#pragma once

#include "core/level/cell.h"

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace zuv {

enum class SetRole { core_world, themed_world, daily, reserve, community };

/// One folder of shipped levels, and what is asked of them. Its levels are numbered from 1.
struct LevelSet {
    std::string_view name;
    SetRole role = SetRole::reserve;
    int size = 0;
    /// The last of `special_kinds` that it may use. A core world teaches this one.
    CELL_ID newest_kind = CELL_ID::FADE;
    /// Of a world: the theme of all its levels, and the completed levels that open it in the carousel.
    int theme = 0;
    int levels_to_unlock = 0;

    bool is_world() const { return role == SetRole::core_world || role == SetRole::themed_world; }
    bool allows(CELL_ID special_kind) const;
    /// The ticks of leeway that every tap of a level's taps solution needs.
    int leeway(int number) const;
    /// The theme of a level whose design names none.
    int usual_theme(int number) const;
};

/// The worlds come first, by save slot.
std::span<const LevelSet> level_sets();
/// Null if there is none.
const LevelSet* find_level_set(std::string_view name);

/// A level's place among the shipped ones.
struct Slot {
    const LevelSet* set = nullptr;
    int number = 0;

    /// Such as "03.txt" and "world-1/03".
    std::string file_name() const;
    std::string name() const;
};

/// The slot that a file is named for. A level from elsewhere is held to the rules of the reserve.
Slot slot_of_file(const std::filesystem::path& file);

/// Where the designs and the level texts are.
struct Project {
    std::filesystem::path root;

    /// The nearest folder with designs/ in it, above the working folder or else above the program. Throws if none.
    static Project find();

    std::filesystem::path design_file(const LevelSet& set) const;
    std::filesystem::path levels_folder() const { return root / "data" / "levels"; }
    std::filesystem::path level_file(Slot slot) const { return levels_folder() / slot.set->name / slot.file_name(); }
};

} // namespace zuv
