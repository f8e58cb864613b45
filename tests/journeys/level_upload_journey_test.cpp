#include "journeys/journey.h"
#include "support/server_process.h"
#include "support/temporary_folder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace zuv {
namespace {

void paint(Journey& journey, int ring, int segment) {
    const nlohmann::json cell = journey.ask(fmt::format("editor-cell {} {}", ring, segment));
    ASSERT_EQ(cell["ok"], true) << cell.dump();
    journey.run({fmt::format("click {} {}", cell["at"][0].get<int>(), cell["at"][1].get<int>()), "frames 2"});
}

int upload_step(Journey& journey) {
    return journey.ask("upload-step")["step"].get<int>();
}

// A floor on ring 4 with four coins on its way is won without a tap. Its upload, asked for from the results, waits
// for the connection; once past it, the unnamed level is named "playerName", which goes on to the service's lookup.
TEST(LevelUploadJourney, AnUnnamedLevelIsNamedOnItsWayToTheService) {
    const TemporaryFolder service_folder;
    const Server_Process server((service_folder.path() / "service.sqlite").string());
    ASSERT_FALSE(server.address.empty());
    for (const bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "phone" : "desktop");
        const TemporaryFolder folder;
        std::vector<std::string> options{"--server", server.address};
        if (phone) {
            options.emplace_back("--phone");
        }
        Journey journey(folder.path(), options);
        journey.run({"frames 20", "press accept", "frames 450", "press left", "frames 10", "press left", "frames 40",
                     "press create", "frames 60", "press beside", "frames 30", "press no", "frames 30"});
        for (int segment = 0; segment < 32; ++segment) {
            paint(journey, 4, segment);
        }
        if (phone) {
            journey.run({"press pencil", "frames 20", "press slot 2", "frames 5", "press pencil", "frames 20"});
        } else {
            journey.run({"key 3", "frames 2"});
        }
        for (int segment = 0; segment < 4; ++segment) {
            paint(journey, 5, segment);
        }
        journey.run({"press test play", "frames 200", "press start", "frames 800"});
        ASSERT_EQ(journey.ask("look")["popup"], "WIN_SCREEN");

        // The first press makes the first connection, which goes on with the upload: a player without a name is
        // asked for one first.
        journey.run({"press upload", "frames 30"});
        EXPECT_EQ(upload_step(journey), 1);
        EXPECT_EQ(journey.ask("look")["popup"], "EDITOR_add_user_name");
        journey.run({"press close", "frames 30"});

        journey.run({"upload-step 2", "frames 20"});
        EXPECT_EQ(journey.ask("look")["popup"], "EDITOR_add_level_name");
        journey.run({"type playerName", "frames 2", "press confirm", "frames 30"});
        EXPECT_EQ(upload_step(journey), 5) << "the name is free, and the upload asks to be confirmed";
        EXPECT_EQ(journey.ask("look")["popup"], "EDITOR_confirm_lv_upload");
    }
}

} // namespace
} // namespace zuv
