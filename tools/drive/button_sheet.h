#pragma once

#include "engine/scene/node.h"

namespace zuv::drive {

/// Every content code of the button factory on one sheet, in the language in use, to look at.
void build_button_sheet(Node& scene);

} // namespace zuv::drive
