/*
 * Opens notification messages of many types and checks what their panels lay out: texts, pictures,
 * colours, buttons and countdowns. A test sets the shared static state that a layout reads, calls
 * notifications(), lets frames run where the panel must settle, and then reads either the whole
 * screen through inspect_screen() or named nodes of the top panel. That state outlives a test, so
 * values that could disturb later tests are put back by hand. The reward test stands apart, since
 * it calls first_win_reward() without any engine or pop-up.
 */
#include "community/lists/level_lists.h"
#include "community/lists/people_lists.h"
#include "core/game/game_manager.h"
#include "core/status/play_modes.h"
#include "effects/colours/colours.h"
#include "engine/render/bitmap.h"
#include "engine/storage/files.h"
#include "engine/widgets/canvas_view.h"
#include "engine/widgets/image.h"
#include "engine/widgets/inspection.h"
#include "popups/messages/notification_layouts.h"
#include "popups/messages/notifications.h"
#include "screens/share/screen_capture.h"
#include "state/date_time.h"
#include "state/remote/remote_variables.h"
#include "state/start_up.h"
#include "state/store/account.h"
#include "state/store/community.h"
#include "state/store/competition_run.h"
#include "state/store/current_online_level.h"
#include "state/store/settings.h"
#include "support/pop_up_stage.h"
#include "support/test_engine.h"
#include "ui/popups/panel_animator.h"
#include "ui/popups/stack.h"
#include "ui/popups/standard_rules.h"
#include "ui/texts/text_data.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace zuv {
namespace {

using namespace POP_UP_generic;
using testing::HasSubstr;

class Layouts : public testing::Test, public TestEngine {
protected:
    // The screen size is a parameter because a derived fixture runs the same set-up on a portrait
    // screen.
    explicit Layouts(IVec2 screen = {1280, 720}) : TestEngine({.screen_size = screen}) {
        SaveDataManager::start_up();
        Text_Data::SET_UP_ALL_TEXT(1);
        fresh_pop_up_stack();
    }
    ~Layouts() override { reset_stack(); }

    /// Takes every pop-up off the screen and starts the stack afresh.
    void clear() {
        clear_pop_ups();
        frames(1);
    }

    // Collects the texts of the whole screen, not just of the top panel, so a message left open by
    // an earlier step would be found here too.
    static std::vector<std::string> texts() {
        std::vector<std::string> shown;
        for (const auto& text : inspect_screen().texts) {
            shown.push_back(text.text);
        }
        return shown;
    }

    /// The panel of the message on top.
    static Node& panel() { return entry_at(0).panel->node(); }
};

// Contains with a plain string matches one whole text exactly, so the spaces in "+   100" count.
// Numbers outside a title list, 99 and -1, must not fall back on the title at index 0.
TEST_F(Layouts, TypesShowTheirAmountsListsAndIndicesOrNothingForWhatIsMissing) {
    using testing::Contains;
    using testing::Not;
    struct Case {
        Message type;
        int number;
        std::function<void()> setup;
        testing::Matcher<std::vector<std::string>> shown;
    };
    // The last name of a winners list is the one shown, so "latest" appears and "first" does not.
    // The record's NUM of 8 is expected as 7 behind the title, one lower, while the competition
    // with empty lists shows its bare title.
    const auto winners = [] {
        FOCUS_main::PREVIOUS_WINNERS_SPEEDRUN = {"first", "latest"};
        FOCUS_main::PREVIOUS_WINNERS_ENDURANCE = {};
        Explore_Manager::SPEEDRUN_ = std::vector{CompetitionRecord{.NUM = 8}};
        Explore_Manager::FIRST_TO_FINISH_ = std::vector<CompetitionRecord>{};
    };
    // The blocked login has 3725 seconds left, which is 1 hour, 2 minutes and 5 seconds, hence
    // 00:01:02:05 with days in front.
    const Case cases[] = {
        {Message::new_likes, 100, {}, Contains("+   100")},
        {Message::new_deltas, 4, {}, Contains("+   4")},
        {Message::world_locked, 3, {}, Contains(Text_Data::MENU_play_title_[3])},
        {Message::world_locked, 99, {}, Not(Contains(Text_Data::MENU_play_title_[0]))},
        {Message::competition_countdown, 2, {}, Contains(Text_Data::MENU_focus_title_[2])},
        {Message::competition_countdown, -1, {}, Not(Contains(Text_Data::MENU_focus_title_[0]))},
        {Message::competition_winners, 0, winners,
         testing::AllOf(Contains("latest"), Not(Contains("first")), Contains(Text_Data::MENU_focus_title_[0] + " 7"),
                        Contains(Text_Data::MENU_focus_title_[2]))},
        {Message::login_failed, 1, [] { SaveDataManager::MY_ACCOUNT_LOGIN_BLOCKED_TIMER = 3725; },
         Contains(HasSubstr("\n\n00:01:02:05"))},
        {Message::tips_and_rules, 0, {}, testing::AllOf(Contains(Text_Data::SETUP_tips), Contains(rules_text()))},
        {Message::screenshot_saved, 0, {}, Contains(Text_Data::NOTIFICATIONS_screenshot_saved_to)},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(row.type) << " with " << row.number);
        // Most rows need no set-up and leave the function empty; calling an empty std::function
        // would throw.
        if (row.setup) {
            row.setup();
        }
        notifications(Text_Data::NOTIFICATIONS_screenshot_saved_to, "details", row.type, row.number);
        frames(20);
        EXPECT_THAT(texts(), row.shown);
        // Without this the next row would also read the texts of this message.
        clear();
    }
}

