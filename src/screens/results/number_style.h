#pragma once

#include "engine/text/text_style.h"

namespace zuv::results_texts {

/// The white figures and words of the results panel, in the game's kerning.
TextStyle number_style(Align align, int size);

} // namespace zuv::results_texts
