#pragma once

#include "engine/scene/node.h"

#include <functional>

namespace zuv {

/// What the shop's cards need from the adverts.
namespace shop_hands {
/// Plays a rewarded ad that pays the bits card's amount, and counts it, once it has been watched to the end.
inline std::function<void()> watch_ad_for_bits;
} // namespace shop_hands

/// The shop's bits card: a rewarded ad for the remote number of bits.
Node& create_bits_card(Node& parent);

namespace BUTTONS {
/// The card that offers the desktop edition, with a button to its store page.
Node& create_STEAM_button(Node& button_parent);
} // namespace BUTTONS

} // namespace zuv
