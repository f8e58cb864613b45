#pragma once

#include "engine/widgets/text.h"

#include <string>

namespace zuv {

/// The three currencies, by the numbers that purchases store.
enum class Currency { bits = 1, likes = 2, deltas = 3 };

/// An amount with its currency's icon before it: the amount's text, whose first child is the icon. A centred
/// badge keeps icon and amount together in the middle; otherwise the amount starts just after the icon.
Text& add_amount(Node& parent, Currency currency, std::string amount, bool centred = false);

/// The icon's own colour.
Colour currency_colour(Currency currency);

} // namespace zuv
