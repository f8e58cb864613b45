#include "server/database/seed.h"

#include "core/level/level.h"
#include "protocol/keys.h"
#include "server/accounts/names.h"
#include "server/accounts/secrets.h"
#include "server/community/competition.h"
#include "server/levels/level_store.h"
#include "server/settings/settings_table.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <fstream>
#include <locale>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace zuv::server {

namespace key = protocol::key;

void fill_settings(soci::session& sql, DATABASE_KIND, const Seed&) {
    for (const Setting& each : all_settings()) {
        const std::string key(each.key);
        const std::string value(each.initial);
        sql << "INSERT INTO settings (key, value) VALUES (:k, :v)", soci::use(key), soci::use(value);
    }
}

namespace {

/// What the community's catalogue says of one level file: its name, its ability counts and where its difficulty
/// starts. A file that the catalogue leaves out is named after itself, with nothing counted.
struct House_Level {
    std::string name;
    nlohmann::ordered_json counts = nlohmann::ordered_json::object();
    int difficulty = 0;
};

std::map<std::string, House_Level> read_catalogue(const std::filesystem::path& folder) {
    std::map<std::string, House_Level> levels;
    std::ifstream in(folder / "catalogue.json");
    if (!in) {
        return levels;
    }
    const auto entries = nlohmann::ordered_json::parse(in, nullptr, false);
    if (!entries.is_array()) {
        spdlog::warn("the community's catalogue is not a list; its levels are named after their files");
        return levels;
    }
    for (const auto& entry : entries) {
        if (!entry.is_object() || !entry.value("file", nlohmann::ordered_json()).is_string()) {
            continue;
        }
        House_Level level;
        level.name = entry.value("name", std::string());
        level.difficulty = std::max(0, entry.value("difficulty", 0));
        if (const auto counts = entry.find("ability_counts"); counts != entry.end() && counts->is_object()) {
            level.counts = *counts;
        }
        levels[entry["file"].get<std::string>()] = level;
    }
    return levels;
}

/// The game's version as the upload data gives it: the version text beside the levels, read as a decimal number.
double game_version(const std::filesystem::path& community_folder) {
    std::ifstream in(community_folder.parent_path().parent_path() / "settings.json");
    const auto settings = nlohmann::json::parse(in, nullptr, false);
    if (!settings.is_object() || !settings.value("version", nlohmann::json()).is_string()) {
        return 0;
    }
    std::istringstream text(settings["version"].get<std::string>());
    text.imbue(std::locale::classic());
    double version = 0;
    text >> version;
    return text.fail() ? 0 : version;
}

} // namespace

void fill_community_levels(soci::session& sql, DATABASE_KIND, const Seed& seed) {
    const std::string public_id = random_hex(12);
    const std::string name(house_creator);
    const std::string key = name_key(name);
    std::int64_t creator = 0;
    // No device and no password: nobody logs in as the house creator.
    sql << "INSERT INTO players (public_id, display_name, display_key, created) VALUES (:p, :n, :k, :c) RETURNING id",
        soci::use(public_id), soci::use(name), soci::use(key), soci::use(seed.now_ms), soci::into(creator);

    std::error_code missing;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(seed.community_levels, missing)) {
        if (entry.path().extension() == ".txt") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    const auto catalogue = read_catalogue(seed.community_levels);
    const double version = game_version(seed.community_levels);
    int stored = 0;
    for (const auto& file : files) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        const auto level = Level::from_text(text.str());
        if (!level) {
            spdlog::warn("community level {} is not a level; left out", file.filename().string());
            continue;
        }
        House_Level house;
        if (const auto listed = catalogue.find(file.filename().string()); listed != catalogue.end()) {
            house = listed->second;
        }
        if (house.name.empty()) {
            house.name = file.stem().string();
        }
        // The upload data of a player's level, in its order, as the level's own test play would have left it.
        nlohmann::ordered_json data = {{key::upload_level_name, house.name}};
        for (const auto contains : key::contains) {
            const auto count = house.counts.find(contains);
            data[contains] = count != house.counts.end() && count->is_number_integer() ? count->get<int>() : 0;
        }
        data[key::upload_taps] = level->taps_target();
        data[key::upload_time] = level->time_target() / 100.0;
        data[key::creator_quality] = 0;
        data[key::game_version] = version;
        const std::string uploaded = data.dump();
        store_level(sql, creator, house.name, uploaded, level->text(), seed.now_ms);
        ++stored;
    }
    // A community without its house levels has nothing to play and no competition to draw; the step is undone, so
    // that a start with the levels in place begins the database again from here.
    if (stored == 0) {
        throw std::runtime_error("a new database needs the community levels, and there are none in " +
                                 seed.community_levels.string());
    }
}

void fill_community_state(soci::session& sql, DATABASE_KIND, const Seed& seed) {
    for (int slot = 0; slot < promotion_slot_count; ++slot) {
        sql << "INSERT INTO promotion_slots (slot) VALUES (:s)", soci::use(slot);
    }
    // The house levels carry the targets of their own text, as a player's upload carries the editor's; a player's
    // level stored before this step keeps the taps target of its upload data beside it.
    const std::string name(house_creator);
    std::vector<std::string> ids;
    std::vector<std::string> texts;
    std::vector<std::string> data_texts;
    std::vector<int> house;
    {
        std::string id;
        std::string text;
        std::string data_text;
        int from_house = 0;
        soci::statement rows =
            (sql.prepare << "SELECT l.upload_id, l.level_text, l.uploaded_data, CASE WHEN p.display_name = :n AND "
                            "p.user_key IS NULL THEN 1 ELSE 0 END FROM levels l JOIN players p ON p.id = l.creator_id",
             soci::use(name), soci::into(id), soci::into(text), soci::into(data_text), soci::into(from_house));
        rows.execute();
        while (rows.fetch()) {
            ids.push_back(id);
            texts.push_back(text);
            data_texts.push_back(data_text);
            house.push_back(from_house);
        }
    }
    std::map<std::string, int> difficulties;
    for (const auto& [file, listed] : read_catalogue(seed.community_levels)) {
        difficulties[listed.name] = listed.difficulty;
    }
    for (std::size_t i = 0; i < ids.size(); ++i) {
        auto data = nlohmann::ordered_json::parse(data_texts[i], nullptr, false);
        if (!data.is_object()) {
            continue;
        }
        if (house[i] == 0) {
            const auto taps = data.find("upload_taps");
            if (taps != data.end() && taps->is_number_integer()) {
                store_taps_target(sql, ids[i], taps->get<int>());
            }
            continue;
        }
        const auto level = Level::from_text(texts[i]);
        if (!level) {
            continue;
        }
        data["upload_taps"] = level->taps_target();
        data["upload_time"] = level->time_target() / 100.0;
        const std::string updated = data.dump();
        sql << "UPDATE levels SET uploaded_data = :d WHERE upload_id = :u", soci::use(updated), soci::use(ids[i]);
        store_taps_target(sql, ids[i], level->taps_target());
        // Difficulty is starts per completion: with none yet, the starts are where the catalogue puts it.
        const auto listed = difficulties.find(data.value(key::upload_level_name, std::string()));
        if (listed != difficulties.end()) {
            sql << "UPDATE levels SET starts = :s WHERE upload_id = :u", soci::use(listed->second), soci::use(ids[i]);
        }
    }
    start_competition(sql, 1, seed.now_ms);
}

} // namespace zuv::server
