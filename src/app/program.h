#pragma once

#include <functional>

namespace CLI {
class App;
}

namespace zuv {

/// The frame of a program's `main`: parses the command line and runs the body with the log on standard error.
/// A wrong option or a failure to start becomes one line there and a non-zero result.
int run_program(CLI::App& parser, int argc, char** argv, const std::function<void()>& body);

} // namespace zuv
