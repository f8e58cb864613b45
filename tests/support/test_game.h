#pragma once

#include "app/game.h"
#include "support/test_engine.h"

namespace zuv {

/// The whole game inside the test's process, for tests that need to see its state. Much of that state is static, so
/// a test that starts the game a second time should be a journey.
class TestGame : public Headless<Game> {
public:
    explicit TestGame(const Options& options = {})
        : Headless({.data_folder = options.data_dir, .screen_size = options.window_size()}, options) {}

    /// Accepts the privacy notice of a first run and waits until the intro lets the level start.
    void pass_the_first_intro() {
        frames(20);
        static_cast<void>(press("accept"));
        frames(340);
    }
};

} // namespace zuv
