#pragma once

#include <iosfwd>

namespace CLI {
class App;
}

namespace zuv {

/// `check`: proves by replay that levels keep every rule, and prints how hard each set grows.
void add_check_command(CLI::App& app, std::ostream& out);

} // namespace zuv
