#pragma once

namespace CLI {
class App;
}

namespace zuv {

/// `sheet`: draws a folder's levels on one picture, each with the path of its taps solution.
void add_sheet_command(CLI::App& app);

} // namespace zuv
