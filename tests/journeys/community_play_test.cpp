#include "journeys/journey.h"
#include "support/temporary_folder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <soci/soci.h>

#include <sstream>
#include <string>
#include <vector>

namespace zuv {
namespace {

/// A house level of the service that the game runs for itself, with the taps of its own solution.
struct HouseLevel {
    std::string upload_id;
    std::string name;
    std::string taps;
};

std::string community_database(const TemporaryFolder& folder) {
    return "db=" + (folder.path() / "community.sqlite").string();
}

/// The house level of that name, with the taps of its own solution; no upload id when it has none.
HouseLevel house_level(const TemporaryFolder& folder, const std::string& name) {
    constexpr int taps_solution = 1100;
    soci::session sql("sqlite3", community_database(folder));
    HouseLevel level{.name = name};
    std::string text;
    soci::indicator found = soci::i_null;
    sql << "SELECT upload_id, level_text FROM levels WHERE level_name = :n", soci::use(name),
        soci::into(level.upload_id), soci::into(text, found);
    std::vector<std::string> values;
    std::stringstream cells(text);
    for (std::string value; std::getline(cells, value, ',');) {
        values.push_back(value);
    }
    std::vector<std::string> ticks;
    for (std::size_t at = taps_solution; at < values.size() && values[at] != "0"; ++at) {
        ticks.push_back(values[at]);
    }
    if (ticks.empty()) {
        level.upload_id.clear();
    }
    level.taps = fmt::format("{}", fmt::join(ticks, ","));
    return level;
}

struct Box {
    int x, y, width, height;
    explicit Box(const nlohmann::json& rect)
        : x(rect[0].get<int>()), y(rect[1].get<int>()), width(rect[2].get<int>()), height(rect[3].get<int>()) {}
    int middle_x() const { return x + width / 2; }
    int middle_y() const { return y + height / 2; }
    bool spans(int at_x) const { return at_x >= x && at_x <= x + width; }
};

/// The entries of the open page that the player can play, by the names under them: a locked entry shows a padlock
/// in place of its number.
std::vector<std::pair<std::string, std::string>> playable_entries(Journey& journey) {
    const nlohmann::json look = journey.ask("look");
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& control : look["controls"]) {
        const std::string control_name = control["name"];
        if (!control_name.starts_with("entry ")) {
            continue;
        }
        const Box tile(control["rect"]);
        bool numbered = false;
        std::string level_name;
        for (const auto& text : look["texts"]) {
            const Box words(text["rect"]);
            if (!tile.spans(words.middle_x())) {
                continue;
            }
            if (words.middle_y() > tile.y && words.middle_y() < tile.y + tile.height) {
                numbered = text["text"] == control_name.substr(6);
            } else if (level_name.empty() && words.y >= tile.y + tile.height && words.y < tile.y + tile.height + 8) {
                level_name = text["text"];
            }
        }
        if (numbered) {
            entries.emplace_back(control_name, level_name);
        }
    }
    return entries;
}

/// A new player names themself at the explore wedge and closes its first notice, on the new page.
void enter_explore_as_a_new_player(Journey& player) {
    name_at_explore(player, "Wren");
    player.run({"press beside", "frames 60"});
}

/// The first playable entry of the open page that is one of the service's own levels, and that level.
std::pair<std::string, HouseLevel> first_house_level(Journey& player, const TemporaryFolder& folder) {
    for (const auto& [control, name] : playable_entries(player)) {
        if (HouseLevel level = house_level(folder, name); !level.upload_id.empty()) {
            return {control, level};
        }
    }
    return {};
}

/// A new player enters explore and plays the first of the service's own levels there from its tile, with its
/// solution's taps. The level is empty, and the test has failed, when there is none or its start never comes.
HouseLevel play_first_house_level(Journey& player, const TemporaryFolder& folder) {
    enter_explore_as_a_new_player(player);
    const auto [entry, level] = first_house_level(player, folder);
    if (level.upload_id.empty()) {
        ADD_FAILURE() << "no level of the service's own: " << player.ask("look").dump();
        return {};
    }
    player.run({"press " + entry});
    if (!player.waits_for("start")) {
        ADD_FAILURE() << "the level never starts: " << player.log();
        return {};
    }
    player.run({"taps " + level.taps, "press start"});
    return level;
}

long long counted(const TemporaryFolder& folder, const std::string& query, const std::string& upload_id) {
    soci::session sql("sqlite3", community_database(folder));
    long long value = -1;
    sql << query, soci::use(upload_id), soci::into(value);
    return value;
}

// On an empty data folder with no service named, a new player opens explore, names themself, finds the game's own
// service's levels on the new page, plays one from its tile, completes it and likes it; the service counts the play
// and, once the level is left, the like, once each.
TEST(CommunityPlay, ANewPlayerOpensExplorePlaysALevelAndLikesIt) {
    for (const bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "phone" : "desktop");
        const TemporaryFolder folder;
        Journey player(folder.path(), phone ? std::vector<std::string>{"--phone"} : std::vector<std::string>{});
        const HouseLevel level = play_first_house_level(player, folder);
        ASSERT_FALSE(level.upload_id.empty());
        ASSERT_TRUE(player.waits_for("like")) << player.log();
        EXPECT_TRUE(player.sees(level.name));
        player.run({"press like", "frames 30"});
        EXPECT_EQ(counted(folder, "SELECT likes FROM levels WHERE upload_id = :u", level.upload_id), 0)
            << "the like waits for the way out of the level";
        player.run({"press exit", "frames 300"});
        EXPECT_TRUE(player.sees("explore")) << "the way back leads to the community's pages";
        EXPECT_EQ(counted(folder, "SELECT likes FROM levels WHERE upload_id = :u", level.upload_id), 1);
        EXPECT_EQ(counted(folder,
                          "SELECT COUNT(*) FROM likes WHERE level_id = (SELECT id FROM levels WHERE upload_id = :u)",
                          level.upload_id),
                  1);
        EXPECT_EQ(counted(folder, "SELECT plays FROM levels WHERE upload_id = :u", level.upload_id), 1);
    }
}

