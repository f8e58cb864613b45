#pragma once

#include "core/level/level.h"
#include "engine/scene/singleton.h"

#include <array>

namespace zuv {

class LevelSchematicManager;
class platform_controller;

/// Turns a level into wedges and coins on a disc, and animates them together.
class LevelGenerator final : public SceneSingleton<LevelGenerator> {
public:
    // Of the level last built.

    /// Its theme.
    static inline int back_colour = 0;
    static inline int camera_effects_type = 0;
    static inline std::array<bool, shape_effect_count> shape_effects_type{};
    static inline int current_taps_target = 0;
    /// The time target in seconds, and in hundredths.
    static inline float current_time_target = 0;
    static inline int current_time_target_ticks = 0;
    /// One play holds both the fewest taps and the best time.
    static inline bool same_solutions = false;
    /// The outermost ring with a wedge or a coin; -1 on an empty disc.
    static inline int MAX_LAYER_FOR_LEVEL = -1;

    /// The level has a camera effect or a music-shape effect, and so the longer celebration.
    static bool has_celebration_effects();

    explicit LevelGenerator(LevelSchematicManager& disc) : disc_(disc) {}

    /// Builds the wedges, once for a disc, applies the theme and fills the statics above.
    void GenerateLevelPlatforms(const Level& level);
    /// Builds the coins of that level. They destroy themselves when they are collected and at the next reset.
    void GenerateLevelCoins();

    const Level& level() const { return level_; }
    LevelSchematicManager& disc() const { return disc_; }

    /// Hides the wedges and coins and lets them fly in.
    void reset_platform_positions();
    void make_platforms_dissolve();
    /// A fading platform flashes into the colour of the background.
    void make_this_platform_go_white(int index);

private:
    void build_cell(int index);

    LevelSchematicManager& disc_;
    Level level_;
    /// By cell index.
    std::array<Ref<platform_controller>, level_index::cells_end> all_platforms;
};

} // namespace zuv
