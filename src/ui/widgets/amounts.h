#pragma once

#include "engine/widgets/text.h"
#include "state/store/currencies.h"

#include <string>

namespace zuv {

/// An amount with its currency's icon before it: the amount's text, whose first child is the icon. A centred
/// badge keeps icon and amount together in the middle; otherwise the amount starts just after the icon.
Text& add_amount(Node& parent, Currency currency, std::string amount, bool centred = false);

/// The icon's own colour.
Colour currency_colour(Currency currency);

} // namespace zuv