TEST_F(Layouts, TheScreenshotShowsOnlyOnceItsFileCanBeRead) {
    notifications("", "", Message::screenshot_saved);
    EXPECT_EQ(panel().find("screenshot"), nullptr);
    clear();
    // The result is false when the write succeeded, so a failed write stops the test here instead
    // of showing up later as a missing picture.
    ASSERT_FALSE(
        replace_file(Screen_capture::folder() / "Screenshot.jpg", encode_jpg(Bitmap({64, 36}, rgb(0x44ffd4)))));
    notifications("", "", Message::screenshot_saved);
    const Node* picture = panel().find("screenshot");
    ASSERT_NE(picture, nullptr);
    // Just the ratio of the sides is compared, because the layout may scale the picture to the
    // panel: 64 by 36 gives about 1.78 at whatever size.
    const Vec2 size = picture->get<Rect>()->size();
    EXPECT_NEAR(size.x / size.y, 64.0F / 36.0F, 0.01F) << "keeps its shape";
    clear();

    // Opened at once after a share, it waits for the write rather than show an older picture or none.
    auto& capture = scene.add_child("capture").add<Screen_capture>();
    // The order matters: the message opens after the capture has started but before its writes
    // have been waited for. The frame after the wait gives the open message its chance to add the
    // picture.
    capture.capture_and_write();
    notifications("", "", Message::screenshot_saved);
    capture.wait_for_writes();
    frames(1);
    ASSERT_NE(panel().find("screenshot"), nullptr);
    EXPECT_NEAR(panel().find("screenshot")->get<Rect>()->size().x / panel().find("screenshot")->get<Rect>()->size().y,
                1280.0F / 720.0F, 0.01F)
        << "the picture just taken";
}

TEST_F(Layouts, TitlesTakeTheColourOfTheirTypeAndTicksThatOfTheNumber) {
    notifications("explore", "", Message::explore_intro);
    EXPECT_EQ(panel().find("title")->get<Text>()->colour, Colour(Colours::UI_explore));
    clear();
    // A competition level's creator of high quality is named in the quality colour; a list too short names nobody so.
    RemoteVariables::CREATOR_HIGH_QUALITY_THRESHOLD = 40;
    FOCUS_speedrun::SPEEDRUN_ACTIVE = true;
    // The level number 1 works as an index from 0. In {10, 45} it finds 45, which reaches the
    // threshold of 40 and gives the quality colour. In {45} there is no entry 1, so the usual
    // colour stays, although the sole entry would have qualified.
    for (const auto& [qualities, colour] : {std::pair{std::vector<int>{10, 45}, Colours::UI_explore_creator_quality_1},
                                            std::pair{std::vector<int>{45}, Colours::UI_explore}}) {
        FOCUS_main::current_level_number = 1;
        std::vector<LevelRecord> run;
        for (const int quality : qualities) {
            run.push_back({.creator_quality = quality});
        }
        Explore_Manager::levels(Explore_Manager::LevelFamily::SPEEDRUN) = run;
        notifications("Spiral", "ringmaker", Message::community_level);
        EXPECT_EQ(panel().find("details")->get<Text>()->colour, Colour(colour));
        clear();
    }
    // The flag is static and would make later tests read the speedrun's level list.
    FOCUS_speedrun::SPEEDRUN_ACTIVE = false;
    for (const auto& [number, colour] : {std::pair{1, Colours::UI_explore}, std::pair{0, Colours::UI_settings}}) {
        notifications("", "", Message::done, number);
        bool tick = false;
        // Looks through the direct children only and accepts any image of the expected colour,
        // since the tick is not looked up by name.
        for (const Node* child : panel().children()) {
            const Image* image = child->get<Image>();
            tick = tick || (image && image->colour == Colour(colour));
        }
        EXPECT_TRUE(tick);
        clear();
    }
}

