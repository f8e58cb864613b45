#include "journeys/journey.h"
#include "support/temporary_folder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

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
TEST(EditorJourney, APaintedLevelIsWonSavedAndPlayedAgainAfterARestart) {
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
            // The way back from the game leaves the editor's corner clear of the balance of bits, "0" here.
            const nlohmann::json back = journey.ask("look");
            EXPECT_TRUE(std::ranges::none_of(back["texts"], [](const nlohmann::json& shown) {
                return shown["text"] == "0";
            })) << back.dump();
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

// The create tutorial, from the question of a first visit to its end, in the desktop edition: each step is what its
// card asks, and the card that follows says what comes next.
TEST(EditorJourney, TheCreateTutorialLeadsFromTheQuestionToASavedLevel) {
    const TemporaryFolder folder;
    Journey journey(folder.path());
    journey.run({"frames 20", "press accept", "frames 450", "press left", "frames 10", "press left", "frames 40",
                 "press create", "frames 60", "press beside", "frames 30", "press yes", "frames 60"});
    EXPECT_TRUE(journey.sees("drag across the disc to draw a floor of blocks")) << journey.ask("look").dump();

    // A stroke across 16 cells or more, and five coins within the reach of a jump over it; both are found on the
    // screen as the step comes, for the camera moves in between.
    const auto stroke = [](Journey& on) {
        const nlohmann::json from = cell_at(on, 6, 0);
        const nlohmann::json to = cell_at(on, 6, 20);
        on.run({fmt::format("drag {} {} {} {} 30", from["at"][0].get<int>(), from["at"][1].get<int>(),
                            to["at"][0].get<int>(), to["at"][1].get<int>()),
                "frames 30"});
    };
    const auto five_coins = [](Journey& on) {
        for (int segment = 0; segment < 5; ++segment) {
            paint(on, 7, segment);
            EXPECT_EQ(kind_of(on, 7, segment), 7) << "segment " << segment;
        }
        on.run({"frames 30"});
    };
    const auto commands = [](std::initializer_list<std::string> list) {
        return [list = std::vector<std::string>(list)](Journey& on) {
            for (const std::string& command : list) {
                on.run({command});
            }
        };
    };
    struct Step {
        std::function<void(Journey&)> act;
        const char* then;
    };
    const Step steps[] = {
        {stroke, "scroll to zoom"},
        {commands({"key t", "frames 30"}), "press play at the top to test your level"},
        {commands({"press test play", "frames 200"}), "press Space to jump"},
        {commands({"key Escape", "frames 30"}), "leave the level to return to the editor"},
        {commands({"press exit", "frames 200"}), "press the pencil to open the palette"},
        {commands({"press pencil", "frames 30"}), "choose bits from the palette"},
        {commands({"key 3", "frames 30"}), "place 5 bits within jumping reach"},
        {five_coins, "press play to test it again"},
        {commands({"press test play", "frames 200"}), "collect every bit and then return to the editor"},
        {commands({"key Escape", "frames 30", "press exit", "frames 200"}), "open the menu on the right"},
        {commands({"press menu", "frames 30"}), "press save"},
        {commands({"press save", "frames 30"}), "choose a slot for your level"},
        {commands({"press slot 1", "frames 30"}), "name your level and save it"},
        {commands({"type First", "frames 2", "key Return", "frames 30"}), "saved! now close this window"},
        {commands({"press close", "frames 30"}), "that’s it!"},
    };
    for (const Step& step : steps) {
        step.act(journey);
        EXPECT_TRUE(journey.sees(step.then)) << step.then << "\n" << journey.ask("look").dump();
    }

    const nlohmann::json slot = journey.ask("editor-slot 1");
    EXPECT_EQ(slot["name"], "First") << slot.dump();
    EXPECT_EQ(slot["coins"], 5);
    journey.run({"frames 130"});
    EXPECT_FALSE(journey.sees("that’s it!")) << "the last card goes by itself";
    EXPECT_TRUE(journey.can_press("undo")) << "the editor is left to the player";
    journey.run({"press back", "frames 100"});
    EXPECT_TRUE(journey.can_press("create"));
}

} // namespace
} // namespace zuv
