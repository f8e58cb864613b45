#include "state/saved_game.h"
#include "state/store/currencies.h"
#include "state/store/progress.h"
#include "support/child_program.h"
#include "support/log_capture.h"

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <random>
#include <thread>

namespace zuv {
namespace {

using namespace SaveDataManager;

/// The first level, won again and again, which writes two files each time. Nothing is killed without a span.
std::chrono::steady_clock::duration win_repeatedly(const std::filesystem::path& folder,
                                                   std::optional<std::chrono::steady_clock::duration> kill_after) {
    const auto start = std::chrono::steady_clock::now();
    ChildProgram drive("zuv-drive", {"--data-dir", folder});
    drive.write_line("taps 319");
    // Past the first run's privacy notice, where there is one, and the intro.
    drive.write_line("frames 20");
    drive.write_line("press accept");
    drive.write_line("frames 340");
    for (int win = 0; win < 10; ++win) {
        drive.write_line("key space");
        drive.write_line("frames 700");
        // Retry from the results screen.
        drive.write_line("key r");
        drive.write_line("frames 10");
    }
    if (kill_after) {
        std::this_thread::sleep_for(*kill_after);
        drive.send_signal(SIGKILL);
    }
    drive.finish();
    return std::chrono::steady_clock::now() - start;
}

TEST(KilledGame, StartsAgainWithEveryFileWhole) {
    const TemporaryFolder folder;
    std::mt19937 random(4);
    // A whole run, which says how long one takes on this machine.
    const auto whole_run = win_repeatedly(folder.path(), std::nullopt);
    int completions = 10;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        const double fraction = std::uniform_real_distribution(0.0, 1.0)(random);
        win_repeatedly(folder.path(),
                       std::chrono::duration_cast<std::chrono::steady_clock::duration>(whole_run * fraction));

        const LogCapture log;
        const SavedGame game(folder.path());
        EXPECT_THAT(log.text(), testing::Not(testing::HasSubstr("cannot be read")));
        const int now = GetEntryFromWorldAndLevel(0, 0).times_completed;
        EXPECT_GE(now, completions);
        completions = now;
        EXPECT_EQ(GetCurrencyCollected(), 305);
        for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder.path())) {
            EXPECT_FALSE(entry.path().string().ends_with(".new")) << entry.path();
            EXPECT_THAT(entry.path().string(), testing::Not(testing::HasSubstr("damaged")));
        }
    }
}

} // namespace
} // namespace zuv
