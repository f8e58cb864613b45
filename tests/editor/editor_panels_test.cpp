#include "core/game/game_manager.h"
#include "core/status/current_popup.h"
#include "editor/level_model.h"
#include "editor/level_options.h"
#include "editor/panels/help_columns.h"
#include "editor/panels/palette.h"
#include "editor/panels/palette_slots.h"
#include "editor/screen/canvas_web.h"
#include "editor/screen/change_toggle_selection.h"
#include "editor/screen/color_toggle.h"
#include "editor/screen/fixed_switch.h"
#include "editor/screen/level_name_label.h"
#include "effects/colours/colour_tables.h"
#include "engine/scene/events.h"
#include "engine/widgets/inspection.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "menu/level_start.h"
#include "menu/open_menu_page.h"
#include "popups/purchases/purchase_execution.h"
#include "popups/purchases/purchase_types.h"
#include "state/state_events.h"
#include "state/store/currencies.h"
#include "state/store/prompts.h"
#include "state/store/unlocks.h"
#include "support/log_capture.h"
#include "support/test_game.h"
#include "ui/popups/stack.h"
#include "ui/texts/text_data.h"
#include "ui/tutorials/tutorials.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zuv {
namespace {

using namespace POP_UP_generic;
using namespace LevelEditorLevelGenerator;

/// The editor on the create wheel, the tutorial declined, with the palette that a new player has.
class EditorPanels : public testing::Test {
protected:
    EditorPanels() {
        open_menu_page(game, "create", 0);
        decline_the_create_tutorial(game);
        GenerateLevel();
    }
    ~EditorPanels() override {
        TUTORIALS::tutorial_active = false;
        TUTORIALS::tutorial_create_index = 0;
        palette_colour_selected = 0;
        canvas_size_selected = 0;
        unlock_index_selected = no_unlock;
    }

    static CELL_ID painting() { return ColorToggle::find()->id; }
    static UI_Fixed_Switch_on_off& switches() { return *UI_Fixed_Switch_on_off::find(); }
    static int counters_shown() {
        const ScreenContents contents = inspect_screen();
        return static_cast<int>(std::ranges::count_if(
            contents.texts, [](const auto& shown) { return shown.text == std::to_string(coins_left()); }));
    }

