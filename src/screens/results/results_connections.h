#pragma once

namespace zuv {

/// Gives the toolkit what the results screen does at the ends of its closes and fades.
void connect_results_screen();

} // namespace zuv
