#include "journeys/journey.h"
#include "support/server_process.h"
#include "support/temporary_folder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <optional>

namespace zuv {
namespace {

const std::string user_name = "wrenfield";
const std::string password = "quill-and-ink";

void paint(Journey& journey, int ring, int segment) {
    const nlohmann::json cell = journey.ask(fmt::format("editor-cell {} {}", ring, segment));
    ASSERT_EQ(cell["ok"], true) << cell.dump();
    journey.run({fmt::format("click {} {}", cell["at"][0].get<int>(), cell["at"][1].get<int>()), "frames 2"});
}

/// From the main menu to the options wheel's account page.
void open_the_account_page(Journey& journey) {
    journey.run({"press right", "frames 40", "press right", "frames 40", "press right", "frames 60", "press options",
                 "frames 80", "press right", "frames 20", "press right", "frames 40"});
}

/// The bits are held in the progress, so the same bits show that the progress came too.
/// The first device's player paints a level into the first save slot, wins the first level (progress and bits),
/// has 600 community results (more than one batch, a taps solution on every tenth), and then creates an account
/// on the account page and chooses a user name and password there, which puts everything in the cloud.
struct FirstDevice {
    explicit FirstDevice(const TemporaryFolder& folder, const std::vector<std::string>& options) {
        const std::filesystem::path data = folder.path() / "first";
        {
            Journey editor(data, options);
            editor.run({"frames 20", "press accept", "frames 450", "press left", "frames 10", "press left", "frames 40",
                        "press create", "frames 60", "press beside", "frames 30", "press no", "frames 30"});
            for (int segment = 0; segment < 4; ++segment) {
                paint(editor, 4, segment);
            }
            editor.run({"press menu", "frames 20", "press save", "frames 30", "press slot 1", "frames 30", "type Ring",
                        "frames 2", "key Return", "frames 30"});
        }
        {
            Journey play(data, options);
            play.run({"frames 450", "press play", "frames 40", "press level 1", "frames 170", "taps 319", "key space",
                      "frames 700"});
        }
        journey.emplace(data, options);
        journey->run({"frames 450", "cloud-played 600"});
        open_the_account_page(*journey);
        journey->run({"press create account", "frames 60", "type Wren", "frames 2", "press confirm", "frames 30",
                      "press yes", "frames 90"});
        // The page follows the account at once: its next step is to choose a log-in.
        journey->run({"press choose login", "frames 40", "type " + user_name, "frames 2", "press password", "frames 2",
                      "type " + password, "frames 2", "press confirm", "frames 120"});
        cloud = journey->ask("cloud");
    }