    TestGame game;
};

// The palette's slots are not the kinds' order: each slot paints its own kind, and a new player has the first four.
// The editor comes and goes with the create wheel.
TEST_F(EditorPanels, EachSlotPaintsItsKindAndANewPlayerHasTheFirstFour) {
    ASSERT_TRUE(switches().editor_on());
    for (int slot = 0; slot < 10; ++slot) {
        EXPECT_EQ(palette_toggle(slot) != nullptr, slot < 4) << slot;
    }
    // A restored cloud save brings its unlocks into the palette.
    SaveDataManager::palette_unlocked_int.fill(1);
    EventsManager::Raise(CloudSaveAppliedEvent{});
    game.frames(2);
    ASSERT_TRUE(game.press("pencil"));
    const std::pair<int, CELL_ID> cases[] = {{1, CELL_ID::NONE},  {2, CELL_ID::COIN},   {3, CELL_ID::JUMP},
                                             {5, CELL_ID::DEATH}, {6, CELL_ID::FLOAT},  {7, CELL_ID::TELEPORT},
                                             {9, CELL_ID::FADE},  {0, CELL_ID::NORMAL}, {8, CELL_ID::STICKY}};
    for (const auto& [slot, kind] : cases) {
        ASSERT_TRUE(game.press(fmt::format("slot {}", slot)));
        EXPECT_EQ(painting(), kind) << slot;
        EXPECT_EQ(palette_colour_selected, slot);
        EXPECT_TRUE(palette_toggle(slot)->on());
    }
    ASSERT_TRUE(game.press("back"));
    game.frames(5);
    EXPECT_FALSE(switches().editor_on()) << "the editor goes as the camera leaves the create wheel";
    EXPECT_FALSE(switches().editor_left_panel_on);
}

// A slot bought with bits is built into the palette switched on, its kind chosen, once, with one counter left; the
// flash fades back to the slot's colour. An item of another kind with the same number leaves the palette alone.
TEST_F(EditorPanels, ABoughtSlotComesBackChosenAndFlashesAndOnlyItsOwnKindReacts) {
    SaveDataManager::save_downloaded_bits_value(5000);
    ASSERT_TRUE(game.press("pencil"));
    ASSERT_TRUE(game.press("slot 6"));
    game.frames(20);
    ASSERT_EQ(current_popup, POPUP_TYPE::CONFIRM_PURCHASE);
    ASSERT_TRUE(game.press("buy"));
    game.frames(40);
    EXPECT_EQ(SaveDataManager::palette_unlocked_int[6], 1);
    ASSERT_NE(palette_toggle(6), nullptr) << "the palette was built again";
    EXPECT_TRUE(palette_toggle(6)->on());
    EXPECT_EQ(painting(), CELL_ID::FLOAT);
    EXPECT_EQ(unlock_index_selected, no_unlock);
    EXPECT_EQ(counters_shown(), 1);
    const auto* selection = palette_toggle(6)->node().get<change_toggle_selection>();
    EXPECT_GT(selection->shown_colour().x, 200.0F) << "a white flash";
    game.frames(300);
    EXPECT_EQ(selection->shown_colour().x, Colours::UI_editor_palette_[6].r) << "faded back";

    // A background of the same number was just bought, and the palette's selection is that number too.
    ASSERT_TRUE(game.press("slot 0"));
    palette_colour_selected = 2;
    unlock_index_selected = 2;
    unlock_type_selected = static_cast<int>(PurchaseType::background_colour);
    game.frames(2);
    EXPECT_EQ(painting(), CELL_ID::NORMAL);
    EXPECT_EQ(unlock_index_selected, 2) << "left for the background's own toggle";
}

// Keys 1 to 9 and 0 press slots 0 to 9 as a click would: a locked one is offered, and under the offer no key acts.
// Z undoes a stroke, and the undo button can be pressed exactly while there is something to undo.
TEST_F(EditorPanels, TheDigitKeysPressTheSlotsAndZUndoes) {
    game.key(key_for('3'));
    EXPECT_EQ(palette_colour_selected, 2);
    EXPECT_EQ(painting(), CELL_ID::COIN);
    game.key(key_for('0'));
    game.frames(20);
    EXPECT_EQ(current_popup, POPUP_TYPE::CONFIRM_PURCHASE) << "slot 9 is locked";
    game.key(key_for('1'));
    EXPECT_EQ(palette_colour_selected, 2) << "nothing under a pop-up";
    close_pop_up();
    game.frames(30);

    const auto undo_pressable = [] {
        const ScreenContents contents = inspect_screen();
        return std::ranges::any_of(contents.controls, [](const auto& control) { return control.name == "undo"; });
    };
    EXPECT_FALSE(undo_pressable());
    OnNewBlocksToBePlaced();
    SetWedge(7, 100);
    OnBlockPlacementFinished();
    game.frames(2);
    EXPECT_TRUE(undo_pressable());
    EXPECT_EQ(coins_left(), 19);
    EXPECT_EQ(counters_shown(), 1) << "the counter follows the model";
    game.key(key_for('z'));
    EXPECT_EQ(levelArray[100], 0);
    game.frames(2);
    EXPECT_FALSE(undo_pressable());
}

// During the create tutorial a key chooses a slot only where a pointer could press it: on the open palette, and
// within the stage's limits. Choosing the coin by its key moves the tutorial on as a click does.
TEST_F(EditorPanels, TheDigitKeysKeepToTheTutorialsLimits) {
    struct Case {
        int stage;
        bool palette_open;
        char key;
        int chosen;
    };
    const Case cases[] = {
        {1, false, '3', 0},                                        // the palette stays closed until its stage
        {6, false, '2', 0}, {7, true, '2', 0},                     // the eraser is out of reach at the coin's stages
        {7, true, '3', 2},  {8, true, '1', 2}, {9, false, '2', 2}, // past the coin, but the palette is closed
        {9, true, '2', 1},
    };
    for (const auto& [stage, palette_open, key, chosen] : cases) {
        if (switches().editor_left_panel_on != palette_open) {
            TUTORIALS::tutorial_active = false;
            switches().editor_left_on_off();
        }
        TUTORIALS::tutorial_active = true;
        TUTORIALS::tutorial_create_index = stage;
        game.frames(2);
        game.key(key_for(key));
        EXPECT_EQ(palette_colour_selected, chosen) << "stage " << stage << ", key " << key;
        EXPECT_EQ(painting(), palette_slots::kind_of(chosen)) << "stage " << stage << ", key " << key;
        if (stage == 7 && chosen == 2) {
            EXPECT_EQ(TUTORIALS::tutorial_create_index, 8);
        }
    }
    TUTORIALS::tutorial_active = false;
    ASSERT_TRUE(game.press("pencil"));
    game.key(key_for('1'));
    EXPECT_EQ(painting(), CELL_ID::NORMAL) << "outside the tutorial a key reaches the closed palette";
}

// A slot bought through its key while the palette is closed is painted at once, and shows chosen, with its flash, when
// the palette opens.
TEST_F(EditorPanels, ASlotBoughtByItsKeyIsPaintedThoughThePaletteIsClosed) {
    SaveDataManager::save_downloaded_bits_value(5000);
    ASSERT_FALSE(switches().editor_left_panel_on);
    game.key(key_for('5'));
    game.frames(20);
    ASSERT_EQ(current_popup, POPUP_TYPE::CONFIRM_PURCHASE);
    ASSERT_TRUE(game.press("buy"));
    game.frames(40);
    ASSERT_EQ(SaveDataManager::palette_unlocked_int[4], 1);
    EXPECT_EQ(palette_colour_selected, 4);
    EXPECT_EQ(painting(), CELL_ID::SPEED);
    OnNewBlocksToBePlaced();
    SetWedge(static_cast<int>(painting()), 150);
    OnBlockPlacementFinished();
    EXPECT_EQ(levelArray[150], static_cast<int>(CELL_ID::SPEED));

    ASSERT_TRUE(game.press("pencil"));
    game.frames(1);
    EXPECT_TRUE(palette_toggle(4)->on());
    EXPECT_FALSE(palette_toggle(0)->on());
    EXPECT_GT(palette_toggle(4)->node().get<change_toggle_selection>()->shown_colour().x, 200.0F) << "its flash";
    EXPECT_EQ(unlock_index_selected, no_unlock);
    EXPECT_EQ(painting(), CELL_ID::SPEED);
}

// The pencil opens the palette with its help column and closes both; during the create tutorial it acts only at its
// own stage, which it moves on. A stroke hides the open panels and shows the same ones again.
TEST_F(EditorPanels, ThePanelsOpenByTheirButtonsWithinTheTutorialsLimits) {
    const LogCapture log(spdlog::level::debug);
    ASSERT_TRUE(game.press("pencil"));
    EXPECT_TRUE(switches().editor_left_panel_on);
    EXPECT_TRUE(editor_pallette_text_exists());
    ASSERT_TRUE(game.press("pencil"));
    EXPECT_FALSE(switches().editor_left_panel_on);
    EXPECT_FALSE(editor_pallette_text_exists());

    TUTORIALS::tutorial_active = true;
    TUTORIALS::tutorial_create_index = 5;
    switches().editor_left_on_off();
    EXPECT_FALSE(switches().editor_left_panel_on) << "not at stage 5";
    EXPECT_NE(log.text().find("analytics event 33"), std::string::npos) << "still counted";
    TUTORIALS::tutorial_create_index = 6;
    switches().editor_left_on_off();
    EXPECT_TRUE(switches().editor_left_panel_on);
    EXPECT_EQ(TUTORIALS::tutorial_create_index, 7);
    TUTORIALS::tutorial_active = false;

    SetWedge(0, 120);
    EXPECT_TRUE(editor_pallette_text_exists()) << "erasing an empty cell changes nothing";
    SetWedge(1, 120);
    EXPECT_FALSE(editor_pallette_text_exists()) << "a cell painted";
    create_editor_pallette_text();
    switches().temp_hide_panels();
    EXPECT_FALSE(editor_pallette_text_exists());
    switches().temp_reveal_panels();
    EXPECT_TRUE(switches().editor_left_panel_on);
    EXPECT_FALSE(switches().editor_right_panel_on);
    ASSERT_TRUE(game.press("slot 2")) << "the palette is back";
}

// At stage 7 the tutorial leaves only the normal and coin slots to press, and choosing the coin moves it on; at
// stage 8 only the coin. Leaving the tutorial there gives the whole palette back.
TEST_F(EditorPanels, TheTutorialNarrowsThePaletteToTheCoin) {
    ASSERT_TRUE(game.press("pencil"));
    TUTORIALS::tutorial_active = true;
    TUTORIALS::tutorial_create_index = 7;
    game.frames(2);
    EXPECT_FALSE(game.press("slot 1"));
    ASSERT_TRUE(game.press("slot 2"));
    EXPECT_EQ(TUTORIALS::tutorial_create_index, 8);
    EXPECT_EQ(painting(), CELL_ID::COIN);
    game.frames(2);
    EXPECT_FALSE(game.press("slot 0"));
    ASSERT_TRUE(game.press("slot 4"));
    game.frames(20);
    EXPECT_EQ(current_popup, POPUP_TYPE::EMPTY) << "a locked slot is not offered in the tutorial";
    TUTORIALS::tutorial_active = false;
    game.frames(2);
    EXPECT_TRUE(game.press("slot 0"));
}

// During the tutorial the menu is idle but for Save at stage 12; outside it New empties the disc and the name at
// once, and the name shows on the label; without one the label says what it is for.
TEST_F(EditorPanels, TheMenuWaitsForTheTutorialAndNewEmptiesTheLevel) {
    ASSERT_TRUE(game.press("menu"));
    EXPECT_TRUE(editor_menu_text_exists());
    SetWedge(1, 200);
    SetCurrentLevelName("Spiral");
    EXPECT_EQ(Text_level_name::find()->label()->text(), "Spiral");
    TUTORIALS::tutorial_active = true;
    TUTORIALS::tutorial_create_index = 11;
    ASSERT_TRUE(game.press("new"));
    EXPECT_EQ(levelArray[200], 1);
    TUTORIALS::tutorial_create_index = 12;
    ASSERT_TRUE(game.press("save"));
    EXPECT_EQ(TUTORIALS::tutorial_create_index, 13);
    EXPECT_EQ(POP_UP_generic::current_popup, POP_UP_generic::POPUP_TYPE::EDITOR_load_save);
    TUTORIALS::tutorial_active = false;
    game.frames(30);
    ASSERT_TRUE(game.press("close"));
    game.frames(30);
    ASSERT_TRUE(game.press("new"));
    EXPECT_EQ(levelArray[200], 0);
    EXPECT_EQ(currentLevelName, "");
    EXPECT_EQ(Text_level_name::find()->label()->text(), Text_Data::EDITOR_level_name);
}

// The play button is idle in the tutorial but at its two stages; otherwise it opens the edited level in the game.
// Back in the editor the slot chosen before is still the one painted.
TEST_F(EditorPanels, ThePlayButtonOpensTheLevelInTheEditorsMode) {
    SetWedge(1, 300);
    game.key(key_for('3'));
    TUTORIALS::tutorial_active = true;
    TUTORIALS::tutorial_create_index = 5;
    ASSERT_TRUE(game.press("test play"));
    game.frames(5);
    EXPECT_TRUE(switches().editor_on());
    TUTORIALS::tutorial_active = false;
    ASSERT_TRUE(game.press("test play"));
    game.frames(TestGame::level_opening_frames);
    EXPECT_EQ(GameManager::GAME_MODE, GAMEMODE::LEVEL_EDITOR);
    EXPECT_EQ(Create_Main_Menu::game_state, 2);
    EXPECT_EQ(testing_level_array[300], 1);
    EXPECT_EQ(UI_Fixed_Switch_on_off::find(), nullptr) << "the menus have gone";
    level_start::leave_level_for_menu();
    game.frames(120);
    ASSERT_TRUE(switches().editor_on());
    EXPECT_EQ(painting(), CELL_ID::COIN);
    EXPECT_TRUE(palette_toggle(2)->on());
}

// The web is made again with the menus after a test play: it still shows the canvas chosen, and its arrow stands above
// that canvas's outermost ring.
TEST_F(EditorPanels, TheWebKeepsTheChosenCanvasAfterATestPlay) {
    SetWedge(1, 300);
    for (const auto& [size, ring, arrow] :
         {std::tuple{Editor_web_manager::medium, 19, 16.5F}, {Editor_web_manager::large, 25, 21.0F}}) {
        SCOPED_TRACE(size);
        canvas_size_selected = size;
        Editor_web_manager::find()->change_canvas_size(size);
        ASSERT_TRUE(game.press("test play"));
        game.frames(TestGame::level_opening_frames);
        ASSERT_EQ(GameManager::GAME_MODE, GAMEMODE::LEVEL_EDITOR);
        level_start::leave_level_for_menu();
        game.frames(120);
        ASSERT_TRUE(switches().editor_on());
        // The create wheel offers its tutorial again to a player who has not finished it.
        if (current_popup == POPUP_TYPE::QUESTION) {
            ASSERT_TRUE(game.press("no"));
            game.frames(30);
        }
        const Editor_web_manager* web = Editor_web_manager::find();
        ASSERT_NE(web, nullptr);
        EXPECT_EQ(web->canvas_size_index(), size);
        EXPECT_EQ(web->outermost_ring(), ring) << size;
        EXPECT_EQ(web->start_arrow_y(), arrow) << size;
    }
}

// The web is drawn for each canvas size with the arrow above its outermost ring; an unknown size keeps the height.
TEST(CanvasWeb, EachSizeHasItsRingsAndArrow) {
    TestEngine engine;
    auto& web = build_canvas_web(engine.scene);
    for (const auto& [size, ring, arrow] : {std::tuple{1, 19, 16.5F}, {2, 25, 21.0F}, {0, 10, 10.0F}}) {
        web.change_canvas_size(size);
        EXPECT_EQ(web.outermost_ring(), ring) << size;
        EXPECT_EQ(web.start_arrow_y(), arrow) << size;
    }
    web.change_canvas_size(3);
    EXPECT_EQ(web.start_arrow_y(), 10.0F);
    engine.frames(2);
    EXPECT_EQ(engine.scene.child(0)->child_count(), 2) << "one web and one arrow, the old ones gone";
}

} // namespace
} // namespace zuv
