#pragma once

#include "core/rules/physics/step.h"

namespace zuv {

enum class Death { platform, fall };

/// The tick of a death runs to its end, and a win in the rest of it overrules the death.
void die(Step& step, Death death);
void win(Step& step);

} // namespace zuv
