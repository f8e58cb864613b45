#pragma once

namespace zuv::GameServiceManager {

/// Gives the toolkit's hands that lead to the community's actions their ends.
void connect_community_actions();

} // namespace zuv::GameServiceManager
