#include "core/level/level.h"
#include "core/rules/course.h"
#include "journeys/journey.h"
#include "levels/solver/leeway.h"
#include "support/server_process.h"
#include "support/temporary_folder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <soci/soci.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace zuv {
namespace {

using ::testing::HasSubstr;

constexpr std::string_view fixture = "fixtures/verification/two_trunks.txt";
constexpr std::string_view level_name = "Two Trunks";
constexpr std::string_view upload_id = "5e1f0a77c0ffee0ddba11ad5";
/// As far as the run moves a tap to either side.
constexpr int furthest_offset = 100;

std::string read_text(std::string_view path) {
    std::ifstream in{std::string(path)};
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string connection(const std::string& database) {
    return "db=" + database;
}

/// The fixture as the service's newest level, by its house creator, the way an upload stores it.
void seed_level(const std::string& database, const Level& level) {
    soci::session sql("sqlite3", connection(database));
    long long creator = 0;
    long long newest = 0;
    sql << "SELECT id FROM players WHERE display_name = 'Zuv'", soci::into(creator);
    sql << "SELECT MAX(created) FROM levels", soci::into(newest);
    const nlohmann::ordered_json data = {{"levelName", level_name},
                                         {"upload_taps", level.taps_target()},
                                         {"upload_time", level.time_target() / 100.0},
                                         {"creator_quality", 0},
                                         {"gamer_ver", 1.0}};
    const std::string name(level_name);
    const std::string id(upload_id);
    const std::string key = "twotrunks";
    const std::string uploaded = data.dump();
    const std::string text = level.text();
    const long long created = newest + 1;
    const int taps_target = level.taps_target();
    sql << "INSERT INTO levels (upload_id, creator_id, level_name, name_key, uploaded_data, level_text, created, "
           "taps_target) VALUES (:u, :c, :n, :k, :d, :t, :w, :g)",
        soci::use(id), soci::use(creator), soci::use(name), soci::use(key), soci::use(uploaded), soci::use(text),
        soci::use(created), soci::use(taps_target);
}

struct Measurement {
    int verified = 0;
    std::string figures;
};

Measurement stored_measurement(const std::string& database) {
    soci::session sql("sqlite3", connection(database));
    Measurement stored;
    const std::string id(upload_id);
    sql << "SELECT verified, measurement FROM levels WHERE upload_id = :u", soci::use(id), soci::into(stored.verified),
        soci::into(stored.figures);
    return stored;
}

/// Each tap's leeway as the level tool finds it, looking as far as the run moves a tap.
std::vector<int> tool_leeways(const Level& level) {
    const Course course(level);
    const TapList solution = level.solution(SolutionKind::taps);
    const std::span<const int> taps = taps_of(solution);
    const Replay replay(course, Taps(taps.begin(), taps.end()));
    EXPECT_TRUE(replay.is_solution());
    std::vector<int> leeways;
    for (int tap = 0; tap < std::ssize(taps); ++tap) {
        leeways.push_back(replay.leeway(tap, furthest_offset).ticks());
    }
    return leeways;
}

/// The least leeway that `zuv-levels check` prints for the fixture.
int checked_least_leeway() {
    ChildProgram check("zuv-levels", {"check", std::string(fixture)});
    std::string output;
    while (const auto line = check.read_line()) {
        output += *line + "\n";
    }
    EXPECT_EQ(check.finish(), 0) << output << check.errors();
    std::smatch found;
    const std::regex leeway("leeway ([0-9]+)");
    EXPECT_TRUE(std::regex_search(output, found, leeway)) << output;
    return found.empty() ? -1 : std::stoi(found[1]);
}

/// The explore tile whose name is shown under it.
std::string entry_named(Journey& journey, std::string_view name) {
    const nlohmann::json look = journey.ask("look");
    for (const auto& text : look["texts"]) {
        if (text["text"] != name) {
            continue;
        }
        const int x = text["rect"][0].get<int>() + text["rect"][2].get<int>() / 2;
        const int top = text["rect"][1].get<int>();
        for (const auto& control : look["controls"]) {
            const auto& rect = control["rect"];
            const bool above =
                top >= rect[1].get<int>() + rect[3].get<int>() && top < rect[1].get<int>() + rect[3].get<int>() + 8;
            if (control["name"].get<std::string>().starts_with("entry ") && above && x >= rect[0].get<int>() &&
                x <= rect[0].get<int>() + rect[2].get<int>()) {
                return control["name"];
            }
        }
    }
    return {};
}

/// Starts the run on the level waiting for its start, and follows it to its end.
nlohmann::json measure(Journey& admin) {
    admin.run({"press measure difficulty"});
    nlohmann::json state = admin.ask("difficulty-run");
    EXPECT_TRUE(state["running"].get<bool>()) << state.dump();
    for (int frames = 0; frames < 20000 && state["running"].get<bool>(); frames += 100) {
        admin.run({"frames 100"});
        state = admin.ask("difficulty-run");
    }
    EXPECT_FALSE(state["running"].get<bool>()) << "the run ends";
    EXPECT_FALSE(state["verifying"].get<bool>());
    admin.run({"frames 30"});
    return state;
}

// A small community level is measured twice by the same player in one sitting: first before the service knows them
// as an administrator, when it refuses the figures, then after, when it keeps them. Both times every tap's
// tolerance is the leeway that the level tool finds for it.
TEST(VerificationJourney, TheDifficultyRunFindsTheToolsLeewaysAndOnlyAnAdministratorsFiguresAreKept) {
    const auto level = Level::from_text(read_text(fixture));
    ASSERT_TRUE(level);
    const std::vector<int> leeways = tool_leeways(*level);
    ASSERT_EQ(leeways.size(), 2U);
    for (const int leeway : leeways) {
        EXPECT_LT(leeway, furthest_offset) << "the fixture's leeways lie well within the run's reach";
    }
    EXPECT_EQ(checked_least_leeway(), std::ranges::min(leeways));

    for (const bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "phone" : "desktop");
        const TemporaryFolder folder;
        const std::string database = (folder.path() / "service.sqlite").string();
        Server_Process server(database);
        ASSERT_FALSE(server.address.empty());
        seed_level(database, *level);

        std::vector<std::string> options{"--server", server.address, "--admin", "--verbose"};
        if (phone) {
            options.emplace_back("--phone");
        }
        Journey admin(folder.path() / "admin", options);
        name_at_explore(admin, "Wren");
        admin.run({"press beside", "frames 60"});
        const std::string entry = entry_named(admin, level_name);
        ASSERT_FALSE(entry.empty()) << admin.ask("look").dump();
        admin.run({"press " + entry});
        ASSERT_TRUE(admin.waits_for("measure difficulty")) << admin.log();

        const nlohmann::json refused = measure(admin);
        EXPECT_EQ(refused["tolerances"], nlohmann::json(leeways));
        EXPECT_THAT(admin.log(), HasSubstr("level verified FAILED"));
        EXPECT_EQ(stored_measurement(database).verified, -1) << "a player who is no administrator stores nothing";
        EXPECT_EQ(stored_measurement(database).figures, "");

        ChildProgram make_admin("zuv-server", {"--database", database, "admin", "Wren"});
        ASSERT_EQ(make_admin.finish(), 0) << make_admin.errors();
        // Once the run is over, the level waits for the administrator's start at the normal speed.
        EXPECT_EQ(admin.ask("difficulty-run")["time_scale"], 1.0);
        admin.run({"frames 120"});
        EXPECT_EQ(admin.ask("attempt")["outcome"], "waiting");
        ASSERT_TRUE(admin.waits_for("measure difficulty")) << admin.ask("look").dump();

        const nlohmann::json kept = measure(admin);
        EXPECT_EQ(kept["tolerances"], nlohmann::json(leeways)) << "a second run starts afresh";
        EXPECT_THAT(admin.log(), HasSubstr("level verified SUCCESS"));
        const Measurement stored = stored_measurement(database);
        EXPECT_EQ(stored.verified, 100);
        const nlohmann::json figures = nlohmann::json::parse(stored.figures);
        const std::vector<float> sent = kept["figures"];
        for (std::size_t i = 0; i < sent.size(); ++i) {
            const std::string name = i == 0 ? "verified" : fmt::format("verified_{}", i + 1);
            EXPECT_EQ(figures[name], static_cast<int>(sent[i] * 10000.0F)) << name;
        }
        EXPECT_GT(figures["verified"].get<int>(), 0);
    }
}

/// Every file of the data folder, by its path, as it stands.
std::map<std::string, std::string> saved_files(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() != ".log") {
            files[entry.path().string()] = read_text(entry.path().string());
        }
    }
    return files;
}

