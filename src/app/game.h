#pragma once

#include "app/options.h"
#include "engine/engine.h"

namespace zuv {

/// The whole game on a platform: it connects the floors and opens the first scene. Destroying it quits.
class Game {
public:
    /// Throws when something that the game cannot do without is missing.
    Game(const Options& options, std::unique_ptr<Platform> platform);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    /// Stops the game's own community service while the engine, whose clock it reads, still stands.
    ~Game();

private:
    Engine engine_;
};

} // namespace zuv
