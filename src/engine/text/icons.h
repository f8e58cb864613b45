#pragma once

#include "engine/render/picture.h"

#include <string_view>

namespace zuv {

/// An icon of the icon font by its name, such as "play_arrow": a white square picture. An unknown name is logged.
Picture icon(std::string_view name);
bool has_icon(std::string_view name);

} // namespace zuv
