#pragma once

#include "core/level/cell.h"
#include "core/rules/ability.h"

#include <glm/vec3.hpp>

#include <variant>

namespace zuv {

class BaseXPhysicsHandler;
class BaseYPhysicsHandler;

/// A tap was made while taps count, before it is known whether it is accepted. This is what a recording stores.
struct TapMadeEvent {
    int tick = 0;
    int solution_index = 0;
};

/// A tap was accepted.
struct Player_Taps_For_Event {};

/// The player jumped, by a tap or from a jump cell.
struct PlayerJumpedEvent {};

/// A tap ended the floating.
struct FloatReleasedEvent {};

/// The player landed or hit a ceiling.
struct OnCeilingOrFloorHit {
    float yVelocityBeforeHit = 0;
};

/// The player began to fall.
struct OnFirstFrameFallEvent {};

/// A wall turned the player round. The disc has been backed off it, so its picture should snap to its rotation.
struct OnWallHitEvent {
    float playerRotation = 0;
};

/// A handler found the player touching an ability cell.
struct AbilityCellOverlapEvent {
    CELL_ID cellOverlapped = CELL_ID::NONE;
    bool firstOverlap = false; ///< False when the last contact was with the same cell.
    int cellIndex = 0;
};

/// Follows every `AbilityCellOverlapEvent`: the cell is about to take effect.
struct SpecialAbilityEvent {
    CELL_ID overlappedCell = CELL_ID::NONE;
    bool firstOverlap = false;
    int cellIndex = 0;
};

/// The cell has taken effect and its platform should flash. A stretch of floating flashes only its first platform.
struct PlatformFlashEvent {
    CELL_ID cell = CELL_ID::NONE;
    int cellIndex = 0;
};

/// The speed boost's time is over.
struct OnSpeedEventFinished {};

struct SpecialAbilityFinishedEvent {
    CELL_ID ability = CELL_ID::NONE;
};

/// The player was teleported.
struct WarpEvent {
    bool isWarped = false; ///< Flips with every teleport of the attempt.
};

/// Another mode of the physics was asked for.
struct PhysicsAbilityChangeEvent {
    PHYSICS_ABILITY_CHANGE newAbility = PHYSICS_ABILITY_CHANGE::DEFAULT;
};

/// The mode has changed, and this pair of handlers now moves the player.
struct BasePhysicsHandlerChange {
    const BaseXPhysicsHandler* baseXPhysicsHandler = nullptr;
    const BaseYPhysicsHandler* baseYPhysicsHandler = nullptr;
};

struct OnCoinCollect {
    static constexpr float depth = 2.4F;

    glm::vec3 location{}; ///< The coin's place in the world, at `depth`.
    int index = 0;        ///< The coin's cell.
    bool finalCoin = false;
};

/// The attempt is won. It may follow an `OnPlayerDeath` of the same step, which it overrules.
struct OnAllCoinsCollected {};

/// Comes at most once in an attempt.
struct OnPlayerDeath {
    bool platformDeath = false; ///< False when the player fell out of the disc.
    glm::vec3 playerPos{};
};

using AttemptEvent = std::variant<TapMadeEvent, Player_Taps_For_Event, PlayerJumpedEvent, FloatReleasedEvent,
                                  OnCeilingOrFloorHit, OnFirstFrameFallEvent, OnWallHitEvent, AbilityCellOverlapEvent,
                                  SpecialAbilityEvent, PlatformFlashEvent, OnSpeedEventFinished,
                                  SpecialAbilityFinishedEvent, WarpEvent, PhysicsAbilityChangeEvent,
                                  BasePhysicsHandlerChange, OnCoinCollect, OnAllCoinsCollected, OnPlayerDeath>;

/// Hears what happens in an attempt, at the moment it happens. From there it may read the attempt, and `complete` or
/// `kill` it, but not step or replace it.
class AttemptObserver {
public:
    virtual ~AttemptObserver() = default;
    virtual void on_event(const AttemptEvent& event) = 0;
};

} // namespace zuv
