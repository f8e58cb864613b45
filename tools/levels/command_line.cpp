/*
 * Registers the commands on one parser, runs the one that the arguments choose, and turns the
 * outcome into an exit code.
 */
#include "levels/command_line.h"

#include "levels/check_command.h"
#include "levels/make_command.h"
#include "levels/play_command.h"
#include "levels/sheet_command.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <exception>
#include <ostream>

namespace zuv {

int run_level_tool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors) {
    CLI::App app("Works on Zuv's levels with the game's own physics.", "zuv-levels");
    app.require_subcommand(1);
    add_play_command(app, out);
    add_make_command(app, out);
    add_check_command(app, out);
    add_sheet_command(app);

    try {
        // The parser takes its arguments from the back.
        app.parse(std::vector<std::string>(arguments.rbegin(), arguments.rend()));
    } catch (const CLI::Success& help) {
        // CLI11 reports a request for help by throwing too. This handler must precede the one for
        // `std::exception`, a base of `CLI::Success`, or help would end as a failure.
        return app.exit(help, out, errors);
    } catch (const std::exception& failure) {
        errors << "zuv-levels: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

} // namespace zuv
