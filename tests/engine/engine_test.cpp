/*
 * Checks the pace of the loop, the input state and the random numbers, mostly by letting a Counter
 * record what reaches it. Display drives the real loop through run() until it quits, while the
 * other loop and input tests advance frames by hand with a TestEngine. The expected numbers amount
 * to 60 frames and 100 steps for a second of unscaled time.
 */
#include "support/test_engine.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

using namespace std::chrono_literals;

struct Counter : Component {
    void on_step() override {
        ++steps;
        step_presses += input().pressed(Key::space);
    }
    void on_frame() override {
        ++frames;
        frame_presses += input().pressed(Key::space);
    }

    int steps = 0;
    int frames = 0;
    int step_presses = 0;
    int frame_presses = 0;
};

/// A display that makes every picture wait for its next refresh, and is closed after ten seconds.
class Display : public HeadlessPlatform {
public:
    Display(const std::filesystem::path& folder, int rate)
        : HeadlessPlatform({.data_folder = folder, .screen_size = {16, 16}}), period_(1'000'000'000ns / rate) {}

    void present() override {
        ++pictures;
        // Sleeps up to the next multiple of the period, so time already spent on the frame is not
        // added on top. At 20 Hz, with 12 ms gone since the last refresh, 38 ms remain.
        sleep(period_ - uptime() % period_);
        if (uptime() >= 10s) {
            engine().quit();
        }
    }

    int pictures = 0;

private:
    std::chrono::nanoseconds period_;
};

TEST(Loop, KeepsItsPaceOnAnyDisplay) {
    for (const int rate : {20, 60, 144}) {
        SCOPED_TRACE(rate);
        const TemporaryFolder folder;
        auto machine = std::make_unique<Display>(folder.path(), rate);
        // Taken before the move, which hands over ownership but leaves the object where it is, so
        // the reference holds while the engine lives.
        const Display& display = *machine;
        Engine engine(std::move(machine));
        const auto& counter = world().persistent().add<Counter>();
        engine.run();
        EXPECT_NEAR(counter.frames, 600, 3);
        EXPECT_NEAR(counter.steps, 1000, 5);
        // Ten seconds give 200, 600 and 600 pictures. At 20 Hz the 600 frames still run, so about
        // three of them share one picture.
        EXPECT_NEAR(display.pictures, 10 * std::min(rate, 60), 3);
    }
}

TEST(Loop, EveryStepIsRunAndAPressReachesOneFrameAndOneStep) {
    for (const float scale : {0.5F, 1.0F, 100.0F}) {
        SCOPED_TRACE(scale);
        TestEngine test;
        const auto& counter = test.scene.add<Counter>();
        game_time().set_scale(scale);
        for (int press = 0; press < 12; ++press) {
            test.key(Key::space);
            test.frames(3);
        }
        EXPECT_EQ(counter.frames, 60);
        // The 60 frames are 12 rounds of 5, so key() itself runs two besides the three asked for.
        // At scale 0.5 the 50 steps leave some frames without one, and a press has to wait for the
        // next step; at 100 a frame holds over 160 steps, and just one may see it.
        EXPECT_EQ(counter.steps, 100 * scale);
        EXPECT_EQ(counter.frame_presses, 12);
        EXPECT_EQ(counter.step_presses, 12);
    }
}

TEST(Loop, APressDuringAPauseIsNotSavedUpForTheSteps) {
    TestEngine test;
    const auto& counter = test.scene.add<Counter>();
    game_time().set_scale(0);
    test.key(Key::space);
    // key() has already run its frames at scale 0, so the press is over before the steps start
    // again.
    EXPECT_EQ(counter.steps, 0);
    game_time().set_scale(1);
    test.frames();
    EXPECT_EQ(counter.frame_presses, 1);
    EXPECT_EQ(counter.step_presses, 0);
}

TEST(Input, PressesQuickerThanAFrameAreAllSeen) {
    TestEngine test;
    const auto& counter = test.scene.add<Counter>();
    for (const bool down : {true, false, true, false}) {
        test.machine().send(input_event::KeyChange{Key::space, down});
    }
    // Both presses arrive before the first frame, so counting two needs them spread over separate
    // frames.
    test.frames(5);
    EXPECT_EQ(counter.frame_presses, 2);
    EXPECT_EQ(counter.step_presses, 2);
    EXPECT_FALSE(input().held(Key::space));
}

TEST(Input, TwoFingersAreFollowedAndTheFirstIsThePointer) {
    using enum input_event::TouchChange::Kind;
    TestEngine test;
    const auto touch = [&](input_event::TouchChange change) { test.machine().send(change); };
    touch({7, down, {10, 10}});
    touch({8, down, {50, 50}});
    touch({9, down, {90, 90}});
    test.frames();
    // The third finger is ignored, and it does not move up later when the first one lifts.
    ASSERT_EQ(input().touches().size(), 2U);
    EXPECT_TRUE(input().pressed(MouseButton::left));
    EXPECT_EQ(input().mouse_position(), Vec2(10, 10));

    touch({8, move, {55, 40}});
    touch({7, up, {10, 10}});
    test.frames();
    EXPECT_TRUE(input().released(MouseButton::left));
    // A lifted finger stays listed for the frame in which it ends, and is gone in the next.
    EXPECT_EQ(input().touches()[0].phase, Touch::Phase::ended);
    EXPECT_EQ(input().touches()[1].delta, Vec2(5, -10));

    test.frames();
    ASSERT_EQ(input().touches().size(), 1U);
    EXPECT_EQ(input().touches()[0].phase, Touch::Phase::stationary);
}

TEST(Random, RepeatsForASeedAndKeepsToItsRange) {
    Random first(5);
    Random second(5);
    std::map<int, int> counts;
    for (int draw = 0; draw < 300; ++draw) {
        const int value = first.range(-1, 2);
        EXPECT_EQ(value, second.range(-1, 2));
        ++counts[value];
    }
    // The upper bound is left out, so the values are -1, 0 and 1. An empty range gives its lower
    // bound.
    EXPECT_EQ(counts.size(), 3U);
    EXPECT_EQ(counts.begin()->first, -1);
    EXPECT_EQ(first.range(4, 4), 4);
}

} // namespace
} // namespace zuv
