#pragma once

#include "core/status/play_modes.h"

#include <string>

namespace zuv::Explore_Manager {

/// The level whose like change (`temp_likes_for_menu`) was last sent: its entries show their likes with that change,
/// since the lists are not loaded again.
inline std::string temp_level_ID_for_likes;

/// Forgets the like change of the last visit.
inline void reset_temp_likes() {
    temp_level_ID_for_likes.clear();
    temp_likes_for_menu = 0;
}

} // namespace zuv::Explore_Manager
