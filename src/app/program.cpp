#include "app/program.h"

#include <CLI/CLI.hpp>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <csignal>
#include <cstdlib>

namespace zuv {

int run_program(CLI::App& parser, int argc, char** argv, const std::function<void()>& body) {
    std::signal(SIGPIPE, SIG_IGN); // A reader or peer that has gone must not end the game before it has saved.
    spdlog::set_default_logger(spdlog::stderr_color_mt("zuv"));
    spdlog::set_pattern("%^%l%$: %v");
    spdlog::set_level(spdlog::level::warn);
    try {
        parser.parse(argc, argv);
        body();
        return EXIT_SUCCESS;
    } catch (const CLI::Success& help) {
        return parser.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", parser.get_name(), error.what());
        return EXIT_FAILURE;
    }
}

} // namespace zuv
