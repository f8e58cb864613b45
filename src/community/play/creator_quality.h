#pragma once

namespace zuv::Explore_Manager {

/// Keeps what the player's own record says of their uploads: the likes, the level count and the plays, and, past
/// `creator_quality_threshold` plays, the creator quality, the percentage of plays that ended in a like.
void calculate_likes();

} // namespace zuv::Explore_Manager