    std::optional<Journey> journey;
    nlohmann::json cloud;
};

/// A second device, on its account page, logs in with the first device's user name and password.
void log_in_as_the_first(Journey& second) {
    second.run({"frames 20", "press accept", "frames 450"});
    open_the_account_page(second);
    second.run({"press log in", "frames 40", "type " + user_name, "frames 2", "press password", "frames 2",
                "type " + password, "frames 2", "press confirm"});
}

void expect_the_first_devices_data(Journey& second, const FirstDevice& first) {
    const nlohmann::json cloud = second.ask("cloud");
    EXPECT_EQ(cloud["checks_complete"], true) << cloud.dump();
    EXPECT_EQ(cloud["community_levels"], 600);
    EXPECT_EQ(cloud["taps_solutions"], 60);
    EXPECT_EQ(cloud["bits"], first.cloud["bits"]);
    EXPECT_GE(cloud["local_increment"].get<int>(), cloud["cloud_increment"].get<int>()) << "the device is up to date";
    const nlohmann::json slot = second.ask("editor-slot 1");
    EXPECT_EQ(slot["name"], "Ring") << slot.dump();
}

std::vector<std::string> options_for(const Server_Process& server) {
    return {"--server", server.address, "--verbose"};
}

int count_of(Journey& journey) {
    return journey.ask("cloud")["community_levels"];
}

// The second device receives the progress, the bits, the editor's slots, the solutions and the community results
// in two batches; the first is told that its account was taken over. No log holds the user name or the password.
TEST(CloudRestoreJourney, ASecondDeviceReceivesEverythingAndTheFirstIsTold) {
    const TemporaryFolder folder;
    Server_Process server((folder.path() / "service.sqlite").string());
    ASSERT_FALSE(server.address.empty());
    FirstDevice first(folder, options_for(server));
    ASSERT_EQ(first.cloud["checks_complete"], true) << first.cloud.dump();
    EXPECT_GT(first.cloud["bits"].get<int>(), 0);

    Journey second(folder.path() / "second", options_for(server));
    log_in_as_the_first(second);
    std::vector<int> counts;
    for (int frame = 0; frame < 40 && !second.ask("cloud")["checks_complete"].get<bool>(); ++frame) {
        if (counts.empty() || counts.back() != count_of(second)) {
            counts.push_back(count_of(second));
        }
        second.run({"frames 1"});
    }
    if (counts.back() != count_of(second)) {
        counts.push_back(count_of(second));
    }
    EXPECT_THAT(counts, testing::ElementsAre(0, 500, 600)) << "two batches of results";
    expect_the_first_devices_data(second, first);

    first.journey->run({"frames 300"});
    EXPECT_TRUE(first.journey->sees("you logged in on another device"));
    EXPECT_EQ(first.journey->ask("online state")["logged_out_restart"], true);

    const std::string logs = first.journey->log() + second.log() + server.stop();
    EXPECT_THAT(logs, testing::Not(testing::HasSubstr(user_name)));
    EXPECT_THAT(logs, testing::Not(testing::HasSubstr(password)));
}

// The service is killed between the second device's batches: the player sees an error, the menus still work, and
// what the device holds stays. The service started again on the same address and database has lost nothing, and
// the next launch completes the restore.
TEST(CloudRestoreJourney, AServiceKilledInTheMiddleOfARestoreLosesNothing) {
    const TemporaryFolder folder;
    const std::string database = (folder.path() / "service.sqlite").string();
    std::optional<Server_Process> server(std::in_place, database);
    ASSERT_FALSE(server->address.empty());
    const std::vector<std::string> options = options_for(*server);
    FirstDevice first(folder, options);
    ASSERT_EQ(first.cloud["checks_complete"], true) << first.cloud.dump();
    std::string logs = first.journey->log();
    first.journey.reset();

    std::optional<Journey> second(std::in_place, folder.path() / "second", options);
    log_in_as_the_first(*second);
    for (int frame = 0; frame < 40 && count_of(*second) < 500; ++frame) {
        second->run({"frames 1"});
    }
    ASSERT_EQ(count_of(*second), 500) << "the first batch is in, the second is on its way";
    logs += server->stop();
    second->run({"frames 60"});
    EXPECT_TRUE(second->sees("network error"));
    const nlohmann::json cut = second->ask("cloud");
    EXPECT_EQ(cut["checks_complete"], false);
    EXPECT_EQ(cut["community_levels"], 500) << "what came stays";
    second->run({"press beside", "frames 30", "press left", "frames 40", "press right", "frames 40"});
    EXPECT_TRUE(second->can_press("change password")) << "the menus still work";
    logs += second->log();

    server.emplace(database, options[1].substr(std::string("http://").size()));
    ASSERT_EQ(server->address, options[1]) << server->program.errors();
    second.emplace(folder.path() / "second", options);
    second->run({"frames 450"});
    expect_the_first_devices_data(*second, first);
    logs += second->log() + server->stop();
    EXPECT_THAT(logs, testing::Not(testing::HasSubstr(user_name)));
    EXPECT_THAT(logs, testing::Not(testing::HasSubstr(password)));
}

} // namespace
} // namespace zuv
