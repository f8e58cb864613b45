#pragma once

#include "online/dispatcher/network_operations.h"

/// What the service shows of the player as a creator: the figures of their levels and the colour they chose.
namespace zuv::GameServiceManager {

/// Sends the number of levels uploaded and the creator's quality. When the answer comes while the title wheel
/// stands at the community or the competition wedge, the menus go on into it. A failure is only logged.
void update_creator_quality(Action on_success = {});
void set_player_info_my_level_colour(int index);

} // namespace zuv::GameServiceManager
