#pragma once

#include "engine/math/colour.h"
#include "engine/widgets/button.h"
#include "ui/buttons/button_codes.h"

#include <optional>

namespace zuv::BUTTONS {

/// Adds what a content code shows under the button. `wireframe_accent` is the accent of an outlined button, which
/// most labels and icons take in place of their own colour; `accent` is the one that some take on every button.
void add_content(Button& button, Content content, std::optional<zuv::Colour> wireframe_accent, zuv::Colour accent);

} // namespace zuv::BUTTONS

/// What the price and sort buttons read, kept by the purchase pop-up and the community pages.
namespace zuv::POP_UP_generic {
/// The price of the purchase on offer, and its currency: 1 bits, 2 likes, 3 deltas.
inline int this_coin_cost = 0;
inline int CURRENT_CURRENCY = 0;
} // namespace zuv::POP_UP_generic

namespace zuv::Explore_Manager {
/// -1 sorts downwards.
inline int current_sort_direction = -1;
inline int number_of_followers = 0;
} // namespace zuv::Explore_Manager
