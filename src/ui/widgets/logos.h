#pragma once

#include "engine/scene/node.h"

namespace zuv {

/// The maker's mark: three rings that overlap in a row, over the name. Returns its node, which has a group.
Node& add_maker_logo(Node& parent);
/// The online service's mark: a ring with a small disc on its orbit, over the service's name.
Node& add_service_logo(Node& parent);
/// The headphones hint: the icon in a ring, over its text.
Node& add_headphones_hint(Node& parent);

} // namespace zuv
