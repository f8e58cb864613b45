/*
 * Declares the options on a parser and hands run_program the work: open the window, build the
 * gallery's scene and run the engine.
 */
#include "app/options.h"
#include "app/program.h"
#include "engine/engine.h"
#include "engine/platform/desktop_platform.h"
#include "gallery/gallery.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    using namespace zuv;

    CLI::App parser("Every widget of Zuv's engine in a real window.", "zuv-gallery");
    Options options;
    options.declare(parser);

    return run_program(parser, argc, argv, [&] {
        // The options are read in here because nothing has been parsed when the lambda is made.
        Engine engine(open_desktop_platform("Zuv's widgets", options.window_size(), options.data_folder()));
        input().set_mouse_as_touch(options.phone);
        build_gallery(world().add_scene("Gallery"));
        engine.run();
    });
}
