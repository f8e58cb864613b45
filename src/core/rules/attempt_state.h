#pragma once

#include "core/level/cell.h"
#include "core/level/global_settings.h"
#include "core/rules/ability.h"
#include "core/rules/cell_changes.h"
#include "core/rules/game_stats.h"

#include <cstdint>
#include <type_traits>

namespace zuv {

enum class Outcome : std::uint8_t { playing, won, died };

/// The player never moves sideways; the disc turns under it.
struct DiscState {
    /// Degrees in [0, 360), growing counter-clockwise.
    float rotationValue = 0;
    /// The rotation after the last turn, which backing off a wall leaves as it is. The coins go by this one.
    float rotation_of_level = 0;
    /// The degrees of the last turn, which a wall takes back.
    float lastValue = 0;

    bool operator==(const DiscState&) const = default;
};

struct PlayerState {
    /// Of the feet, above the centre of the disc.
    float height = GameStats::levelStartHeightInCells * GlobalSettings::LAYER_THICKNESS;
    float yVelocity = 0;
    std::int8_t currentDirection = GameStats::startDirection;
    PHYSICS_ABILITY_CHANGE activeAbility = PHYSICS_ABILITY_CHANGE::DEFAULT;
    /// Taps count from the first landing on.
    bool inputAllowed_PlCt = false;
    /// Ticks on which a refused tap will still be tried again.
    std::uint8_t buffered_ticks = 0;

    bool operator==(const PlayerState&) const = default;
};

/// What the vertical handlers remember. Each keeps its own while another is active.
struct HandlerMemory {
    /// Seconds without rising since the last landing, until they exceed the grace time.
    float inputTimer = 0;
    /// The ability cell that each handler last landed on, or -1.
    std::int16_t default_platform = -1;
    std::int16_t hover_platform = -1;
    std::int16_t sticky_platform = -1;
    /// Default steps since the last landing, until they exceed the pause after floating.
    std::uint8_t glide_bug_fix_timer = 0;
    bool previous_was_glide = false;
    /// The last sweep found a jump cell.
    bool on_jump_cell = false;
    /// A tap may start a jump.
    bool inputAllowed = true;

    bool operator==(const HandlerMemory&) const = default;
};

struct SpeedBoost {
    /// Seconds since the last speed cell; 0 without a boost.
    float currentTimer = 0;
    /// The boost's place in the two music steps on whose end it may stop.
    int framesActive = 0;

    bool is_active() const { return currentTimer > 0; }
    bool operator==(const SpeedBoost&) const = default;
};

/// How often the attempt used each kind of ability cell.
struct AbilityCounts {
    std::uint16_t num_1bounces = 0;
    std::uint16_t num_2zoom = 0;
    std::uint16_t num_4float = 0;
    std::uint16_t num_5warp = 0;
    std::uint16_t num_6sticky = 0;
    std::uint16_t num_7fade = 0;

    bool operator==(const AbilityCounts&) const = default;
};

/// What the picture needs and the physics never reads.
struct Appearance {
    /// The degrees that the disc turned in the last step; 0 after a wall.
    float rotationToAdd = 0;
    /// The vertical speed that stretches the figure.
    float y_scale_for_effects = 0;
    float y_position_previous_frame = PlayerState{}.height;
    /// The last special cell that took effect; NONE after a tap or a jump.
    CELL_ID special_platform_type = CELL_ID::NONE;
    bool warped = false;
    /// A float platform has flashed since the last tap, jump cell or teleport.
    bool float_flashed = false;

    bool operator==(const Appearance&) const = default;
};

/// Everything that changes in an attempt. It begins as the start of play; to save or restore it, copy it.
struct AttemptState {
    PlayerState player;
    DiscState disc;
    HandlerMemory handlers;
    SpeedBoost boost;
    CellChanges cells;

    /// Steps played. It stops on the step of the win or the death, and is then the play time in hundredths.
    int tick = 0;
    int tapsCompleted = 0;
    std::uint16_t coinsCollected = 0;
    Outcome outcome = Outcome::playing;
    AbilityCounts counts;
    Appearance appearance;

    bool operator==(const AttemptState&) const = default;
};

static_assert(std::is_trivially_copyable_v<AttemptState>);

/// A hash of all that decides how play goes on, so without the tick, the counts and the appearance.
/// A search uses it to know a situation that it has met before.
std::uint64_t situation_hash(const AttemptState& state);

} // namespace zuv
