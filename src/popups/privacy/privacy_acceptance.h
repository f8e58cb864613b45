#pragma once

namespace zuv {
class Node;
}

namespace zuv::POP_UP_generic {

/// The privacy notice of a first run, under `parent`. It is never the pop-up on top, so neither the back key nor a
/// close reaches it: only its accept button ends it, and that records the first run.
void privacy_acceptance(Node& parent);

} // namespace zuv::POP_UP_generic
