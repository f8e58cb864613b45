#pragma once

/// The ranks of a player's own record.
namespace zuv::protocol {

/// The rank sent where a player has none: among the creators, a player without a level; among the players, one who
/// has completed none. The game shows it as "--", as it does every rank beyond the ones it lists.
inline constexpr int no_rank = 9999999;

} // namespace zuv::protocol
