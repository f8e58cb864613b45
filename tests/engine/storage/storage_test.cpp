/*
 * Checks that replacing a file is all or nothing, and that preferences survive being saved,
 * damaged and blocked. The functions that replace files return an error code, so a true value
 * means failure. The preference tests let an engine save at the end of a frame and then read the
 * file with a separate Preferences object, so that they see what is on disk and not what is in
 * memory.
 */
#include "engine/storage/files.h"
#include "support/log_capture.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <limits>
#include <string>
#include <thread>

namespace zuv {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

TEST(Files, AKilledWriterLeavesTheOldBytesOrTheNew) {
    const TemporaryFolder folder;
    const fs::path file = folder / "save";
    // Different letters and lengths, so a mixed or cut file matches neither version.
    const std::string versions[] = {std::string(400'000, 'a'), std::string(300'000, 'b')};
    ASSERT_FALSE(replace_file(file, versions[0]));

    for (int round = 0; round < 25; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // The child alternates between the versions until it is killed; a failed write ends
            // the loop early.
            for (int turn = 0; turn < 100'000 && !replace_file(file, versions[turn % 2]); ++turn) {
            }
            // Leaves without running the exit handlers and test code that the child has inherited
            // from its parent.
            _exit(1);
        }
        // Moves the moment of the kill from 500 to 9380 microseconds over the 25 rounds, to hit
        // different points of a write.
        std::this_thread::sleep_for(std::chrono::microseconds(500 + 370 * round));
        kill(writer, SIGKILL);
        // Waits until the writer is really gone, so nothing changes the file during the read.
        waitpid(writer, nullptr, 0);
        const std::optional<std::string> bytes = read_file(file);
        ASSERT_TRUE(bytes == versions[0] || bytes == versions[1]) << "round " << round;
    }
}

TEST(Files, FailuresAreReported) {
    const TemporaryFolder folder;
    // A directory with something in it cannot be replaced by a file, which forces the failure.
    fs::create_directories(folder / "taken/inner");
    EXPECT_TRUE(replace_file(folder / "taken", "bytes"));
    // Only the directory itself is left, so the failed write has cleaned up its temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
    EXPECT_EQ(read_file(folder / "taken"), std::nullopt);
    EXPECT_THAT([] { read_data_file("absent.txt"); }, testing::ThrowsMessage<std::exception>(HasSubstr("absent.txt")));
}

TEST(Preferences, AreSavedAtTheEndOfAFrameThatChangedThem) {
    const TemporaryFolder folder;
    const fs::path file = folder / "preferences.json";
    TestEngine test({.data_folder = folder.path()});
    preferences().set_int("whole", -3);
    preferences().set_float("real", 2);
    preferences().set_text("words", "größer\n\"");
    test.frames();

    const Preferences loaded(file);
    EXPECT_EQ(loaded.get_int("whole"), -3);
    EXPECT_EQ(loaded.get_float("real"), 2);
    EXPECT_EQ(loaded.get_text("words"), "größer\n\"");
    // The value exists but is a text, so the fallback is used.
    EXPECT_EQ(loaded.get_int("words", 9), 9);

    fs::remove(file);
    // Setting the value it already has is no change, so no save follows and the file stays away.
    preferences().set_int("whole", -3);
    test.frames();
    EXPECT_FALSE(fs::exists(file));
}

TEST(Preferences, AStoredIntegerBeyondAnIntKeepsTheFallback) {
    const TemporaryFolder folder;
    const fs::path file = folder / "preferences.json";
    // The limits of an int are read as they are, and one step beyond them gives the fallback 7.
    // Cutting 4294967297, which is 2^32 + 1, down to 32 bits would give 1 instead.
    const struct {
        std::string_view stored;
        int read;
    } cases[] = {
        {"2147483647", 2147483647},  {"-2147483648", std::numeric_limits<int>::min()},
        {"2147483648", 7},           {"-2147483649", 7},
        {"4294967297", 7},           {"18446744073709551615", 7},
        {"-9223372036854775808", 7}, {"123456789012345678901234", 7},
    };
    for (const auto& [stored, read] : cases) {
        ASSERT_FALSE(replace_file(file, "{\"whole\": " + std::string(stored) + "}"));
        EXPECT_EQ(Preferences(file).get_int("whole", 7), read) << stored;
    }
}

TEST(Preferences, ADamagedFileIsKeptAsideAndAFailedSaveIsTriedAgain) {
    const TemporaryFolder folder;
    const fs::path file = folder / "preferences.json";
    // Written before the engine starts, because the damage is dealt with during start-up.
    ASSERT_FALSE(replace_file(file, "{\"cut"));
    TestEngine test({.data_folder = folder.path()});
    EXPECT_EQ(read_file(folder / "preferences.json.damaged"), "{\"cut");

    const LogCapture log;
    // A directory under the file's name makes each save fail until it is removed below.
    fs::create_directory(file);
    preferences().set_int("whole", 1);
    test.frames(200);
    // Once, however often it is tried again; other threads may log meanwhile, so count only this line.
    const std::string text = log.text();
    std::ptrdiff_t failures = 0;
    for (std::size_t at = text.find("Could not save"); at != std::string::npos;
         at = text.find("Could not save", at + 1)) {
        ++failures;
    }
    EXPECT_EQ(failures, 1);

    fs::remove(file);
    // With the obstacle gone and no new change made, a retry within 70 frames must save the value.
    test.frames(70);
    EXPECT_EQ(Preferences(file).get_int("whole"), 1);
}

} // namespace
} // namespace zuv
