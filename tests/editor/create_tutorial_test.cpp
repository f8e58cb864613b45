#include "core/game/game_manager.h"
#include "core/level/disc_grid.h"
#include "core/status/open_menu.h"
#include "editor/level_model.h"
#include "editor/screen/color_toggle.h"
#include "editor/test_play.h"
#include "engine/widgets/inspection.h"
#include "popups/questions/tutorial_card.h"
#include "state/store/prompts.h"
#include "support/temporary_folder.h"
#include "support/test_game.h"
#include "ui/tutorials/tutorials.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

using namespace TUTORIALS;

/// Some cards run on over a second line.
bool shows(std::string_view words) {
    return std::ranges::any_of(inspect_screen().texts,
                               [&](const auto& shown) { return shown.text.starts_with(words); });
}

void paint(int cells) {
    using namespace LevelEditorLevelGenerator;
    static int next = level_index::first_cell;
    for (int cell = 0; cell < cells; ++cell) {
        OnNewBlocksToBePlaced();
        SetWedge(static_cast<int>(CELL_ID::NORMAL), next++);
        OnBlockPlacementFinished();
    }
}

class CreateTutorial : public testing::Test {
protected:
    CreateTutorial() { game.pass_the_first_intro(); }
    ~CreateTutorial() override {
        tutorial_active = false;
        tutorial_create_index = 0;
        num_segments_drawn = 0;
    }

    /// Turns the title wheel to the create wedge, opens its page and closes the note beside it, which leaves the
    /// tutorial's question; false at the first control that cannot be pressed.
    [[nodiscard]] bool open_the_create_page() {
        if (!game.press("left") || !game.press("left")) {
            return false;
        }
        game.frames(40);
        if (!game.press("create")) {
            return false;
        }
        game.frames(60);
        if (!game.press("beside")) {
            return false;
        }
        game.frames(30);
        return true;
    }

    void expect_card(int next_stage, std::string_view words) {
        EXPECT_EQ(tutorial_create_index, next_stage);
        EXPECT_TRUE(shows(words)) << "stage " << next_stage - 1 << " should show \"" << words << '"';
    }

    const TemporaryFolder folder;
    TestGame game{{.data_dir = folder.path()}};
};

// From the question at the editor to the test play and back: the painted cells move the tutorial on, the test play
// shows its card as it opens, and the card the player reads as the test play is left comes back over the editor.
// The last card closes over the editor by itself.
TEST_F(CreateTutorial, ItsCardsFollowThePlayerIntoTheTestPlayAndBackToTheEditor) {
    ASSERT_TRUE(open_the_create_page());
    auto& toggle = *ColorToggle::find();
    toggle.id = CELL_ID::COIN;
    paint(3);
    ASSERT_TRUE(game.press("yes"));
    game.frames(30);
    ASSERT_TRUE(tutorial_active);
    EXPECT_EQ(toggle.id, CELL_ID::NORMAL) << "the tutorial paints the normal cell";
    EXPECT_EQ(LevelEditorLevelGenerator::levelArray[level_index::first_cell], 0) << "and starts on an empty disc";
    expect_card(1, "drag across the disc to draw a floor of blocks");

    paint(15);
    EXPECT_EQ(tutorial_create_index, 1) << "fifteen cells are not yet enough";
    paint(1);
    game.frames(30);
    expect_card(2, "scroll to zoom");
    paint(10);
    EXPECT_EQ(tutorial_create_index, 2) << "more cells show nothing until the camera moves";

    // The editor's camera moves: its own stage.
    TUTORIAL_CREATE(2);
    LevelEditorLevelGenerator::start_test_play();
    game.frames(TestGame::level_opening_frames);
    expect_card(4, "press Space to jump");

    game.key(Key::escape);
    game.frames(30);
    expect_card(5, "leave the level to return to the editor");
    ASSERT_TRUE(game.press("exit"));
    game.frames(200);
    ASSERT_EQ(Create_Main_Menu::menu_type, Create_Main_Menu::MenuType::create);
    expect_card(6, "press the pencil to open the palette");

    // The palette's stages are the editor's; then five cells, and the second test play is left the same way.
    TUTORIAL_CREATE(6);
    TUTORIAL_CREATE(7);
    num_segments_drawn = 0;
    paint(5);
    game.frames(30);
    expect_card(9, "press play to test it again");
    LevelEditorLevelGenerator::start_test_play();
    game.frames(TestGame::level_opening_frames);
    expect_card(10, "collect every bit and then return to the editor");
    game.key(Key::escape);
    game.frames(30);
    ASSERT_TRUE(game.press("exit"));
    game.frames(200);
    expect_card(11, "open the menu on the right");

    // The saving stages are the editor's; the slots pop-up closes on the last.
    tutorial_create_index = 15;
    TUTORIAL_CREATE(15);
    game.frames(30);
    expect_card(16, "that’s it!");
    game.frames(100);
    EXPECT_FALSE(tutorial_active);
    game.frames(30);
    EXPECT_FALSE(POP_UP_generic::tutorial_card_shown());
    EXPECT_FALSE(shows("that’s it!"));
}

// The second test play, won: the card that asked for every bit goes as the last one is taken, and nothing brings it
// back over the celebration or the results.
TEST_F(CreateTutorial, TheSecondTestPlayWonLeavesNoCard) {
    ASSERT_TRUE(open_the_create_page());
    ASSERT_TRUE(game.press("yes"));
    game.frames(30);
    ASSERT_TRUE(tutorial_active);

    // A floor all round ring 4, and five bits on the way of the ball that rolls over it.
    using namespace LevelEditorLevelGenerator;
    constexpr int floor_ring = 4;
    for (int segment = 0; segment < Utilities::GetNumberOfSegmentsInLayer(floor_ring); ++segment) {
        SetWedge(static_cast<int>(CELL_ID::NORMAL), Utilities::cell_index(floor_ring, segment));
    }
    for (int segment = 0; segment < 5; ++segment) {
        SetWedge(static_cast<int>(CELL_ID::COIN), Utilities::cell_index(floor_ring + 1, segment));
    }
    tutorial_create_index = 9;
    start_test_play();
    game.frames(TestGame::level_opening_frames);
    expect_card(10, "collect every bit and then return to the editor");

    ASSERT_TRUE(game.press("start"));
    for (int frame = 0; frame < 1500 && !GameManager::level_complete; ++frame) {
        game.frames();
    }
    ASSERT_TRUE(GameManager::level_complete);
    game.frames(120);
    EXPECT_FALSE(POP_UP_generic::tutorial_card_shown());
    EXPECT_FALSE(shows("collect every bit"));
    EXPECT_EQ(tutorial_create_index, 10) << "the tutorial moves on only once the player is back in the editor";
}

} // namespace
} // namespace zuv
