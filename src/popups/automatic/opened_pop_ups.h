#pragma once

#include <string_view>

/// The pop-ups of the catalogue that the rules open, each in one place.
namespace zuv::AUTO_POPUP_MANAGER {

/// Message `type`, with the number that some messages show.
void notify(std::string_view title, std::string_view details, int type, int number = 0);
/// The purchase confirmation of a type and an item, at the price, placed where the scheduler stands. False while it
/// cannot open.
bool offer_purchase(int purchase_type, int index, int cost);
/// The card that offers the desktop edition. False while it cannot open.
bool offer_desktop_edition();

} // namespace zuv::AUTO_POPUP_MANAGER
