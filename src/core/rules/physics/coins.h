#pragma once

#include "core/rules/physics/step.h"

namespace zuv {

/// Collects the coins at and beside the wall probe that are passing the vertical, by rising index.
/// The last coin wins the attempt.
void collect_coins(Step& step);

} // namespace zuv
