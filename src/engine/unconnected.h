#pragma once

#include <string_view>

namespace zuv {

/// A hand that a higher layer fills at start was found empty: a wiring fault rather than missing work, logged as a
/// warning each time it is reached.
void nothing_connected(std::string_view what_it_would_do);

} // namespace zuv
