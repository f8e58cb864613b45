/*
 * These commands read the level editor without changing it: where a cell stands on the screen,
 * what the edited level holds and what a save slot holds. The edited level and a saved one go
 * through the same summary, so their answers can be compared field by field. Arguments are checked
 * before a cell or slot is looked up, and a bad one throws.
 */
#include "drive/editor_commands.h"

#include "core/level/cell.h"
#include "core/level/disc_grid.h"
#include "core/level/level_array.h"
#include "core/status/test_play.h"
#include "editor/disc/editor_disc.h"
#include "engine/platform/platform.h"
#include "state/store/editor_slots.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace zuv::drive {

void describe_editor_cell(Request& request) {
    const int ring = request.count();
    const int segment = request.count();
    request.end();
    // The ring is tested first, so the segment count is asked for only with a ring in range.
    if (ring < 2 || ring > GlobalSettings::MAX_LAYERS_IN_DATA - 1 ||
        segment >= Utilities::GetNumberOfSegmentsInLayer(ring)) {
        throw std::runtime_error("the editor's cells are rings 2 to 25, segments from 0 round the ring");
    }
    const int index = Utilities::cell_index(ring, segment);
    const Editor_disc* disc = Editor_disc::find();
    const std::optional<Vec2> place = disc ? disc->screen_place_of(index) : std::nullopt;
    if (!place) {
        throw std::runtime_error("the editor is not on the screen");
    }
    const float height = static_cast<float>(platform().screen_size().y);
    // The vertical place is flipped, from counting up from the bottom to counting down from the
    // top: on a screen 720 high, 700 becomes 20.
    request.answer["at"] = {std::lround(place->x), std::lround(height - place->y)};
    request.answer["kind"] = LevelEditorLevelGenerator::levelArray[static_cast<std::size_t>(index)];
}

namespace {

/// The targets and the solutions of a level array, as the results screen writes them back.
void describe_header(std::span<const int> values, nlohmann::ordered_json& answer) {
    // An index past the end reads as 0, so a short array gives zero targets instead of an access
    // outside it.
    const auto at = [&](int index) { return index < std::ssize(values) ? values[static_cast<std::size_t>(index)] : 0; };
    answer["taps target"] = at(level_index::taps_target);
    answer["time target"] = at(level_index::time_target);
    answer["same solutions"] = at(level_index::same_solutions) == same_solutions_marker;
    nlohmann::ordered_json& taps = answer["taps solution"] = nlohmann::ordered_json::array();
    // The taps end at the first 0: 12, 40, 0 gives [12, 40]. With no 0 stored, the end of the
    // array stops the loop through the same rule.
    for (int index = level_index::taps_solution; at(index) != 0; ++index) {
        taps.push_back(at(index));
    }
    // Only cells before the editable end are searched, so header values equal to the coin's number
    // are not counted. The minimum keeps the range inside a short array.
    answer["coins"] = std::ranges::count(values.first(std::min<std::size_t>(values.size(), level_index::editable_end)),
                                         static_cast<int>(CELL_ID::COIN));
}

} // namespace

void describe_editor_level(Request& request) {
    request.end();
    describe_header(LevelEditorLevelGenerator::levelArray, request.answer);
}

void describe_editor_slot(Request& request) {
    const int slot = request.count();
    request.end();
    if (slot < 1 || slot > GlobalSettings::PLAYER_LEVEL_SLOTS) {
        throw std::runtime_error("the slots are 1 to 30");
    }
    // Slots count from 1 in the command and from 0 in the store, so slot 1 loads 0.
    const std::optional<IndividualUserGeneratedLevelEntry> entry = SaveDataManager::LoadUserLevelFromSlot(slot - 1);
    request.answer["empty"] = !entry.has_value();
    if (entry) {
        request.answer["name"] = entry->levelName;
        request.answer["values"] = entry->levelArray.size();
        describe_header(entry->levelArray, request.answer);
    }
}

} // namespace zuv::drive