// The run's tries are the administrator's measurement, not their play: a whole run over a small level leaves their
// statistics and save file as they were. A restart of their own in the middle ends the run, and their own presses
// do not tap while it is on.
TEST(VerificationJourney, TheRunsTriesAreNotThePlayersAndTheirOwnRestartEndsIt) {
    const TemporaryFolder folder;
    Journey admin(folder.path(), {"--admin"});
    admin.run({"frames 20", "press accept", "frames 340", "level " + std::string(fixture), "frames 60"});
    ASSERT_TRUE(admin.can_press("measure difficulty"));

    // The pause's retry in the middle of a try.
    admin.run({"press measure difficulty", "frames 3", "key space", "frames 1"});
    EXPECT_EQ(admin.ask("attempt")["taps"], 0) << "the player's press is no tap of the run";
    admin.run({"key Escape", "frames 40", "key r", "frames 30"});
    nlohmann::json state = admin.ask("difficulty-run");
    EXPECT_FALSE(state["running"].get<bool>()) << state.dump();
    EXPECT_FALSE(state["verifying"].get<bool>());
    EXPECT_EQ(state["time_scale"], 1.0);
    EXPECT_THAT(state["refusal"].get<std::string>(), HasSubstr("ended by a restart"));
    EXPECT_TRUE(admin.sees("Measurement ended by a restart"));
    EXPECT_EQ(admin.ask("attempt")["outcome"], "waiting") << "a fresh try of the player's own";
    EXPECT_EQ(state["counted"]["session_time"], 0) << "the cut try was the run's";

    const nlohmann::json before = state["counted"];
    const auto files = saved_files(folder.path());
    admin.run({"press measure difficulty"});
    state = admin.ask("difficulty-run");
    ASSERT_TRUE(state["running"].get<bool>());
    for (int frames = 0; frames < 40000 && state["running"].get<bool>(); frames += 5) {
        admin.run({"frames 5"});
        state = admin.ask("difficulty-run");
    }
    ASSERT_FALSE(state["running"].get<bool>()) << "the run ends";
    EXPECT_EQ(state["tolerances"], nlohmann::json(tool_leeways(*Level::from_text(read_text(fixture)))));
    EXPECT_EQ(state["counted"], before);
    EXPECT_TRUE(saved_files(folder.path()) == files) << "nothing of the run is saved";

    // Nor does the run's last solution play on to a win of the administrator's.
    admin.run({"frames 900"});
    EXPECT_EQ(admin.ask("attempt")["outcome"], "waiting");
    EXPECT_EQ(admin.ask("difficulty-run")["counted"]["completed"], before["completed"]);
}

} // namespace
} // namespace zuv
