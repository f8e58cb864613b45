#pragma once

namespace zuv::POP_UP_generic {

/// Gives the menus, the back key, the tutorials and the close actions the catalogue's questions, cards and
/// automatic pop-ups.
void connect_pop_up_catalogue();

} // namespace zuv::POP_UP_generic
