#include "core/rules/attempt.h"
#include "core/rules/attempt_support.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace zuv {
namespace {

void check_play(const nlohmann::json& play) {
    const Course course(level_of(play["cells"]));
    const std::vector<int> taps = play["taps"];
    Attempt attempt(course);
    std::vector<int> coin_ticks;
    for (const auto& sample : play["samples"]) {
        const auto [tick, height, rotation, ability] = sample.get<std::tuple<int, float, float, int>>();
        while (attempt.tick() < tick) {
            ASSERT_FALSE(attempt.is_over()) << "at tick " << attempt.tick();
            attempt.step(attempt.is_tap_due(taps));
            coin_ticks.resize(attempt.coins(), attempt.tick());
        }
        ASSERT_NEAR(attempt.height(), height, 0.0001) << "at tick " << tick;
        ASSERT_NEAR(attempt.rotation(), rotation, 0.0001) << "at tick " << tick;
        ASSERT_EQ(static_cast<int>(attempt.ability()), ability) << "at tick " << tick;
    }
    EXPECT_EQ(attempt.tick(), play["ticks"]);
    EXPECT_EQ(attempt.outcome() == Outcome::won, play["outcome"] == "won");
    EXPECT_EQ(attempt.outcome() == Outcome::died, play["outcome"] == "died");
    EXPECT_EQ(attempt.taps(), play["accepted"]);
    EXPECT_EQ(coin_ticks, play["coins"].get<std::vector<int>>());
}

// If this fails, the physics has changed, and every stored solution may have broken with it.
TEST(ReferencePlays, GoAsTheyAlwaysHave) {
    std::ifstream file("fixtures/plays.jsonl");
    int plays = 0;
    for (std::string line; std::getline(file, line); ++plays) {
        const auto play = nlohmann::json::parse(line);
        SCOPED_TRACE(play["name"].get<std::string>());
        check_play(play);
    }
    EXPECT_EQ(plays, 30);
}

} // namespace
} // namespace zuv
