#include "journeys/journey.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace zuv {
namespace {

/// The taps solution that ships with a daily level of the first set, as the drive's `taps` takes it.
std::string solution_of_day(int day) {
    std::ifstream file(fmt::format("../data/levels/daily-0/{:02}.txt", day));
    std::vector<std::string> values;
    for (std::string value; std::getline(file, value, ',');) {
        values.push_back(value);
    }
    constexpr std::size_t taps_solution = 1100;
    std::string taps;
    for (std::size_t i = taps_solution; i < values.size() && i < taps_solution + 200 && std::stoi(values[i]) > 0; ++i) {
        taps += (taps.empty() ? "" : ",") + values[i];
    }
    return taps;
}

/// One start of the game on that day of March.
class Day {
public:
    Day(const std::filesystem::path& folder, int day)
        : day_(day), journey_(folder, {"--date", fmt::format("2027-03-{:02}", day)}) {
        // Only the first start asks for the privacy acceptance.
        journey_.run({"frames 20"});
        if (journey_.can_press("accept")) {
            journey_.run({"press accept"});
        }
        journey_.run({"frames 450"});
    }

    nlohmann::json daily() { return journey_.ask("daily"); }

    /// Plays today's challenge from the title wheel to its results, and back.
    void complete() {
        journey_.run({"press daily", "frames 40", "press daily", "frames 220", "taps " + solution_of_day(day_),
                      "key space", "frames 1600"});
        EXPECT_TRUE(journey_.sees("complete")) << "day " << day_ << journey_.log();
        // The target line of the play ("3/5", "00:07:10/00:14:20") leaves the top of the screen to the results.
        const nlohmann::json texts = journey_.ask("look")["texts"];
        EXPECT_FALSE(std::ranges::any_of(
            texts,
            [](const nlohmann::json& text) { return text["text"].get<std::string>().find('/') != std::string::npos; }))
            << "day " << day_ << ": " << texts.dump();
        journey_.run({"press exit", "frames 120"});
    }

    Journey& journey() { return journey_; }

private:
    int day_;
    Journey journey_;
};

// Six dailies on six days pay the streak's reward once; a day missed afterwards breaks the streak.
TEST(DailyChallenge, SixDaysInARowPayTheRewardAndAMissedDayBreaksTheStreak) {
    const TemporaryFolder folder;
    {
        Day first(folder.path(), 1);
        EXPECT_EQ(first.daily()["active"], 0);
        first.journey().run({"unlock-world 2"});
        first.complete();
        EXPECT_EQ(first.daily()["streak"], 1);
    }
    int bits_before_the_sixth = 0;
    for (int day = 2; day <= 6; ++day) {
        Day next(folder.path(), day);
        EXPECT_EQ(next.daily()["complete"], 0) << "a new day brings a new challenge";
        bits_before_the_sixth = next.daily()["bits"];
        next.complete();
    }
    int bits_after_the_sixth = 0;
    {
        Day seventh(folder.path(), 7);
        const nlohmann::json state = seventh.daily();
        bits_after_the_sixth = state["bits"];
        EXPECT_EQ(bits_after_the_sixth, bits_before_the_sixth + 1000) << "the reward is paid once, on the sixth day";
        EXPECT_EQ(state["streak"], 0);
        EXPECT_EQ(state["streak_total"], 6);
        seventh.complete();
        EXPECT_EQ(seventh.daily()["streak_total"], 7);
    }
    // The eighth is missed.
    Day ninth(folder.path(), 9);
    EXPECT_EQ(ninth.daily()["streak"], 0);
    EXPECT_EQ(ninth.daily()["streak_total"], 0);
    ninth.complete();
    EXPECT_EQ(ninth.daily()["streak_total"], 1);
    EXPECT_EQ(ninth.daily()["complete"], 1) << "one day into the new streak, no reward is due";
}

// Left by its pause or by its results, the daily challenge leads back to a title wheel that works: its wedges open
// their wheels, and a built-in level started there is no daily.
TEST(DailyChallenge, LeadsBackToAWorkingTitleWheel) {
    const TemporaryFolder folder;
    Day day(folder.path(), 1);
    Journey& journey = day.journey();
    journey.run({"unlock-world 2", "press daily", "frames 40", "press daily", "frames 220", "key Escape", "frames 30",
                 "press exit", "frames 120", "press play", "frames 40", "press play", "frames 60"});
    EXPECT_TRUE(journey.can_press("level 1")) << journey.log();
    journey.run({"press back", "frames 60"});
    day.complete();
    journey.run({"press play", "frames 40", "press play", "frames 60", "press level 1", "frames 170", "key Escape",
                 "frames 30"});
    EXPECT_TRUE(journey.sees("paused"));
    EXPECT_FALSE(journey.sees("tap limit")) << "the first world's level is played as itself";
}

} // namespace
} // namespace zuv
