#pragma once

#include <string_view>

namespace zuv {

/// Stands in for a call whose other end is not built yet, and logs a warning each time it is reached.
void PENDING(std::string_view what_it_will_do);

} // namespace zuv
