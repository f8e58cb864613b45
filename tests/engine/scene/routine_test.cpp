/*
 * Checks on which frame a routine goes on after each kind of wait, and how it ends. A task belongs
 * to the node it was started on and ends when its body does, when it is stopped or when that node
 * is destroyed. The coroutines write through references to variables of the test, which must
 * outlive them.
 */
#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

using testing::ElementsAre;

Routine wait_for_steps(int count) {
    for (; count > 0; --count) {
        co_await next_step;
    }
}

Routine note_frames(std::vector<std::int64_t>& frames) {
    for (const Wait wait : {next_frame, next_frame, frame_end, delay(0.5F)}) {
        co_await wait;
        frames.push_back(game_time().frame());
    }
    co_await wait_for_steps(100);
    frames.push_back(game_time().frame());
}

// The function is taken by value so that it lives in the coroutine; a reference to the caller's
// temporary would dangle after the first wait.
Routine count_frames(int& count, std::function<void()> each) {
    for (;;) {
        co_await next_frame;
        each();
        ++count;
    }
}

TEST(Routines, EachWaitEndsOnItsFrame) {
    TestEngine test;
    std::vector<std::int64_t> frames;
    const Ref<Task> task = start_routine(test.scene, note_frames(frames));
    test.frames(100);
    // The end of frame 2 is still frame 2. Half a second is 30 frames at 60 a second, which leads
    // to 32, and 100 steps of 0.01 s take 60 more, which leads to 92.
    EXPECT_THAT(frames, ElementsAre(1, 2, 2, 32, 92));
    EXPECT_FALSE(task);
}

TEST(Routines, ADelayCountsGameTime) {
    TestEngine test;
    bool called = false;
    after(test.scene, delay(0.1F), [&] { called = true; });
    game_time().set_scale(0);
    test.frames(60);
    game_time().set_scale(0.5F);
    // Time stood still for the 60 frames before. At half speed 11 frames make 11/120 s, about
    // 0.092, and the twelfth reaches 0.1.
    test.frames(11);
    EXPECT_FALSE(called);
    test.frames();
    EXPECT_TRUE(called);
}

TEST(Routines, EndWhenStoppedOrWithTheirOwnerEvenFromInside) {
    TestEngine test;
    Node& owner = test.scene.add_child();
    int owned = 0;
    int stopped = 0;
    start_routine(owner, count_frames(owned, [&] { owner.destroy(); }));
    after(owner, next_frame, [] { FAIL() << "its owner had gone"; });
    Ref<Task> task;
    // The routine waits a frame before it calls this, so the handle is set by then.
    task = start_routine(test.scene, count_frames(stopped, [&] { stop_routine(task); }));
    test.frames(3);
    // The body runs on to its next wait after its end was asked for, so the count reaches 1 and
    // stays there.
    EXPECT_EQ(owned, 1);
    EXPECT_EQ(stopped, 1);
}

} // namespace
} // namespace zuv
