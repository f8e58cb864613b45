#pragma once

#include "core/level/level.h"

namespace zuv {

class PlayerController;

/// What daily challenges and competitions add to an attempt. The game manager calls each at the moment of its name,
/// and outside those modes they do nothing.
namespace special_modes {

/// A test play of a level with a daily option runs as that challenge.
void on_level_loaded(const Level& level);
void on_reset();
/// Keeps the texts over the level up to date.
void on_frame(const PlayerController& player);
/// A daily challenge is completed by the last coin, or by the coin that reaches its target.
void on_coin(PlayerController& player, bool final_coin);
void on_win();
void on_death();
/// The wait after a death is over. False if an endurance run starts again in place of the level.
bool on_restart_due();

} // namespace special_modes
} // namespace zuv
