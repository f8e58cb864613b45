/*
 * Checks the start of a fresh game up to its title wheel, once without options and once with
 * "--phone". Each pass uses one folder for two journeys, the second standing for a restart. Frames
 * advance only by command, so every check falls at a fixed point after the acceptance.
 */
#include "journeys/journey.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

// A first run stands still under the privacy notice, and only its acceptance lets the intro play.
TEST(FirstRun, WaitsForThePrivacyAcceptanceThenShowsTheLogosTheHeadphonesHintAndTheTitleWheel) {
    for (const std::vector<std::string>& options : {std::vector<std::string>{}, {"--phone"}}) {
        const TemporaryFolder folder;
        {
            // The inner scope ends this journey, and its exit check, before the second one starts
            // on the same folder.
            Journey journey(folder.path(), options);
            journey.run({"frames 600"});
            EXPECT_TRUE(journey.sees("saves your progress on this device"));
            EXPECT_TRUE(journey.can_press("accept"));
            EXPECT_FALSE(journey.can_press("privacy")) << "the build's settings name no policy to open";
            EXPECT_FALSE(journey.can_press("start"));
            EXPECT_FALSE(journey.sees("zuv online"));
            journey.run({"key space", "frames 90"});
            EXPECT_FALSE(journey.can_press("play")) << "the menu waits under the notice";

            journey.run({"press accept", "frames 30"});
            EXPECT_FALSE(journey.sees("saves your progress"));
            EXPECT_TRUE(journey.sees("zuv online"));
            EXPECT_FALSE(journey.can_press("start"));

            journey.run({"frames 150"});
            EXPECT_FALSE(journey.sees("zuv online"));
            EXPECT_TRUE(journey.sees("headphones"));

            journey.run({"frames 200"});
            EXPECT_FALSE(journey.sees("headphones"));
            // With this, 30 + 150 + 200 + 70 = 450 frames have passed since the acceptance.
            journey.run({"frames 70"});
            EXPECT_TRUE(journey.can_press("play")) << "the menu camera has reached the title wheel";
        }
        // The acceptance is remembered: the next start plays the intro at once.
        Journey again(folder.path(), options);
        // No accept is pressed here, and 30 frames is also when the first run saw this text.
        again.run({"frames 30"});
        EXPECT_FALSE(again.sees("saves your progress"));
        EXPECT_TRUE(again.sees("zuv online"));
    }
}

} // namespace
} // namespace zuv