TEST_F(Layouts, TheCommunityLevelOffersToFollowOrToUnfollowItsCreator) {
    SaveDataManager::CURRENT_ONLINE_LEVEL_PLAYER_NAME = "ringmaker";
    for (const bool following : {false, true}) {
        // The name is stored in both rounds, so the slot's state alone decides between the two
        // buttons.
        SaveDataManager::set_following_creator_name(0, "ringmaker");
        SaveDataManager::set_following_creator_slot_state(0, following);
        notifications("Spiral", "ringmaker", Message::community_level);
        frames(20);
        const ScreenContents contents = inspect_screen();
        EXPECT_EQ(contents.control(following ? "unfollow" : "follow") != nullptr, true);
        EXPECT_EQ(contents.control(following ? "follow" : "unfollow"), nullptr);
        clear();
    }
    SaveDataManager::set_following_creator_slot_state(0, false);
}

TEST_F(Layouts, TheCooldownCountsDownEachFrameAndStaysAtZero) {
    RemoteVariables::PROMOTED_LEVEL_COOLDOWN_HOURS = 1;
    // The start is taken before the clock is moved. Skipping 3510 of the hour's 3600 seconds
    // leaves 90, shown as 1:30; 30 more leave 60, and another 120 would pass the end by a minute,
    // where the text must stop at zero.
    SaveDataManager::first_promoted_time_reset = StoredTime::now_utc();
    machine().skip_time(std::chrono::seconds(3600 - 90));
    notifications("!", Text_Data::EDITOR_cooldown_activated, Message::cooldown, 2);
    // The pointer is kept across frames on purpose: the countdown rewrites this same text while
    // the message stays open. It must not be used after clear().
    const Text* countdown = panel().find("countdown")->get<Text>();
    EXPECT_EQ(countdown->text(), "00:00:01:30");
    machine().skip_time(std::chrono::seconds(30));
    // Moving the clock does not touch the text; the next frame does.
    frames(1);
    EXPECT_EQ(countdown->text(), "00:00:01:00");
    machine().skip_time(std::chrono::seconds(120));
    frames(1);
    EXPECT_EQ(countdown->text(), "00:00:00:00");
    // Reaching zero does not close the message.
    EXPECT_EQ(current_popup, POPUP_TYPE::NOTIFICATION);
    clear();
    for (const int kind : {0, 3}) {
        notifications("!", "", Message::cooldown, kind);
        frames(1);
        EXPECT_EQ(panel().find("countdown")->get<Text>()->text(), "00:00:00:00");
        clear();
    }
}

