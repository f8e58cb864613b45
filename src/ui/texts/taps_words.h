#pragma once

#include <string>

namespace zuv {

/// A number of taps as every screen writes it: "1 tap", "12 taps".
std::string taps_words(int taps);

} // namespace zuv
