/*
 * Builds the disc's cells from a level and keeps a reference to each by cell index, through which
 * the animations reach them. GenerateLevelPlatforms stores the level and publishes its header in
 * statics that other code, such as the game camera, reads. It must run before GenerateLevelCoins,
 * which works from the stored level. Coins can be built again after a reset has destroyed them.
 */
#include "core/disc/level_generator.h"

#include "core/controls/control_manager.h"
#include "core/disc/cell_shapes.h"
#include "core/disc/coin.h"
#include "core/disc/level_schematic_manager.h"
#include "core/disc/platform_controller.h"
#include "core/level/disc_grid.h"
#include "effects/celebration/celebration_manager.h"
#include "effects/colours/theme.h"
#include "engine/render/mesh_renderer.h"

#include <algorithm>

namespace zuv {
namespace {

void read_header(const Level& level) {
    // The glow option overrides the level's own theme.
    LevelGenerator::back_colour = CONTROL_MANAGER::glow_toggle ? Colours::glowing_theme : level.background();
    LevelGenerator::camera_effects_type = level.camera_effect();
    for (int effect = 0; effect < shape_effect_count; ++effect) {
        LevelGenerator::shape_effects_type[effect] = level.shape_effect(effect);
    }
    LevelGenerator::current_taps_target = level.taps_target();
    LevelGenerator::current_time_target_ticks = level.time_target();
    LevelGenerator::current_time_target = static_cast<float>(level.time_target()) / steps_per_second;
    LevelGenerator::same_solutions = level.same_solutions();
}

} // namespace

bool LevelGenerator::has_celebration_effects() {
    return camera_effects_type > 0 || std::ranges::any_of(shape_effects_type, std::identity{});
}

// The header is read first because the celebration delay and the colours depend on the statics it
// fills. The outermost ring goes back to -1 before the cells are built, since build_cell can only
// raise it; a larger level's ring would otherwise remain.
void LevelGenerator::GenerateLevelPlatforms(const Level& level) {
    level_ = level;
    read_header(level);
    CelebrationManager::set_delay_time(1);
    if (has_celebration_effects()) {
        CelebrationManager::set_delay_time(2);
    }
    Colours::update_special_platform_colours(back_colour);
    MAX_LAYER_FOR_LEVEL = -1;
    for (int index = level_index::first_cell; index < level_index::cells_end; ++index) {
        if (!Utilities::IsCellUnoccupied(level.cell(index))) {
            build_cell(index);
        }
    }
    disc_.ResetCurrentLevel();
}

void LevelGenerator::GenerateLevelCoins() {
    for (int index = level_index::first_cell; index < level_index::editable_end; ++index) {
        if (level_.cell(index) == CELL_ID::COIN) {
            build_cell(index);
        }
    }
}

void LevelGenerator::build_cell(int index) {
    const CELL_ID kind = level_.cell(index);
    const int ring = Utilities::ConvertIndexToLayer(index);
    const bool is_coin = kind == CELL_ID::COIN;

    Node& cell = disc_.node().add_child(is_coin ? "Coin" : "Wedge");
    if (is_coin) {
        pose_coin(cell, index);
        cell.add<Coin>(index);
    } else {
        pose_wedge(cell, index);
    }
    auto& renderer = cell.add<MeshRenderer>(is_coin ? coin_mesh() : wedge_mesh(ring));
    // A rebuilt coin replaces the entry of the one that stood in its cell before.
    all_platforms[index] = cell.add<platform_controller>(renderer, kind, Utilities::ConvertIndexToSegment(index));
    // Coins count too, and the camera takes its distance from this when play starts.
    MAX_LAYER_FOR_LEVEL = std::max(MAX_LAYER_FOR_LEVEL, ring);
}

void LevelGenerator::reset_platform_positions() {
    for (const auto& platform : all_platforms) {
        // Cells without a wedge or coin have an empty entry.
        if (platform) {
            platform->reset_to_start_positions();
        }
    }
}

void LevelGenerator::make_platforms_dissolve() {
    for (const auto& platform : all_platforms) {
        if (platform) {
            platform->make_platforms_disappear();
        }
    }
}

// An index outside the cells, or a cell with nothing in it, is ignored.
void LevelGenerator::make_this_platform_go_white(int index) {
    if (index >= 0 && index < level_index::cells_end && all_platforms[index]) {
        all_platforms[index]->make_this_platform_go_white();
    }
}

} // namespace zuv
