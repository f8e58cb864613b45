#pragma once

namespace zuv {

class Node;

/// The screen of the newly uploaded levels in its scene: a page with the carousel and its two names.
void build_new_uploads_screen(Node& scene);

} // namespace zuv
