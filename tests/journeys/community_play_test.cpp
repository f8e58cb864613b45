#include "journeys/journey.h"
#include "support/temporary_folder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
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

/// The first house level that carries a taps solution, as ticks for the drive's taps.
HouseLevel level_with_a_solution(const TemporaryFolder& folder) {
    constexpr int taps_solution = 1100;
    soci::session sql("sqlite3", community_database(folder));
    soci::rowset<soci::row> rows = (sql.prepare << "SELECT upload_id, level_name, level_text FROM levels ORDER BY id");
    for (const soci::row& row : rows) {
        std::vector<std::string> values;
        std::stringstream text(row.get<std::string>(2));
        for (std::string value; std::getline(text, value, ',');) {
            values.push_back(value);
        }
        std::vector<std::string> ticks;
        for (std::size_t at = taps_solution; at < values.size() && values[at] != "0"; ++at) {
            ticks.push_back(values[at]);
        }
        if (!ticks.empty()) {
            return {row.get<std::string>(0), row.get<std::string>(1), fmt::format("{}", fmt::join(ticks, ","))};
        }
    }
    return {};
}

long long counted(const TemporaryFolder& folder, const std::string& query, const std::string& upload_id) {
    soci::session sql("sqlite3", community_database(folder));
    long long value = -1;
    sql << query, soci::use(upload_id), soci::into(value);
    return value;
}

/// Runs frames until the control can be pressed, for at most `patience` frames.
bool waits_for(Journey& journey, std::string_view control, int patience = 1500) {
    for (int frames = 0; frames < patience; frames += 10) {
        if (journey.can_press(control)) {
            return true;
        }
        journey.run({"frames 10"});
    }
    return false;
}

// On an empty data folder with no service named, a new player opens explore, names themself, finds a level of the
// game's own service on the new page, plays it from its tile, completes it and likes it; the service counts the play
// and, once the level is left, the like, once each.
TEST(CommunityPlay, ANewPlayerOpensExplorePlaysALevelAndLikesIt) {
    for (const bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "phone" : "desktop");
        const TemporaryFolder folder;
        Journey player(folder.path(), phone ? std::vector<std::string>{"--phone"} : std::vector<std::string>{});
        player.run({"frames 20", "press accept", "frames 450", "press explore", "frames 200", "type Wren", "frames 2",
                    "press confirm", "frames 30", "press yes", "frames 200"});
        // The service has filled its house levels by now; the new page lists one of them first.
        const HouseLevel level = level_with_a_solution(folder);
        ASSERT_FALSE(level.upload_id.empty()) << player.log();
        player.run({fmt::format("explore-list NEW 3 {}|Zuv", level.name), "frames 120",
                    "explore-level NEW 1 " + level.upload_id, "frames 30", "press beside", "frames 30"});
        ASSERT_TRUE(player.sees(level.name));
        player.run({"press entry 1"});
        ASSERT_TRUE(waits_for(player, "start")) << player.log();
        player.run({"taps " + level.taps, "press start"});
        ASSERT_TRUE(waits_for(player, "like")) << player.log();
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

// A level deleted since its list came says so when its tile is pressed, and explore still takes presses.
TEST(CommunityPlay, ADeletedLevelsTileSaysSo) {
    const TemporaryFolder folder;
    Journey player(folder.path());
    player.run({"frames 20", "press accept", "frames 450", "press explore", "frames 200", "type Wren", "frames 2",
                "press confirm", "frames 30", "press yes", "frames 200", "explore-list NEW 3 Gone|Zuv", "frames 120",
                "press beside", "frames 30", "press entry 2", "frames 60"});
    EXPECT_TRUE(player.sees("deleted")) << player.ask("look").dump();
    player.run({"press beside", "frames 30", "press entry 1", "frames 60"});
    EXPECT_TRUE(player.sees("deleted")) << "the menu still takes presses";
}

} // namespace
} // namespace zuv
