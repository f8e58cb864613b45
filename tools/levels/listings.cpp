/*
 * Builds the text of worlds.json and of the community catalogue in memory; writing them is left to
 * the caller. Names come from the design files, while the catalogue's figures come from replaying
 * the stored taps solution of each level text. So the level texts must be up to date before
 * listings_of is called.
 */
#include "levels/listings.h"

#include "levels/design/design_file.h"
#include "levels/level_file.h"
#include "levels/proof/route_facts.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace zuv {
namespace {

using Json = nlohmann::ordered_json;

/// Each world's names have a line to themselves, between lines that never change, so that work on two worlds merges.
std::string worlds_text(const Project& project) {
    std::vector<std::string> worlds;
    // A world without a design file still gets an entry, with an empty list of levels, so the
    // worlds after it keep their positions.
    for (const LevelSet& set : level_sets()) {
        if (set.is_world()) {
            // Only the names go through Json, which quotes and escapes them. The doubled braces
            // are fmt's way to print one.
            worlds.push_back(
                fmt::format("    {{\n      \"levelProgressNeededForUnlock\": {},\n      \"levels\": {}\n    }}",
                            set.levels_to_unlock, Json(level_names(project, set)).dump()));
        }
    }
    return fmt::format("{{\n  \"worlds\": [\n{}\n  ]\n}}\n", fmt::join(worlds, ",\n"));
}

/// The service measures difficulty in attempts for each completion, which grow faster than our figure.
int expected_attempts(int difficulty) {
    constexpr int scale = 16;
    // Whole-number division: difficulty 10 gives 1 + 100 / 16 = 7, and anything from 0 to 3 gives
    // 1.
    return 1 + difficulty * difficulty / scale;
}

Json catalogue_entry(Slot slot, const std::string& name, const Level& level) {
    const Course course(level);
    const Replay solution(course, stored_taps(level, SolutionKind::taps));
    // The counts are those at the end of the replay, so they tell what the route used. Only the
    // DEATH figure below counts cells of the whole level.
    const AbilityCounts& counts = solution.states().back().counts;
    return {{"file", slot.file_name()},
            {"name", name},
            {"difficulty", expected_attempts(solution.is_solution() ? difficulty_of(level, solution) : 0)},
            {"ability_counts",
             {{"contains1_bounce", counts.num_1bounces},
              {"contains2_zoom", counts.num_2zoom},
              {"contains3_explode", level.count(CELL_ID::DEATH)},
              {"contains4_float", counts.num_4float},
              {"contains5_warp", counts.num_5warp},
              {"contains6_sticky", counts.num_6sticky},
              {"contains7_fade", counts.num_7fade}}}};
}

} // namespace

std::vector<std::string> level_names(const Project& project, const LevelSet& set) {
    std::vector<std::string> names;
    // The order is that of the designs, so the name at index 0 belongs to level 1.
    if (const auto file = project.design_file(set); std::filesystem::exists(file)) {
        for (const Design& design : read_design_file(file, set)) {
            names.push_back(design.name);
        }
    }
    return names;
}

std::vector<Listing> listings_of(const Project& project) {
    std::vector<Listing> listings = {{project.levels_folder() / "worlds.json", worlds_text(project)}};
    std::vector<std::string> entries;
    Slot slot{find_level_set("community"), 0};
    for (const std::string& name : level_names(project, *slot.set)) {
        // Counted before the file is looked for, so a level not made yet leaves a gap and the
        // names after it still go with their own files.
        ++slot.number;
        if (const auto file = project.level_file(slot); std::filesystem::exists(file)) {
            entries.push_back(catalogue_entry(slot, name, read_level_file(file)).dump());
        }
    }
    // With no entries there is no catalogue listing at all, and a catalogue.json already on disk
    // is left as it is.
    if (!entries.empty()) {
        listings.push_back({project.levels_folder() / slot.set->name / "catalogue.json",
                            fmt::format("[\n  {}\n]\n", fmt::join(entries, ",\n  "))});
    }
    return listings;
}

} // namespace zuv
