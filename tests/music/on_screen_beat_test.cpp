#include "music/music_fixture.h"
#include "music/on_screen_beat.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

using BeatMarker = MusicFixture;

TEST_F(BeatMarker, BlinksHalfAColumnIntoEveryNthStepOfEachAttempt) {
    Node& marker = game.scene.add_child();
    game.scene.add<OnScreenBeat>(marker, 16);
    for (int attempt = 0; attempt < 2; ++attempt) {
        start_attempt();
        std::vector<int> blinks;
        bool was_shown = false;
        for (int tick = 1; tick < 600; ++tick) {
            // The cues run first in a step, so they see what the step before it left.
            at(0, tick + 1, [&, tick] {
                if (!std::exchange(was_shown, marker.active()) && marker.active()) {
                    blinks.push_back(tick);
                }
            });
        }
        game.frames(380);
        EXPECT_THAT(blinks, testing::ElementsAre(9, 297, 585));
    }
}

} // namespace
} // namespace zuv
