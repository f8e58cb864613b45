#pragma once

#include <span>

/// The prices of the cosmetic options. An option without a price of its own costs 100.
namespace zuv::GlobalSettings {

/// Backgrounds are priced in groups; `group_costs` is the remote table `RemoteVariables::BACKGROUND_COSTS`.
int get_background_cost(int index, std::span<const int> group_costs);
int get_cam_effects_cost(int index);
int get_shape_effects_cost(int index);
int get_profile_colour_cost(int index);
int get_instant_replay_cost(int index);

} // namespace zuv::GlobalSettings
