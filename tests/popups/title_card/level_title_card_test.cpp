/*
 * Shows the level title card for different game modes and checks which texts appear, that they go
 * away again and that a long name keeps to one line. The card takes no arguments: mode, level
 * index, run state and names are globals that must be set before show_level_name is called. Frames
 * are then stepped, first to see the card and then to outlast it.
 */
#include "core/game/game_manager.h"
#include "core/status/play_modes.h"
#include "engine/widgets/inspection.h"
#include "popups/title_card/level_title_card.h"
#include "state/levels/worlds.h"
#include "state/store/current_online_level.h"
#include "support/test_engine.h"
#include "ui/texts/text_data.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace zuv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TitleCard : public testing::Test, public TestEngine {
protected:
    TitleCard() { Text_Data::SET_UP_ALL_TEXT(1); }
    // Mode and flags are globals that would change what later tests show, so they return to plain
    // offline play.
    ~TitleCard() override {
        GameManager::GAME_MODE = GAMEMODE::OFFLINE;
        FOCUS_main::FOCUS_sequential_active = false;
        DAILY_challenges::daily_challenge_gamemode = false;
    }

    // Texts come in the order of the screen's snapshot; a row with several texts therefore uses a
    // matcher that ignores order.
    static std::vector<std::string> texts() {
        std::vector<std::string> shown;
        for (const auto& text : inspect_screen().texts) {
            shown.push_back(text.text);
        }
        return shown;
    }
};

TEST_F(TitleCard, NamesWhatIsAboutToBePlayed) {
    const std::string long_name = "a community level with a very long name";
    SaveDataManager::CURRENT_ONLINE_LEVEL_NAME = long_name;
    SaveDataManager::CURRENT_ONLINE_LEVEL_PLAYER_NAME = "ringmaker";
    struct Case {
        GAMEMODE mode;
        int level;
        bool run;
        bool daily;
        testing::Matcher<std::vector<std::string>> shown;
    };
    // Level indices count from zero: index 0 shows "1", and index 14 shows the final level's text
    // instead of a number. In a run the number comes from current_level_number, so 2 shows "3"
    // whatever the level index is. The daily row has index 3, which would read "4" in plain
    // offline play, so it only demands some other text.
    const Case cases[] = {
        {GAMEMODE::OFFLINE, 0, false, false, ElementsAre("1")},
        {GAMEMODE::OFFLINE, 14, false, false, ElementsAre(Text_Data::PLAY_final_level)},
        {GAMEMODE::ONLINE, 3, false, false, ElementsAre(long_name)},
        {GAMEMODE::ONLINE, 3, true, false, testing::UnorderedElementsAre("3", long_name, "ringmaker")},
        {GAMEMODE::LEVEL_EDITOR, 3, false, false, IsEmpty()},
        {GAMEMODE::OFFLINE, 3, false, true, ElementsAre(testing::Ne("4"))},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(row.mode) << " level " << row.level);
        GameManager::GAME_MODE = row.mode;
        SaveDataManager::currentLvlIndex = row.level;
        FOCUS_main::FOCUS_sequential_active = row.run;
        FOCUS_main::current_level_number = 2;
        DAILY_challenges::daily_challenge_gamemode = row.daily;
        POP_UP_generic::show_level_name();
        frames(20);
        EXPECT_THAT(texts(), row.shown);
        // With the 20 frames before, 110 have passed, just beyond the card's hundred, so the next
        // row starts from an empty screen.
        frames(90);
        EXPECT_THAT(texts(), IsEmpty()) << "gone after its hundred frames";
    }
}

TEST_F(TitleCard, ALongCommunityNameStaysOnOneLineInsideItsBox) {
    GameManager::GAME_MODE = GAMEMODE::ONLINE;
    SaveDataManager::CURRENT_ONLINE_LEVEL_NAME = "the longest name that any player could give";
    POP_UP_generic::show_level_name();
    frames(20);
    const auto shown = inspect_screen().texts;
    // Exactly one text must be present, as the box measured next is the first one's.
    ASSERT_EQ(shown.size(), 1U);
    const Vec2 size = shown[0].box.size();
    EXPECT_LT(size.y, size.x / 8) << "one line";
    // The bound comes to about 507, the 450 units scaled by 1280 / 1136.
    EXPECT_LT(size.x, 1280 * 450.0F / 1136) << "within its 450 units";
}

} // namespace
} // namespace zuv
