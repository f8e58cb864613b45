#include "journeys/journey.h"
#include "support/temporary_folder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace zuv {
namespace {

struct Edition {
    const char* name;
    std::vector<std::string> options;
    bool phone;
};

const std::vector<Edition>& editions() {
    static const std::vector<Edition> both{{"desktop", {}, false}, {"phone", {"--phone"}, true}};
    return both;
}

/// From the title to the create page. The first run asks for the privacy terms, and its first visit to the page is
/// introduced and asks whether to start the tutorial.
void reach_editor(Journey& journey, bool first_visit) {
    journey.run({"frames 20"});
    if (first_visit) {
        journey.run({"press accept"});
    }
    journey.run({"frames 450", "press left", "frames 10", "press left", "frames 40", "press create", "frames 60"});
    if (first_visit) {
        journey.run({"press beside", "frames 30", "press no", "frames 30"});
    }
}

nlohmann::json cell_at(Journey& journey, int ring, int segment) {
    nlohmann::json cell = journey.ask(fmt::format("editor-cell {} {}", ring, segment));
    if (cell["ok"] != true) {
        throw std::runtime_error(fmt::format("{}\n{}", cell.dump(), journey.ask("look").dump()));
    }
    return cell;
}

int kind_of(Journey& journey, int ring, int segment) {
    return cell_at(journey, ring, segment)["kind"].get<int>();
}

void paint(Journey& journey, int ring, int segment) {
    const nlohmann::json cell = cell_at(journey, ring, segment);
    journey.run({fmt::format("click {} {}", cell["at"][0].get<int>(), cell["at"][1].get<int>()), "frames 2"});
}

/// The palette's slot 2 paints coins: the key 3 on the desktop, the slot itself on the palette's panel on a phone.
void choose_coins(Journey& journey, const Edition& edition) {
    if (edition.phone) {
        journey.run({"press pencil", "frames 20", "press slot 2", "frames 5", "press pencil", "frames 20"});
    } else {
        journey.run({"key 3", "frames 2"});
    }
}

void press_in_menu(Journey& journey, const std::string& button) {
    journey.run({"press menu", "frames 20", "press " + button, "frames 30"});
}

/// The slots pop-up opens on slot 1 at its bottom; one drag down its list brings the last slots into reach.
void press_slot_30(Journey& journey) {
    const nlohmann::json controls = journey.ask("look")["controls"];
    int left = 0;
    int top = 1 << 20;
    int bottom = 0;
    for (const nlohmann::json& control : controls) {
        const std::vector<int> rect = control["rect"].get<std::vector<int>>();
        if (control["name"] == "slot 1") {
            left = rect[0] + rect[2] / 2;
            bottom = rect[1] + rect[3];
        }
        if (control["name"].get<std::string>().starts_with("slot ")) {
            top = std::min(top, rect[1]);
        }
    }
    journey.run(
        {fmt::format("drag {} {} {} {} 20", left, top + 10, left, bottom), "frames 20", "press slot 30", "frames 30"});
}

/// One tap at tick 410 jumps to the two high coins; the rest lie on the floor's way.
void win_test_play(Journey& journey) {
    journey.run({"taps 410", "press test play", "frames 200", "press start", "frames 800"});
    EXPECT_EQ(journey.ask("look")["popup"], "WIN_SCREEN") << journey.ask("look").dump();
}

// The level is a floor on ring 4 with 17 coins above it on ring 5 and two on ring 7 that only a jump reaches. It is
// won by one tap at tick 410 only once the disc is turned one step left, so the win shows that the turn is played.
TEST(EditorLevel, APaintedLevelIsWonSavedAndPlayedAgainAfterARestart) {
    for (const Edition& edition : editions()) {
        SCOPED_TRACE(edition.name);
        const TemporaryFolder folder;
        {
            Journey journey(folder.path(), edition.options);
            reach_editor(journey, true);
            for (int segment = 0; segment < 32; ++segment) {
                paint(journey, 4, segment);
            }
            EXPECT_EQ(kind_of(journey, 4, 31), 1);

            choose_coins(journey, edition);
            std::vector<std::pair<int, int>> coins;
            for (int segment = 0; segment < 17; ++segment) {
                coins.emplace_back(5, segment);
            }
            coins.insert(coins.end(), {{7, 24}, {7, 25}, {5, 20}});
            for (const auto& [ring, segment] : coins) {
                paint(journey, ring, segment);
                EXPECT_EQ(kind_of(journey, ring, segment), 7) << "ring " << ring << " segment " << segment;
            }
            paint(journey, 5, 21);
            EXPECT_EQ(kind_of(journey, 5, 21), 0) << "the 21st coin is refused";
            EXPECT_EQ(journey.ask("editor-level")["coins"], 20);

            // The refused coin was a step of undo of its own, so the second undo takes the 20th coin away.
            journey.run({"press undo", "frames 2", "press undo", "frames 2"});
            EXPECT_EQ(kind_of(journey, 5, 20), 0);
            EXPECT_EQ(kind_of(journey, 5, 16), 7);
            EXPECT_EQ(journey.ask("editor-level")["coins"], 19);

            press_in_menu(journey, "rotate left");
            journey.run({"press menu", "frames 20"});
            win_test_play(journey);
            nlohmann::json written = journey.ask("editor-level");
            EXPECT_EQ(written["taps target"], 1) << written.dump();
            EXPECT_GT(written["time target"].get<int>(), 0);
            EXPECT_TRUE(written["same solutions"]);
            EXPECT_EQ(written["taps solution"], nlohmann::json::array({410}));

            // The second arrival on the create page asks about the tutorial once more.
            journey.run({"press exit", "frames 200", "press no", "frames 30"});
            EXPECT_EQ(kind_of(journey, 7, 24), 7);
            press_in_menu(journey, "save");
            press_slot_30(journey);
            journey.run({"type Ring", "frames 2", edition.phone ? "press confirm" : "key Return", "frames 30"});
            nlohmann::json slot = journey.ask("editor-slot 30");
            EXPECT_EQ(slot["name"], "Ring") << slot.dump();
            EXPECT_EQ(slot["coins"], 19);
            EXPECT_EQ(slot["taps target"], written["taps target"]);
            EXPECT_EQ(slot["taps solution"], nlohmann::json::array()) << "a slot keeps no solutions";
            journey.run({"press close", "frames 30"});
        }

        Journey journey(folder.path(), edition.options);
        reach_editor(journey, false);
        EXPECT_EQ(journey.ask("editor-level")["coins"], 0) << "a new run starts from an empty disc";
        press_in_menu(journey, "load");
        press_slot_30(journey);
        EXPECT_TRUE(journey.sees("Ring")) << journey.ask("look").dump();
        EXPECT_EQ(journey.ask("editor-level")["coins"], 19);
        win_test_play(journey);
        EXPECT_EQ(journey.ask("editor-level")["taps solution"], nlohmann::json::array({410}));
    }
}

} // namespace
} // namespace zuv
