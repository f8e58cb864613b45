#include "journeys/journey.h"
#include "support/server_process.h"
#include "support/temporary_folder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <regex>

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

// A floor on ring 4 with four coins on its way is won without a tap. Its upload, asked for from the results, makes
// the first connection and asks the maker for a display name; the unnamed level is then named "playerName", a name
// that once overwrote the account's own file. The card's yes posts it, another device fetches it by its upload id as
// it went up, and the maker still logs in by itself after a restart. No log holds the maker's name.
TEST(LevelUploadJourney, APlayerNameLevelGoesUpFromTheEditorAndComesBackUnchanged) {
    for (const bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "phone" : "desktop");
        const std::string maker = phone ? "Tamsin" : "Oriel";
        const TemporaryFolder folder;
        // A service of each edition's own, since a level's name is taken once it is uploaded.
        Server_Process server((folder.path() / "service.sqlite").string());
        ASSERT_FALSE(server.address.empty());
        std::vector<std::string> options{"--server", server.address, "--verbose"};
        if (phone) {
            options.emplace_back("--phone");
        }
        std::string log;
        std::string upload_id;
        std::string sent;
        {
            Journey journey(folder.path() / "maker", options);
            journey.run({"frames 20", "press accept", "frames 450", "press left", "frames 10", "press left",
                         "frames 40", "press create", "frames 60", "press beside", "frames 30", "press no",
                         "frames 30"});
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

            journey.run({"press upload", "frames 30"});
            EXPECT_EQ(upload_step(journey), 1);
            ASSERT_EQ(journey.ask("look")["popup"], "EDITOR_add_user_name");
            journey.run({"type " + maker, "frames 2", "press confirm", "frames 30", "press yes", "frames 60"});
            EXPECT_EQ(journey.ask("online state")["name"], maker);
            ASSERT_EQ(journey.ask("look")["popup"], "EDITOR_add_level_name") << "the upload goes on after the login";
            journey.run({"type playerName", "frames 2", "press confirm", "frames 30"});
            EXPECT_EQ(upload_step(journey), 5) << "the name is free, and the upload asks to be confirmed";
            ASSERT_EQ(journey.ask("look")["popup"], "EDITOR_confirm_lv_upload");
            sent = journey.ask("level-text")["text"];
            journey.run({"press yes", "frames 60"});
            EXPECT_EQ(journey.ask("look")["popup"], "EDITOR_upload_screenshot");
            EXPECT_TRUE(journey.sees("level uploaded"));
            log = journey.log();
            const std::regex uploaded("\"uploadId\":\"([0-9a-f]{24})\"");
            if (std::smatch found; std::regex_search(log, found, uploaded)) {
                upload_id = found[1];
            }

            // Explore, which opens on its first press for a player whom the upload made known, greets them with its
            // intro before the achievements that the upload earned.
            journey.run({"press close", "frames 60", "press no", "frames 60", "press back", "frames 120"});
            for (int shown = 0; shown < 5 && journey.ask("look")["popup"] == "ACHIEVEMENT"; ++shown) {
                journey.run({"press beside", "frames 60"});
            }
            for (int turns = 0; turns < 4 && !journey.can_press("explore"); ++turns) {
                journey.run({"press right", "frames 60"});
            }
            journey.run({"press explore", "frames 300"});
            EXPECT_TRUE(journey.sees("play levels made by other players")) << journey.ask("look").dump();
        }
        ASSERT_FALSE(upload_id.empty()) << log;

        Journey other(folder.path() / "other", options);
        other.run({"frames 20", "press accept", "frames 450", "online start", "frames 60"});
        other.run({"community-level " + upload_id, "frames 30"});
        const nlohmann::json fetched = other.ask("community-level");
        EXPECT_EQ(fetched["outcome"], "succeeded");
        EXPECT_EQ(fetched["text"], sent) << "the level comes back as it went up";

        Journey again(folder.path() / "maker", options);
        again.run({"frames 120"});
        const nlohmann::json state = again.ask("online state");
        EXPECT_EQ(state["player"], true);
        EXPECT_EQ(state["name"], maker);
        EXPECT_THAT(log + other.log() + again.log() + server.stop(), testing::Not(testing::HasSubstr(maker)));
    }
}

} // namespace
} // namespace zuv
