/*
 * Starts the program: options are declared before the parse, and the platform and game are built
 * from them only in the body that runs afterwards.
 */
#include "app/game.h"
#include "app/program.h"
#include "engine/platform/desktop_platform.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    using namespace zuv;

    CLI::App parser("Zuv: a one-touch rhythm platformer on a turning disc.", "zuv");
    Options options;
    options.declare(parser);

    return run_program(parser, argc, argv, [&] {
        const Game game(options, open_desktop_platform("Zuv", options.window_size(), options.data_folder()));
        engine().run();
    });
}