TEST(FirstWinReward, FollowsTheWayOfPlayAndTheCommunityLevelsDifficulty) {
    using namespace RemoteVariables;
    FIRST_WIN_COIN_REWARD = 100;
    FIRST_WIN_COIN_REWARD_ONLINE_EASY = 20;
    FIRST_WIN_COIN_REWARD_ONLINE_MEDIUM = 40;
    FIRST_WIN_COIN_REWARD_ONLINE_HARD = 101;
    FIRST_WIN_COIN_REWARD_ONLINE_HARDER = 150;
    FIRST_WIN_COIN_REWARD_ONLINE_EXTREME = 300;
    struct Case {
        GAMEMODE mode;
        int difficulty;
        int thresholds[4];
        int reward;
    };
    // Each threshold belongs to the harder class: with 10, 20, 30 and 40, difficulty 9 is still
    // easy and pays 20, 10 is medium and pays 40, and 39 stays one class below 40. Outside online
    // play the difficulty has no say: offline pays the plain reward, and the editor pays 0 even at
    // 90.
    const Case cases[] = {
        {GAMEMODE::OFFLINE, 0, {10, 20, 30, 40}, 100}, {GAMEMODE::LEVEL_EDITOR, 90, {10, 20, 30, 40}, 0},
        {GAMEMODE::ONLINE, 9, {10, 20, 30, 40}, 20},   {GAMEMODE::ONLINE, 10, {10, 20, 30, 40}, 40},
        {GAMEMODE::ONLINE, 20, {10, 20, 30, 40}, 101}, {GAMEMODE::ONLINE, 39, {10, 20, 30, 40}, 150},
        {GAMEMODE::ONLINE, 40, {10, 20, 30, 40}, 300},
    };
    for (const Case& row : cases) {
        GameManager::GAME_MODE = row.mode;
        SaveDataManager::CURRENT_ONLINE_LEVEL_DIFFICULTY = row.difficulty;
        ONLINE_LEVEL_MEDIUM_THRESHOLD = row.thresholds[0];
        ONLINE_LEVEL_HARD_THRESHOLD = row.thresholds[1];
        ONLINE_LEVEL_HARDER_THRESHOLD = row.thresholds[2];
        ONLINE_LEVEL_EXTREME_THRESHOLD = row.thresholds[3];
        EXPECT_EQ(first_win_reward(), row.reward) << row.difficulty;
    }
    GameManager::GAME_MODE = GAMEMODE::OFFLINE;
}

/// Every type, in English and in the language of the longest texts, keeps its texts on the panel.
class EveryType : public Layouts, public testing::WithParamInterface<bool> {
protected:
    // GetParam() is static in GoogleTest, so it can be used here before the parameter base is
    // constructed. The edition flag is set in the body, after the base fixture has run start_up().
    EveryType() : Layouts(GetParam() ? IVec2{576, 1024} : IVec2{1280, 720}) {
        SaveDataManager::STEAM_VERSION = !GetParam();
    }
    // Both the edition flag and the loaded language are shared by all tests in the program.
    ~EveryType() override {
        SaveDataManager::STEAM_VERSION = false;
        Text_Data::SET_UP_ALL_TEXT(1);
    }
};

TEST_P(EveryType, KeepsItsTextsInsideItsPanel) {
    // A real name is needed here, as the message about a new title holder does not open for the
    // placeholder name and there would be no panel to measure.
    RemoteVariables::GOD_OF_OLYMPUS = "ringmaker";
    FOCUS_main::PREVIOUS_WINNERS_SPEEDRUN = {"a winner with a long name"};
    for (const int language : {1, 2}) {
        Text_Data::SET_UP_ALL_TEXT(language);
        // Types are numbered from 1 up to and including the count. Each one gets the same long
        // title and details, whether or not its layout shows them.
        for (int type = 1; type <= message_type_count; ++type) {
            SCOPED_TRACE(testing::Message() << "type " << type << " in language " << language);
            notifications(Text_Data::NOTIFICATIONS_go_to_shop_to_convert, Text_Data::SETUP_contact_support, type, 1);
            frames(20);
            const auto view = CanvasView::of(panel());
            ASSERT_TRUE(view);
            // The panel's box is converted to screen coordinates because the boxes of the
            // inspected texts are compared with it directly.
            const Box face = view->to_screen(panel(), panel().get<Rect>()->box());
            for (const auto& text : inspect_screen().texts) {
                // Both corners are moved inwards by 1, so a text may stand out by up to one unit,
                // as from rounding, without failing.
                EXPECT_TRUE(face.contains(text.box.min + 1.0F) && face.contains(text.box.max - 1.0F)) << text.text;
            }
            clear();
        }
    }
}

// The parameter is true for the phone, which gets the portrait screen and STEAM_VERSION off; the
// names label the two runs in the test report.
INSTANTIATE_TEST_SUITE_P(BothEditions, EveryType, testing::Values(false, true),
                         [](const auto& edition) { return edition.param ? "phone" : "desktop"; });

} // namespace
} // namespace zuv
