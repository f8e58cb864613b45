#pragma once

#include "engine/scene/node.h"

/// Scenes that are loaded together share one space; each camera sees only the layer of its own scene.
namespace zuv::layers {

inline constexpr Layer menu{0};
inline constexpr Layer editor{1};
inline constexpr Layer game{2};
/// The level that turns behind the select screens.
inline constexpr Layer menu_background{3};
/// The share card, which only its own camera sees, and only when it takes the card's picture.
inline constexpr Layer share_card{4};

} // namespace zuv::layers

/// The cameras' `depth`: later ones are drawn over earlier ones.
namespace zuv::camera_depths {

inline constexpr int menu_background = -1;
inline constexpr int menu = 0;
inline constexpr int editor = 1;
inline constexpr int game = 2;

} // namespace zuv::camera_depths
