#pragma once

#include <iosfwd>

namespace CLI {
class App;
}

namespace zuv {

/// `make`: turns designs into level texts, with their solutions and targets.
void add_make_command(CLI::App& app, std::ostream& out);

} // namespace zuv
