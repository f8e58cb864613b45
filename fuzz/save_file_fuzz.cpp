// The files of the player's data folder as the game reads them at its start: the four save files (clear or
// enciphered), the preferences, and the records that they carry (an editor slot's level, a played level); and a
// whole start of the game on the preferences alone, as an older version left them.
//
// The first byte, counted from '0', chooses what the rest is read as.

#include "core/level/level.h"
#include "engine/engine.h"
#include "engine/platform/headless_platform.h"
#include "engine/storage/preferences.h"
#include "headless_game.h"
#include "state/build_settings.h"
#include "state/clean_state.h"
#include "state/files/cipher.h"
#include "state/files/file_formats.h"
#include "state/records/editor_level_record.h"
#include "state/records/played_level_record.h"
#include "state/start_up.h"
#include "support/temporary_folder.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

namespace {

enum class READ {
    general,
    played_levels,
    solutions,
    progress,
    enciphered,
    preferences,
    editor_level,
    played_level,
    older_start
};
constexpr int read_count = static_cast<int>(READ::older_start) + 1;

void require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

/// A file that reads, written and read again, is what it was.
void read_save_file(zuv::SaveFile file, const std::string& text) {
    const zuv::FileFormat& format = zuv::format_of(file);
    zuv::SaveDataManager::forget_state();
    if (!format.load(text)) {
        return;
    }
    const std::string written = format.snapshot()();
    zuv::SaveDataManager::forget_state();
    require(format.load(written));
    require(format.snapshot()() == written);
}

void read_preferences(const std::string& text) {
    static const zuv::TemporaryFolder folder;
    const std::filesystem::path file = folder / "preferences.json";
    std::filesystem::remove(folder / "preferences.json.damaged");
    std::ofstream(file, std::ios::binary) << text;
    zuv::Preferences preferences(file);
    preferences.set_int("written", 1);
    require(preferences.save());
}

/// The preferences as the text holds them, and none of the save files: every file is made from what they say.
void start_on_preferences(const std::string& text) {
    static HeadlessGame game;
    const auto members = nlohmann::json::parse(text, nullptr, false);
    if (!members.is_object()) {
        return;
    }
    zuv::Preferences& kept = zuv::preferences();
    kept.clear();
    for (const auto& [key, value] : members.items()) {
        if (value.is_string()) {
            kept.set_text(key, value.get<std::string>());
        } else if (value.is_number_integer()) {
            kept.set_int(key, value.get<int>());
        } else if (value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max()) {
            kept.set_float(key, value.get<float>());
        }
    }
    for (const zuv::SaveFile file : zuv::all_save_files) {
        std::filesystem::remove(game.folder / fmt::format("{}.dat", static_cast<int>(file)));
    }
    zuv::SaveDataManager::SET_START_DATA();
    game.engine->frame();
}

void start() {
    static const bool started = [] {
        // A damaged input is logged by every reader; at this rate the log would be most of the work.
        spdlog::set_level(spdlog::level::off);
        zuv::load_build_settings();
        zuv::EncryptionHelper::derive_key(zuv::build_settings.save_password, zuv::build_settings.save_salt);
        return true;
    }();
    (void)started;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    start();
    const auto read = static_cast<READ>(static_cast<std::uint8_t>(data[0] - '0') % read_count);
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (read) {
    case READ::general:
    case READ::played_levels:
    case READ::solutions:
    case READ::progress:
        read_save_file(static_cast<zuv::SaveFile>(read), text);
        break;
    case READ::enciphered:
        if (const auto clear = zuv::EncryptionHelper::Decrypt(text)) {
            read_save_file(zuv::SaveFile::general, *clear);
        }
        break;
    case READ::preferences:
        read_preferences(text);
        break;
    case READ::editor_level:
        // Opening a slot in the editor builds its level from the stored values.
        if (const auto entry = zuv::IndividualUserGeneratedLevelEntry::from_json(text)) {
            (void)zuv::Level::from_values(entry->levelArray);
            require(zuv::IndividualUserGeneratedLevelEntry::from_json(entry->json()) == entry);
        }
        break;
    case READ::older_start:
        start_on_preferences(text);
        break;
    case READ::played_level:
        if (const auto record = zuv::Online_level_data_class::from_json(text)) {
            require(zuv::Online_level_data_class::from_json(record->json()).has_value());
        }
        break;
    }
    return 0;
}
