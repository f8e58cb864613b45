/*
 * Checks that files are written in the background, that answers arrive during a frame and that
 * ending the engine does not lose queued writes. Each request names an owner node; when that node
 * is gone the file is still written, but its answer is dropped.
 */
#include "engine/storage/file_writer.h"
#include "engine/storage/files.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

TEST(FileWriter, WritesAsideAndAnswersLivingOwnersAtTheNextHeadlessFrame) {
    TestEngine test;
    const std::filesystem::path folder = platform().data_folder();
    std::vector<std::error_code> results;
    const auto note = [&](std::error_code result) { results.push_back(result); };
    bool late_answer_called = false;
    Node& gone = test.scene.add_child();
    file_writer().write(test.scene, folder / "Screenshots/share.png", "picture", note);
    file_writer().write(test.scene, "/proc/no/such.png", "picture", note);
    file_writer().write(gone, folder / "level.jpg", "other", [&](std::error_code) { late_answer_called = true; });
    gone.destroy();
    // Must hold even if the disk work is already done, since no frame has delivered the answers
    // yet.
    EXPECT_TRUE(file_writer().busy());

    // This single frame has to wait for the three writes, or the checks below would depend on
    // timing.
    test.frames();
    ASSERT_EQ(results.size(), 2U);
    // An error code converts to false on success. The results stand in the order of the requests.
    EXPECT_FALSE(results[0]);
    EXPECT_TRUE(results[1]);
    EXPECT_EQ(read_file(folder / "Screenshots/share.png"), "picture");
    EXPECT_EQ(read_file(folder / "level.jpg"), "other");
    EXPECT_FALSE(late_answer_called);
    EXPECT_FALSE(file_writer().busy());
}

TEST(FileWriter, WhatIsQueuedAtTheEndIsStillWritten) {
    // Declared outside the inner block, so the folder outlives the engine and can be read after
    // its end.
    const TemporaryFolder folder;
    const std::string picture(1 << 20, 'x');
    {
        TestEngine test;
        for (int index = 0; index < 8; ++index) {
            // Passes an empty answer. Eight pictures of 1 MiB each make it likely that some are
            // still queued when the engine ends.
            file_writer().write(test.scene, folder / fmt::format("{}.png", index), picture, {});
        }
    }
    for (int index = 0; index < 8; ++index) {
        EXPECT_EQ(read_file(folder / fmt::format("{}.png", index)), picture) << index;
    }
}

} // namespace
} // namespace zuv
