#include "server/database/seed.h"

#include "server/accounts/names.h"
#include "server/accounts/secrets.h"
#include "server/levels/level_store.h"
#include "server/settings/settings_table.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <fstream>
#include <sstream>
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
    }
}

} // namespace zuv::server
