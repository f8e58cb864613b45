#include "journeys/journey.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <utility>

namespace zuv {
namespace {

/// The texts on screen that read exactly so.
int count_of(Journey& journey, std::string_view text) {
    const nlohmann::json texts = journey.ask("look")["texts"];
    return static_cast<int>(
        std::ranges::count_if(texts, [&](const nlohmann::json& shown) { return shown["text"] == text; }));
}

// From a fresh start on the select screens, past the privacy notice: a world is dragged to and back, the first level of
// the first world is played to the win and left by the results, the level select comes back with the second level open
// and glides to it, and the world select behind it keeps its three ways to the settings, the shop and the profile.
TEST(CarouselSelect, PickAWorldAndALevelPlayItAndComeBack) {
    for (const bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "phone" : "desktop");
        const TemporaryFolder folder;
        std::vector<std::string> options{"--carousel"};
        if (phone) {
            options.emplace_back("--phone");
        }
        Journey journey(folder.path(), options);
        const std::string start = phone ? "press start" : "key space";
        // A slow drag of over half a step, from the middle of the screen towards its left edge.
        const std::string to_next = phone ? "drag 450 500 100 500 30" : "drag 900 360 600 360 30";
        const std::string to_first = phone ? "drag 100 500 450 500 30" : "drag 600 360 900 360 30";

        // A first run asks for the privacy acceptance over the start screen, as the wheel menu's does.
        journey.run({"frames 20"});
        ASSERT_TRUE(journey.can_press("accept"));
        EXPECT_FALSE(journey.can_press("play"));
        journey.run({"press accept"});
        ASSERT_TRUE(journey.waits_for("play"));
        journey.run({"press play", "frames 200"});
        ASSERT_TRUE(journey.can_press("world 1"));
        EXPECT_TRUE(journey.can_press("settings"));
        EXPECT_TRUE(journey.can_press("shop"));
        EXPECT_TRUE(journey.can_press("profile"));

        journey.run({to_next, "frames 120"});
        EXPECT_EQ(count_of(journey, "2"), 2) << "the carousel has snapped to the second world, which the title names";
        journey.run({to_first, "frames 120"});
        ASSERT_TRUE(journey.can_press("world 1"));

        journey.run({"press world 1", "frames 200"});
        ASSERT_TRUE(journey.can_press("level 1"));
        EXPECT_FALSE(journey.can_press("level 2")) << "the second level is locked";
        EXPECT_EQ(count_of(journey, "0/15"), 3) << "the world's levels, taps and times";

        journey.run({"press level 1", "frames 200", "taps 319", start});
        for (int frames = 0; frames < 1500 && !journey.sees("complete"); frames += 10) {
            journey.run({"frames 10"});
        }
        ASSERT_TRUE(journey.sees("complete"));
        // The phone edition goes on to the next level, the desktop edition leaves: both come back here.
        const std::string way_out = phone ? "next" : "exit";
        ASSERT_TRUE(journey.waits_for(way_out));
        journey.run({"press " + way_out});
        ASSERT_TRUE(journey.waits_for("level 2"));
        EXPECT_EQ(journey.ask("look")["popup"], "EMPTY");
        EXPECT_EQ(count_of(journey, "1/15"), 3);
        journey.run({"frames 120"});
        EXPECT_EQ(count_of(journey, "2"), 2) << "the carousel has glided to the second level";

        journey.run({"press back", "frames 200"});
        ASSERT_TRUE(journey.can_press("world 1"));
        EXPECT_TRUE(journey.sees("1/15"));
        // Each of the three screens beside the worlds opens over them and goes back to them.
        for (const auto& [control, title] :
             {std::pair{"settings", "settings"}, std::pair{"shop", "shop"}, std::pair{"profile", "account"}}) {
            SCOPED_TRACE(control);
            journey.run({std::string("press ") + control, "frames 250"});
            EXPECT_EQ(count_of(journey, title), 1);
            journey.run({"press back", "frames 250"});
            EXPECT_TRUE(journey.can_press("world 1"));
        }
        journey.run({"press back", "frames 200"});
        EXPECT_TRUE(journey.can_press("play"));
    }
}

// One notch of the wheel is one world on, and the carousel rests on it; the bits of the shop that reach an
// achievement announce it there and then.
TEST(CarouselSelect, TheWheelStepsAWorldAndTheShopsBitsEarnTheirAchievement) {
    const TemporaryFolder folder;
    Journey journey(folder.path(), {"--carousel"});
    journey.run({"frames 20", "press accept"});
    ASSERT_TRUE(journey.waits_for("play"));
    journey.run({"press play", "frames 200", "move 640 360", "wheel -1", "frames 200"});
    EXPECT_EQ(count_of(journey, "2"), 2) << "the carousel stands on the second world, which the title names";
    journey.run({"wheel 1", "frames 200"});
    EXPECT_TRUE(journey.can_press("world 1"));

    journey.run({"press shop", "frames 250"});
    journey.run({"press bits 1000", "frames 10", "press bits 1000", "frames 10"});
    EXPECT_EQ(journey.ask("look")["popup"], "EMPTY");
    journey.run({"press bits 1000", "frames 60"});
    EXPECT_EQ(journey.ask("look")["popup"], "ACHIEVEMENT") << "3000 bits earned";
}

} // namespace
} // namespace zuv