// A level deleted after its list came says so when its stale tile is pressed, and explore still takes presses.
TEST(CommunityPlay, ADeletedLevelsStaleTileSaysSo) {
    const TemporaryFolder folder;
    Journey player(folder.path());
    enter_explore_as_a_new_player(player);
    const auto entries = playable_entries(player);
    ASSERT_GE(entries.size(), 2U) << player.ask("look").dump();
    {
        soci::session sql("sqlite3", community_database(folder));
        sql << "UPDATE levels SET deleted = 1 WHERE level_name = :n", soci::use(entries[0].second);
    }
    player.run({"press " + entries[0].first, "frames 60"});
    EXPECT_TRUE(player.sees("this level has been deleted")) << player.ask("look").dump();
    player.run({"press beside", "frames 30", "press " + entries[1].first});
    EXPECT_TRUE(player.waits_for("start")) << "the menu still takes presses";
}

// After a completed level the results' leaderboard lists me, unnumbered beside my heart, and my heart there is the
// like that goes out once the level is left.
TEST(CommunityPlay, TheResultsLeaderboardListsMeAndLikesWithMyHeart) {
    const TemporaryFolder folder;
    Journey player(folder.path());
    const HouseLevel level = play_first_house_level(player, folder);
    ASSERT_FALSE(level.upload_id.empty());
    ASSERT_TRUE(player.waits_for("leaderboard")) << player.log();
    player.run({"frames 30", "press leaderboard"});
    ASSERT_TRUE(player.waits_for("heart")) << player.ask("look").dump();
    EXPECT_TRUE(player.sees("Wren"));
    EXPECT_FALSE(player.sees("1. Wren"));
    player.run({"frames 20", "press heart", "frames 5", "press close", "frames 60", "press exit", "frames 300"});
    EXPECT_TRUE(player.sees("explore")) << player.ask("look").dump();
    EXPECT_EQ(counted(folder, "SELECT likes FROM levels WHERE upload_id = :u", level.upload_id), 1);
}

} // namespace
} // namespace zuv
