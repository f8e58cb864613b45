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

// On an empty data folder with no service named, a new player plays a community level fetched from the game's own
// service, completes it and likes it; the service counts the play and the like once, as the level is left.
TEST(CommunityPlay, ANewPlayerPlaysACommunityLevelAndLikesIt) {
    for (const bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "phone" : "desktop");
        const TemporaryFolder folder;
        const std::vector<std::string> edition =
            phone ? std::vector<std::string>{"--phone"} : std::vector<std::string>{};
        {
            // The service fills its house levels as the player first goes online.
            Journey first(folder.path(), edition);
            first.run({"frames 20", "press accept", "frames 450", "online start", "frames 200"});
        }
        const HouseLevel level = level_with_a_solution(folder);
        ASSERT_FALSE(level.upload_id.empty());
        {
            Journey player(folder.path(), edition);
            player.run({"frames 450", "press play", "frames 60",
                        fmt::format("play-community {} Zuv {}", level.upload_id, level.name)});
            ASSERT_TRUE(waits_for(player, "start")) << player.log();
            player.run({"taps " + level.taps, "press start"});
            ASSERT_TRUE(waits_for(player, "like")) << player.log();
            EXPECT_TRUE(player.sees(level.name));
            player.run({"press like", "frames 30"});
            EXPECT_EQ(counted(folder, "SELECT likes FROM levels WHERE upload_id = :u", level.upload_id), 0)
                << "the like waits for the way out of the level";
            player.run({"press exit", "frames 300"});
            EXPECT_TRUE(player.sees("explore")) << "the way back leads to the community's pages";
        }
        EXPECT_EQ(counted(folder, "SELECT likes FROM levels WHERE upload_id = :u", level.upload_id), 1);
        EXPECT_EQ(counted(folder,
                          "SELECT COUNT(*) FROM likes WHERE level_id = (SELECT id FROM levels WHERE upload_id = :u)",
                          level.upload_id),
                  1);
        EXPECT_EQ(counted(folder, "SELECT plays FROM levels WHERE upload_id = :u", level.upload_id), 1);
    }
}

} // namespace
} // namespace zuv
