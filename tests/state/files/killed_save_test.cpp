#include "state/saved_game.h"
#include "state/store/currencies.h"
#include "state/store/progress.h"
#include "support/child_program.h"
#include "support/log_capture.h"

#include <gmock/gmock.h>

#include <csignal>
#include <random>
#include <thread>

namespace zuv {
namespace {

using namespace SaveDataManager;

TEST(KilledGame, StartsAgainWithEveryFileWhole) {
    const TemporaryFolder folder;
    std::mt19937 random(4);
    int completions = 0;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        {
            // The first level, won again and again, which writes two files each time.
            ChildProgram drive("zuv-drive", {"--data-dir", folder.path()});
            drive.write_line("taps 319");
            for (int win = 0; win < 40; ++win) {
                drive.write_line("key space");
                drive.write_line("frames 700");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(random() % 150));
            drive.send_signal(SIGKILL);
            drive.finish();
        }

        const LogCapture log;
        const SavedGame game(folder.path());
        EXPECT_THAT(log.text(), testing::Not(testing::HasSubstr("cannot be read")));
        const int now = GetEntryFromWorldAndLevel(0, 0).times_completed;
        EXPECT_GE(now, completions);
        completions = now;
        EXPECT_EQ(GetCurrencyCollected(), now > 0 ? 305 : 0);
        for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder.path())) {
            EXPECT_FALSE(entry.path().string().ends_with(".new")) << entry.path();
            EXPECT_THAT(entry.path().string(), testing::Not(testing::HasSubstr("damaged")));
        }
    }
    EXPECT_GT(completions, 0);
}

} // namespace
} // namespace zuv
