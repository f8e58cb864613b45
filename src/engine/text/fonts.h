#pragma once

#include "engine/text/text_style.h"

namespace zuv {

class Font;

/// Finds the files of all the fonts without opening them. Throws an error that names a missing font and its package.
/// Start-up calls it, so that nothing later has to fail.
void require_fonts();

enum class Typeface { latin, east_asian, emoji, icons };

/// The font nearest to that weight. It is opened on first use.
Font& font_for(Typeface typeface, Weight weight = Weight::regular);

} // namespace zuv
