#pragma once

#include "state/build_settings.h"
#include "state/start_up.h"
#include "support/test_engine.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace zuv {

/// The player's state on one device: the store started on a data folder that outlives it. Making a second one on
/// the same folder, after the first has gone, is a restart.
class SavedGame : public TestEngine {
public:
    explicit SavedGame(const std::filesystem::path& folder) : TestEngine({.data_folder = folder}) {
        load_build_settings();
        SaveDataManager::start_up();
    }
};

inline std::string file_text(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline void write_text(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

} // namespace zuv
