#pragma once

#include "app/game.h"
#include "support/fresh_menus.h"
#include "support/test_engine.h"

#include <fmt/format.h>

namespace zuv {

/// The whole game inside the test's process, for tests that need to see its state. Much of that state is static, so
/// a test that starts the game a second time should be a journey.
class TestGame : private FreshMenus, public Headless<Game> {
public:
    explicit TestGame(const Options& options = {})
        : Headless({.data_folder = options.data_dir, .screen_size = options.window_size()}, options) {}

    /// Accepts the privacy notice of a first run and waits until the menu camera has reached the title wheel.
    void pass_the_first_intro() {
        frames(20);
        static_cast<void>(press("accept"));
        frames(intro_frames);
    }

    /// From the title wheel, opens that level of the first world and waits until its scene has opened.
    void open_from_the_menu(int level) {
        static_cast<void>(press("play"));
        frames(40);
        static_cast<void>(press(fmt::format("level {}", level)));
        frames(level_opening_frames);
    }

    /// From the acceptance until the title wheel takes presses.
    static constexpr int intro_frames = 450;
    /// From a press on a level until its scene is running.
    static constexpr int level_opening_frames = 170;
};

} // namespace zuv
