#pragma once

#include "engine/scene/node.h"

namespace zuv {

/// A scene with every widget of the engine and a line in each of the nine languages, to look at and to try.
void build_gallery(Node& scene);

} // namespace zuv
