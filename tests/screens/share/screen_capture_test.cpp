#include "core/disc/level_generator.h"
#include "core/solutions/developer_taps.h"
#include "core/status/current_popup.h"
#include "core/status/play_modes.h"
#include "effects/colours/colour_tables.h"
#include "engine/platform/platform.h"
#include "engine/render/bitmap.h"
#include "engine/storage/files.h"
#include "engine/widgets/inspection.h"
#include "screens/share/screen_capture.h"
#include "state/store/current_online_level.h"
#include "state/store/progress.h"
#include "support/test_game.h"
#include "ui/popups/panel_animator.h"
#include "ui/popups/stack.h"
#include "ui/texts/text_data.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace zuv {
namespace {

using POP_UP_generic::POPUP_TYPE;

bool sees(std::string_view words) {
    return std::ranges::any_of(inspect_screen().texts,
                               [words](const auto& shown) { return shown.text.find(words) != std::string::npos; });
}

class Share : public testing::Test {
protected:
    Share() {
        game.pass_the_first_intro();
        game.open_from_the_menu(1);
        Solution_Manager::driven_taps = {319};
        game.key(Key::space);
        for (int frame = 0; frame < 2000 && POP_UP_generic::current_popup != POPUP_TYPE::WIN_SCREEN; ++frame) {
            game.frames();
        }
        game.frames(300);
    }
    ~Share() override { Solution_Manager::driven_taps.clear(); }

    /// Presses share and waits, in real time too, for the notice that follows the write.
    void share() {
        EXPECT_TRUE(game.press("share"));
        // The writer runs on its own thread, slowly under the sanitizers on a busy machine.
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (POP_UP_generic::current_popup != POPUP_TYPE::NOTIFICATION &&
               std::chrono::steady_clock::now() < give_up) {
            game.frames(5);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_EQ(POP_UP_generic::current_popup, POPUP_TYPE::NOTIFICATION);
        // The notice is counted as open from its first frame, before its texts have faded in.
        game.frames(30);
    }

    const TemporaryFolder folder;
    TestGame game{{.data_dir = folder.path()}};
};

TEST_F(Share, SavesAJpgPutsTheMessageOnTheClipboardAndSaysSo) {
    share();
    const auto bytes = read_file(Screen_capture::folder() / "Screenshot.jpg");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->substr(0, 3), "\xFF\xD8\xFF") << "a .jpg holds a JPG";
    // The share card, not the screen: the desktop edition's square card on the level's own background.
    const std::optional<Bitmap> card = decode_image(*bytes);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->size, IVec2(1080, 1080));
    const Colour32 corner = card->at(4, 4);
    const Colour32 theme = Colours::GAME_back_[static_cast<std::size_t>(LevelGenerator::back_colour)];
    EXPECT_NEAR(corner.r, theme.r, 3);
    EXPECT_NEAR(corner.b, theme.b, 3);
    // Above the texts, the level's own picture: its disc over its background, not the card's plain face.
    int disc = 0;
    int around = 0;
    for (int y = 240; y < 640; y += 4) {
        for (int x = 340; x < 740; x += 4) {
            const Colour32 pixel = card->at(x, y);
            const int off = std::abs(pixel.r - corner.r) + std::abs(pixel.g - corner.g) + std::abs(pixel.b - corner.b);
            disc += off > 60;
            around += off < 30;
        }
    }
    EXPECT_GT(disc, 500) << "of 10,000 pixels, the disc's";
    EXPECT_GT(around, 500) << "of 10,000 pixels, the level's background";
    EXPECT_EQ(platform().clipboard(), "I completed level 1 in Zuv!");
    EXPECT_TRUE(sees("screenshot saved to"));
    EXPECT_NE(POP_UP_generic::entry_at(0).panel->node().find("screenshot"), nullptr) << "shows the picture it wrote";
}

TEST_F(Share, AFailedWriteIsReportedAndNothingIsShared) {
    // A file where the folder should be: no picture can be written into it.
    std::ofstream(Screen_capture::folder()) << "in the way";
    platform().set_clipboard("before");
    share();
    EXPECT_TRUE(sees("could not be saved"));
    EXPECT_FALSE(sees("screenshot saved to"));
    EXPECT_EQ(platform().clipboard(), "before");
}

// The share is judged by the latest write of its picture: a failed first press mended by a second is saved.
TEST_F(Share, ASecondPressThatWritesAfterAFailedOneIsSaved) {
    std::ofstream(Screen_capture::folder()) << "in the way";
    ASSERT_TRUE(game.press("share"));
    Screen_capture::find()->wait_for_writes();
    game.frames(1);
    ASSERT_TRUE(Screen_capture::find()->pending());
    std::filesystem::remove(Screen_capture::folder());
    share();
    EXPECT_TRUE(sees("screenshot saved to"));
    EXPECT_FALSE(sees("could not be saved"));
}

// A share waits with the results that asked for it: a retry drops it, and no notice covers the new attempt.
TEST_F(Share, ARetryBeforeTheNoticeDropsTheShare) {
    ASSERT_TRUE(game.press("share"));
    game.frames(3);
    ASSERT_TRUE(game.press("retry"));
    Screen_capture::find()->wait_for_writes();
    game.frames(60);
    EXPECT_EQ(POP_UP_generic::current_popup, POPUP_TYPE::INGAME);
    EXPECT_FALSE(Screen_capture::find()->pending());
}

// A second press while the share waits takes the picture and the message again, and the player is told once.
TEST_F(Share, ASecondPressWhileWaitingSharesTheNewerPictureOnce) {
    ASSERT_TRUE(game.press("share"));
    game.frames(3);
    SaveDataManager::currentLvlIndex = 1;
    share();
    SaveDataManager::currentLvlIndex = 0;
    EXPECT_EQ(platform().clipboard(), "I completed level 2 in Zuv!");
    game.frames(30);
    POP_UP_generic::close_pop_up();
    game.frames(60);
    EXPECT_NE(POP_UP_generic::current_popup, POPUP_TYPE::NOTIFICATION) << "told once";
}

TEST(ShareMessage, NamesTheLevelOrTheDailyChallengeAndSurvivesABrokenTranslation) {
    SaveDataManager::currentLvlIndex = 6;
    DAILY_challenges::daily_challenge_gamemode = false;
    Text_Data::SHARE_completed_offline = "done {0}";
    EXPECT_EQ(Screen_capture::share_message(GAMEMODE::OFFLINE), "done 7");
    DAILY_challenges::daily_challenge_gamemode = true;
    Text_Data::DAILY_complete_screenshot_text = "today's challenge";
    EXPECT_EQ(Screen_capture::share_message(GAMEMODE::OFFLINE), "done today's challenge") << "no stale number";
    DAILY_challenges::daily_challenge_gamemode = false;
    Text_Data::SHARE_completed_online = "{0} by {1}";
    SaveDataManager::CURRENT_ONLINE_LEVEL_NAME = "loop";
    SaveDataManager::CURRENT_ONLINE_LEVEL_PLAYER_NAME = "ada";
    EXPECT_EQ(Screen_capture::share_message(GAMEMODE::ONLINE), "loop by ada");
    Text_Data::SHARE_completed_offline = "done {2";
    EXPECT_EQ(Screen_capture::share_message(GAMEMODE::OFFLINE), "done {2");
}

} // namespace
} // namespace zuv
