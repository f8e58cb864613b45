#include "server/database/seed.h"

#include "core/level/level.h"
#include "server/accounts/names.h"
#include "server/accounts/secrets.h"
#include "server/community/competition.h"
#include "server/levels/level_store.h"
#include "server/settings/settings_table.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace zuv::server {

void fill_settings(soci::session& sql, DATABASE_KIND, const Seed&) {
    for (const Setting& each : all_settings()) {
        const std::string key(each.key);
        const std::string value(each.initial);
        sql << "INSERT INTO settings (key, value) VALUES (:k, :v)", soci::use(key), soci::use(value);
    }
}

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
    int stored = 0;
    for (const auto& file : files) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        const auto level = checked_level_text(text.str());
        if (!level) {
            spdlog::warn("community level {} is not a level; left out", file.filename().string());
            continue;
        }
        const std::string level_name = file.stem().string();
        nlohmann::ordered_json data = {{"levelName", level_name}};
        const std::string uploaded = data.dump();
        store_level(sql, creator, level_name, uploaded, *level, seed.now_ms);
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
    }
    start_competition(sql, 1, seed.now_ms);
}

} // namespace zuv::server
