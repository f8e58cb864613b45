#include "journeys/journey.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

/// Whether the toggle of that name is on screen and on.
bool is_on(Journey& journey, std::string_view name) {
    const nlohmann::json look = journey.ask("look");
    for (const auto& control : look["controls"]) {
        if (control["name"].get<std::string>() == name) {
            return control.value("on", false);
        }
    }
    return false;
}

/// From the start of the game, by the title wheel's fourth wedge; the first run asks for the privacy acceptance.
void open_the_settings_page(Journey& journey, bool first_run) {
    if (first_run) {
        journey.run({"frames 20", "press accept"});
    }
    journey.run({"frames 450", "press right", "frames 40", "press right", "frames 40", "press right", "frames 60",
                 "press options", "frames 80"});
}

// The player chooses a language, anti-aliasing, vertical sync and full screen; each applies at once, and the game
// started again shows every one of them as chosen.
TEST(Settings, ChosenSettingsHoldAfterARestart) {
    const TemporaryFolder folder;
    {
        Journey journey(folder.path());
        open_the_settings_page(journey, true);
        journey.run({"press language", "frames 30"});
        EXPECT_TRUE(is_on(journey, "english"));
        journey.run({"press français", "frames 5"});
        EXPECT_TRUE(journey.sees("langue")) << "the heading speaks the new language at once";
        EXPECT_FALSE(is_on(journey, "english"));
        journey.run({"press close", "frames 30", "press video", "frames 30"});
        EXPECT_TRUE(is_on(journey, "anti-aliasing off"));
        EXPECT_TRUE(is_on(journey, "window"));
        journey.run({"press anti-aliasing x 4", "press vertical sync on", "press full screen", "frames 5"});
        EXPECT_FALSE(is_on(journey, "anti-aliasing off"));
        journey.run({"press close", "frames 30"});
    }
    Journey again(folder.path());
    open_the_settings_page(again, false);
    EXPECT_TRUE(again.sees("vidéo")) << again.log();
    again.run({"press video", "frames 30"});
    EXPECT_TRUE(is_on(again, "anti-aliasing x 4"));
    EXPECT_TRUE(is_on(again, "vertical sync on"));
    EXPECT_TRUE(is_on(again, "full screen"));
    again.run({"press close", "frames 30", "press language", "frames 30"});
    EXPECT_TRUE(is_on(again, "français"));
}

} // namespace
} // namespace zuv
