#include "editor/level_model.h"

#include "core/events/events.h"
#include "core/level/disc_grid.h"
#include "editor/panels/help_columns.h"
#include "editor/screen/canvas_web.h"
#include "engine/scene/events.h"
#include "popups/editor/editor_choices.h"
#include "popups/purchases/purchase_execution.h"
#include "state/store/prompts.h"
#include "ui/tutorials/tutorials.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <deque>

namespace zuv::LevelEditorLevelGenerator {
namespace {

constexpr int coin = static_cast<int>(CELL_ID::COIN);
constexpr int budget = GlobalSettings::MAXIMUM_COINS_LEVEL_EDITOR;
constexpr int first_ring = 2;
constexpr int last_ring = GlobalSettings::MAX_LAYERS_IN_DATA - 1;

/// Oldest first.
std::deque<LevelValues> previousArrays;
bool firstChangeOccured = true;
int coinCount = budget;
/// Coins in the cells, counted as they change: a loaded level may hold more than the budget allows.
int coins_on_disc = 0;
float disc_rotation = 0;

/// The cells that a wedge of the disc shows: rings 2 to 25.
constexpr bool has_wedge(int index) {
    return index >= level_index::first_cell && index < level_index::editable_end;
}

/// Stores a value and keeps the coins counted. Under the budget, the coins left follow the coins on the disc, so
/// that erasing a coin beyond the budget gives none back.
void put(int index, int value) {
    int& cell = levelArray[static_cast<std::size_t>(index)];
    if (has_wedge(index)) {
        coins_on_disc += (value == coin) - (cell == coin);
        if (!GlobalSettings::IS_ADMIN) {
            coinCount = std::clamp(budget - coins_on_disc, 0, budget);
        }
    }
    cell = value;
}

/// The pop-ups open on the options of the level, after a load as after an undo.
void show_options_in_popups() {
    POP_UP_generic::set_background_button_toggle(levelArray[level_index::background]);
    POP_UP_generic::set_cam_effects_toggle(levelArray[level_index::camera_effect]);
    const auto shape = [](int effect) {
        return levelArray[static_cast<std::size_t>(level_index::shape_effects + effect)];
    };
    POP_UP_generic::set_effects_toggle(shape(0), shape(1), shape(2), shape(3), shape(4), shape(5));
}

/// The smallest canvas that holds the outermost cell in use: up to ring 10, up to ring 19, or all.
int canvas_for(const Level& level) {
    constexpr int medium_from_ring = 10;
    constexpr int large_from_ring = 19;
    int outermost = 0;
    const std::span<const int> values = level.values();
    for (int index = level_index::editable_end; index >= 0; --index) {
        if (values[static_cast<std::size_t>(index)] > 0) {
            outermost = index / GlobalSettings::SEGMENTS_IN_LOWER_LAYER - 1;
            break;
        }
    }
    return outermost >= large_from_ring ? 2 : outermost >= medium_from_ring ? 1 : 0;
}

} // namespace

void GenerateLevel() {
    levelArray.fill(0);
    previousArrays.clear();
    firstChangeOccured = true;
    coinCount = budget;
    coins_on_disc = 0;
    disc_rotation = 0;
    current_taps_target = 0;
    current_time_target = 0;
}

void SetWedge(int materialIndex, int arrayIndex) {
    EventsManager::Raise(OnLevelChangedEvent{});
    if (!has_wedge(arrayIndex) || levelArray[static_cast<std::size_t>(arrayIndex)] == materialIndex) {
        return;
    }
    // Painting over the disc puts the help texts beside the panels away.
    if (materialIndex != 0) {
        POP_UP_generic::destroy_editor_menu_text();
        POP_UP_generic::destroy_editor_pallette_text();
    }
    if (!firstChangeOccured) {
        previousArrays.push_back(levelArray);
        if (std::ssize(previousArrays) >= undoCount) {
            previousArrays.pop_front();
        }
        firstChangeOccured = true;
        SaveDataManager::num_segments_drawn_add_one();
    }
    // The snapshot comes first: a refused coin is still a step of undo.
    if (materialIndex != coin || GlobalSettings::IS_ADMIN || coinCount > 0) {
        put(arrayIndex, materialIndex);
    }
}

void OnNewBlocksToBePlaced() {
    firstChangeOccured = false;
}

void OnBlockPlacementFinished() {
    firstChangeOccured = true;
}

void OnUndoClicked() {
    if (TUTORIALS::tutorial_active || previousArrays.empty()) {
        return;
    }
    const std::optional<Level> snapshot = Level::from_values(previousArrays.back());
    previousArrays.pop_back();
    if (snapshot) {
        UpdateLevelFromArray(*snapshot, false, false);
    }
}

bool can_undo() {
    return !previousArrays.empty();
}

void forget_undo() {
    previousArrays.clear();
}

int undo_snapshots() {
    return static_cast<int>(previousArrays.size());
}

int coins_left() {
    return coinCount;
}

void RotateWorld(int direction, float degreesToRotateBy) {
    EventsManager::Raise(OnLevelChangedEvent{});
    disc_rotation =
        Utilities::Modulas(disc_rotation + static_cast<float>(direction) * degreesToRotateBy, Utilities::full_turn);
}

float rotation() {
    return disc_rotation;
}

void ClearLevel() {
    levelArray[level_index::background] = 0;
    levelArray[level_index::camera_effect] = 0;
    std::fill_n(levelArray.begin() + level_index::shape_effects, shape_effect_count, 0);
    for (int index = 0; index < std::ssize(levelArray); ++index) {
        SetWedge(0, index);
    }
}

void UpdateLevelFromArray(const Level& level, bool resetRotation, bool update_web_size) {
    ClearLevel();
    current_taps_target = level.taps_target();
    current_time_target = level.time_target();
    if (resetRotation) {
        disc_rotation = 0;
    }
    const std::span<const int> values = level.values();
    for (int index = 0; index < std::ssize(values); ++index) {
        const int value = values[static_cast<std::size_t>(index)];
        SetWedge(value, index);
        // Coins beyond the budget are kept, and drawn: the level is shown as it is.
        put(index, value);
    }
    if (update_web_size) {
        POP_UP_generic::canvas_size_selected = canvas_for(level);
        if (auto* web = Editor_web_manager::find()) {
            web->change_canvas_size(POP_UP_generic::canvas_size_selected);
        }
    }
    show_options_in_popups();
}

bool LoadLevelFromText(std::string_view text) {
    spdlog::info("load level for text");
    const std::optional<Level> level = Level::from_text(text);
    if (!level) {
        spdlog::warn("the editor loads nothing: the text is not a level");
        return false;
    }
    forget_undo();
    UpdateLevelFromArray(*level, true, true);
    return true;
}

LevelValues SaveLevelToArray() {
    LevelValues out{};
    std::copy_n(levelArray.begin(), level_index::first_cell, out.begin());
    for (int ring = first_ring; ring <= last_ring; ++ring) {
        const int cells = Utilities::GetNumberOfSegmentsInLayer(ring);
        const int first = Utilities::GetTotalCellsTakenUpToLayer(ring);
        // Halves to even, as the disc's turn is read.
        const auto turn =
            static_cast<int>(std::nearbyint(disc_rotation / Utilities::GetRotationOfSegmentInLayer(ring)));
        for (int segment = 0; segment < cells; ++segment) {
            out[static_cast<std::size_t>(first + segment)] =
                levelArray[static_cast<std::size_t>(first + Utilities::Modulas(segment + turn, cells))];
        }
    }
    std::copy(levelArray.begin() + level_index::same_solutions, levelArray.end(),
              out.begin() + level_index::same_solutions);
    return out;
}

std::string levelToString(std::span<const int> level) {
    return write_level_text(level);
}

} // namespace zuv::LevelEditorLevelGenerator
