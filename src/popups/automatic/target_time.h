#pragma once

#include <string>

namespace zuv::AUTO_POPUP_MANAGER {

/// A time target as minutes, seconds and hundredths, "01:05:40". The hundredths are rounded to the nearest, halves
/// to even, and a fraction that rounds up to a whole second carries into the seconds.
std::string target_time_text(float seconds);

} // namespace zuv::AUTO_POPUP_MANAGER
