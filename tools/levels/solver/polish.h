#pragma once

#include "levels/solver/leeway.h"

namespace zuv {

/// Moves each tap of a solution to the middle of its leeway, as far as that ends the play by `latest_tick`.
Replay centre_taps(const Course& course, Replay solution, int latest_tick);

/// Moves taps by a few ticks for as long as that wins sooner and leaves every tap its leeway.
Replay hasten(const Course& course, Replay solution, int leeway);

} // namespace zuv
