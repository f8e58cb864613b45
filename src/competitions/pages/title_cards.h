#pragma once

#include "engine/scene/node.h"

/// The two cards of the competition's title: who holds it, and its sale.
namespace zuv::BUTTONS {

/// The card of the current title holder under `button_parent`.
Node& create_god_of_olympus_icon(Node& button_parent);
/// The card that sells the title for its price in deltas; its price button opens the purchase confirmation.
Node& create_god_of_olympus_button(Node& button_parent);

} // namespace zuv::BUTTONS
