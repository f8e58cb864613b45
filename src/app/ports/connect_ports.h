#pragma once

namespace zuv {

/// Connect play's ports (core/ports/) to the interface, and to the features behind its special modes.
void connect_interface_ports();
void connect_mode_ports();

} // namespace zuv
