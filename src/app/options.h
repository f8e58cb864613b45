#pragma once

#include "engine/math/vectors.h"

#include <filesystem>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace zuv {

/// What the command line says about a run of the game.
struct Options {
    /// Empty for the user's own data folder.
    std::filesystem::path data_dir;
    /// Empty for the service inside the game.
    std::string server;
    bool phone = false;
    std::optional<IVec2> size;
    bool testing = false;
    bool admin = false;
    bool recording = false;
    bool carousel = false;
    bool verbose = false;

    /// Has the parser fill this record.
    void declare(CLI::App& parser);

    std::filesystem::path data_folder() const;
    IVec2 window_size() const;
};

} // namespace zuv
