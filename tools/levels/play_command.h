#pragma once

#include <iosfwd>

namespace CLI {
class App;
}

namespace zuv {

/// `play`: plays one attempt with the given taps and prints how it went, as one line of JSON.
void add_play_command(CLI::App& app, std::ostream& out);

} // namespace zuv
