/*
 * Follows the intro from the privacy notice to its end, checking by name which nodes the scene
 * holds after a given number of frames. Callbacks append to a string, so their order shows. The
 * controller's state is static and is reset around each test.
 */
#include "engine/scene/world.h"
#include "state/store/account.h"
#include "support/test_engine.h"
#include "ui/widgets/intro.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

class Intro : public testing::Test, public TestEngine {
protected:
    Intro() { INTRO_SEQUENCE_CONTROLLER::reset(); }
    ~Intro() override { INTRO_SEQUENCE_CONTROLLER::reset(); }

    bool shows(std::string_view name) const { return scene.find(name) != nullptr; }

    INTRO_SEQUENCE& start(std::string& asked) {
        INTRO_SEQUENCE_CONTROLLER::START_INTRO_SEQUENCE(scene, {.ask_for_privacy = [&](Node&) { asked += "privacy;"; },
                                                                .begin_start_sequence = [&] { asked += "camera;"; },
                                                                .show_bits_counter = [&] { asked += "bits;"; }});
        // The lookup is not checked for null, so the canvas has to exist as soon as the start call
        // returns.
        return *scene.find("Intro canvas")->get<INTRO_SEQUENCE>();
    }
};

TEST_F(Intro, RunsItsTimelineOnceThePrivacyNoticeIsAccepted) {
    SaveDataManager::first_time_played = 0;
    std::string asked;
    INTRO_SEQUENCE& intro = start(asked);
    // A second start while the intro exists must change nothing; its empty callbacks do not
    // replace the first set.
    INTRO_SEQUENCE_CONTROLLER::START_INTRO_SEQUENCE(scene, {});
    EXPECT_EQ(asked, "privacy;");
    // The timer stays at 0 until the notice is accepted.
    frames(100);
    EXPECT_EQ(intro.timer(), 0);

    SaveDataManager::first_time_played = 1;
    // Counted from acceptance, the logo goes on frame 91, the headphones hint shows on 160 and is
    // gone by 251, and the cover goes on 330. The index is 1 by frame 395, 2 by 400 and 3 by 411.
    frames(90);
    EXPECT_TRUE(shows("maker logo"));
    frames();
    EXPECT_FALSE(shows("maker logo"));
    EXPECT_FALSE(shows("service logo"));
    frames(68);
    EXPECT_FALSE(shows("headphones hint"));
    frames();
    EXPECT_TRUE(shows("headphones hint"));
    frames(91);
    EXPECT_FALSE(shows("headphones hint"));
    frames(78);
    EXPECT_TRUE(shows("blank cover"));
    frames();
    EXPECT_FALSE(shows("blank cover"));
    frames(65);
    EXPECT_EQ(INTRO_SEQUENCE::intro_sequence_index, 1);
    frames(5);
    EXPECT_EQ(INTRO_SEQUENCE::intro_sequence_index, 2);
    EXPECT_EQ(asked, "privacy;camera;");
    frames(11);
    EXPECT_EQ(INTRO_SEQUENCE::intro_sequence_index, 3);
    EXPECT_EQ(asked, "privacy;camera;bits;");
    frames(100);
    EXPECT_EQ(intro.timer(), 400);
}

} // namespace
} // namespace zuv
