/*
 * Checks the level being edited, which lives in globals shared by painting, undo, loading and
 * turning the disc. The tests write through paint() or straight into levelArray, then read back
 * the cells, the coin budget, the undo depth and the selected options. A direct write makes no
 * undo step of its own, so its place among the paints matters. A load replaces the whole array,
 * empties the undo history and sets the turn to zero, while a save works the turn into the cells'
 * positions.
 */
#include "core/events/events.h"
#include "core/level/disc_grid.h"
#include "editor/level_model.h"
#include "engine/scene/events.h"
#include "engine/scene/object.h"
#include "popups/purchases/purchase_execution.h"
#include "ui/tutorials/tutorials.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace zuv {
namespace {

using namespace LevelEditorLevelGenerator;
constexpr int coin = static_cast<int>(CELL_ID::COIN);
constexpr int normal = static_cast<int>(CELL_ID::NORMAL);

/// One painting call, as a stroke makes it for each cell.
void paint(int kind, int index) {
    // Opening and closing the stroke around a single cell makes each changed cell its own step of
    // undo.
    OnNewBlocksToBePlaced();
    SetWedge(kind, index);
    OnBlockPlacementFinished();
}

// Counts the editable cells alone, since other slots hold options and solutions whose numbers
// could equal the coin's. The span must reach editable_end.
int coins_in(std::span<const int> values) {
    return static_cast<int>(
        std::count(values.begin() + level_index::first_cell, values.begin() + level_index::editable_end, coin));
}

// Fills cells in a row from first_cell through the Level itself, not SetWedge, so the count may
// exceed the editor's budget.
Level level_with_coins(int coins) {
    Level level;
    for (int index = 0; index < coins; ++index) {
        level.set_cell(level_index::first_cell + index, CELL_ID::COIN);
    }
    return level;
}

// The model and both flags are global, so they are reset before each test; the administrator flag
// is also cleared afterwards, for suites that do not use this fixture.
class EditorLevel : public testing::Test {
protected:
    void SetUp() override {
        GlobalSettings::IS_ADMIN = false;
        TUTORIALS::tutorial_active = false;
        GenerateLevel();
    }
    void TearDown() override { GlobalSettings::IS_ADMIN = false; }
};

TEST_F(EditorLevel, EveryWriteIsAChangeButOnlyARealOneIsAStepOfUndo) {
    const Object owner;
    int changes = 0;
    EventsManager::AddListener<OnLevelChangedEvent>(owner, [&] { ++changes; });
    paint(normal, 100);
    paint(normal, 100);
    for (const int outside : {-1, 0, 63, 1024, 1200, 1500}) {
        paint(normal, outside);
    }
    // Two paints on cell 100 and six outside the editable cells each raise the event, but the
    // first alone alters the array.
    EXPECT_EQ(changes, 8);
    EXPECT_EQ(undo_snapshots(), 1);
    EXPECT_EQ(levelArray[100], normal);
    EXPECT_EQ(std::count(levelArray.begin(), levelArray.end(), normal), 1);
}

// The budget is 20: the 21st coin is refused but is still a step of undo; painting over a coin or erasing the disc
// gives coins back.
TEST_F(EditorLevel, CoinsStayWithinTheBudget) {
    for (int index = 0; index < 21; ++index) {
        paint(coin, level_index::first_cell + index);
    }
    EXPECT_EQ(coins_in(levelArray), 20);
    EXPECT_EQ(levelArray[level_index::first_cell + 20], 0);
    EXPECT_EQ(coins_left(), 0);
    // Twenty-one steps overfill the history, so the count rests at its cap.
    EXPECT_EQ(undo_snapshots(), undoCount - 1);

    paint(normal, level_index::first_cell);
    EXPECT_EQ(coins_left(), 1);
    ClearLevel();
    EXPECT_EQ(coins_left(), 20);
    EXPECT_EQ(coins_in(levelArray), 0);
}

TEST_F(EditorLevel, TheAdministratorPaintsCoinsWithoutLimit) {
    GlobalSettings::IS_ADMIN = true;
    for (int index = 0; index < 30; ++index) {
        paint(coin, level_index::first_cell + index);
    }
    EXPECT_EQ(coins_in(levelArray), 30);
    EXPECT_EQ(coins_left(), 20);
}

// Six changes leave four snapshots: undo goes back to before the third, and then has nothing left.
TEST_F(EditorLevel, UndoIsFourCellsDeepAndShowsTheOptionsItRestores) {
    for (int step = 0; step < 6; ++step) {
        // These direct writes are first recorded by the snapshot of step 2, the oldest of the four
        // that remain after step 5. Four undos therefore bring back background 7 and leave only
        // cells 200 and 201 painted.
        if (step == 2) {
            levelArray[level_index::background] = 7;
            levelArray[level_index::shape_effects + 1] = 1;
        }
        paint(normal, 200 + step);
    }
    levelArray[level_index::background] = 3;
    for (int undo = 0; undo < 4; ++undo) {
        EXPECT_TRUE(can_undo()) << undo;
        OnUndoClicked();
    }
    EXPECT_FALSE(can_undo());
    EXPECT_EQ(std::count(levelArray.begin() + level_index::first_cell, levelArray.end(), normal), 2);
    EXPECT_EQ(levelArray[202], 0);
    EXPECT_EQ(POP_UP_generic::background_colour_selected, 7);
    EXPECT_EQ(POP_UP_generic::shapes_effects_selected[1], 1);
}

TEST_F(EditorLevel, UndoWaitsForTheCreateTutorial) {
    paint(normal, 300);
    TUTORIALS::tutorial_active = true;
    OnUndoClicked();
    EXPECT_EQ(levelArray[300], normal);
    EXPECT_TRUE(can_undo());
    TUTORIALS::tutorial_active = false;
}

// A level with more coins than the budget is shown whole; erasing one of them gives nothing back.
TEST_F(EditorLevel, ALoadedLevelKeepsAndDrawsCoinsBeyondTheBudget) {
    UpdateLevelFromArray(level_with_coins(25), true, false);
    EXPECT_EQ(coins_in(levelArray), 25);
    EXPECT_EQ(coins_left(), 0);
    // 24 coins remain, still over the budget of 20, so the counter stays at 0.
    paint(0, level_index::first_cell);
    EXPECT_EQ(coins_left(), 0);
    ClearLevel();
    EXPECT_EQ(coins_left(), 20);
}

TEST_F(EditorLevel, ALoadReplacesThePreviousLevelsSolutionsAndTurn) {
    levelArray[level_index::same_solutions] = same_solutions_marker;
    levelArray[level_index::taps_solution] = 55;
    levelArray[level_index::time_solution + 3] = 70;
    RotateWorld(1, 11.25F);
    Level loaded;
    loaded.set_taps_target(9);
    loaded.set_time_target(321);
    UpdateLevelFromArray(loaded, true, false);
    // Comparing the whole array shows that the marker, 55 and 70 written above are gone, not
    // merely that the new targets arrived.
    EXPECT_TRUE(std::ranges::equal(levelArray, loaded.values()));
    EXPECT_EQ(current_taps_target, 9);
    EXPECT_EQ(current_time_target, 321);
    EXPECT_EQ(rotation(), 0);
}

TEST_F(EditorLevel, TheCanvasFollowsTheOutermostCellInUse) {
    // The pairs straddle the canvas edges. At 32 cells a ring, 351 = 11 × 32 - 1 ends ring 10 and
    // 639 = 20 × 32 - 1 ends ring 19; six rings of 64 then end at 1023. For -1 no cell is set,
    // which gives the smallest canvas.
    const std::pair<int, int> outermost_and_size[] = {{-1, 0}, {351, 0}, {352, 1}, {639, 1}, {640, 2}, {1023, 2}};
    for (const auto& [outermost, size] : outermost_and_size) {
        Level level;
        level.set_taps_target(5);
        if (outermost >= 0) {
            level.set_cell(outermost, CELL_ID::NORMAL);
        }
        // 9 is none of the expected sizes, so a load that left the selection alone would fail.
        POP_UP_generic::canvas_size_selected = 9;
        UpdateLevelFromArray(level, true, true);
        EXPECT_EQ(POP_UP_generic::canvas_size_selected, size) << outermost;
    }
}

TEST_F(EditorLevel, AnUnreadableTextLoadsNothing) {
    paint(normal, 400);
    for (const char* text : {"", "1,2,x", "1,2,3"}) {
        EXPECT_FALSE(LoadLevelFromText(text)) << text;
    }
    EXPECT_EQ(levelArray[400], normal);
    EXPECT_TRUE(can_undo());

    EXPECT_TRUE(LoadLevelFromText(Level().text()));
    EXPECT_EQ(levelArray[400], 0);
    EXPECT_FALSE(can_undo()) << "a load cannot be undone";
}

// One step of the disc moves a ring of 32 cells by one cell in the saved form, and a ring of 64 by two.
TEST_F(EditorLevel, TheSavedFormFoldsTheTurnIntoTheCells) {
    GlobalSettings::IS_ADMIN = true;
    for (int index = 0; index < GlobalSettings::main_array_length; ++index) {
        levelArray[static_cast<std::size_t>(index)] = index;
    }
    struct Case {
        int direction;
        int coarse, fine;
    };
    // 11.25 degrees is 360 / 32, one cell of a 32-cell ring and two of a 64-cell ring. Turning
    // back gives -1 and -2, which wrap to 31 and 62.
    for (const auto& [direction, coarse, fine] : {Case{1, 1, 2}, Case{-1, 31, 62}}) {
        // Sets the turn back to zero, or the second case would only cancel the first. The array is
        // then refilled with its own indices, so each saved value names the cell it came from.
        GenerateLevel();
        for (int index = 0; index < GlobalSettings::main_array_length; ++index) {
            levelArray[static_cast<std::size_t>(index)] = index;
        }
        RotateWorld(direction, 11.25F);
        const LevelValues saved = SaveLevelToArray();
        for (const int ring : {2, 19, 20, 25}) {
            const int first = Utilities::GetTotalCellsTakenUpToLayer(ring);
            const int cells = Utilities::GetNumberOfSegmentsInLayer(ring);
            const int offset = cells == 32 ? coarse : fine;
            for (int segment = 0; segment < cells; ++segment) {
                // The shift wraps within the ring: with 32 cells and an offset of 1, segment 31
                // takes the value of segment 0.
                EXPECT_EQ(saved[static_cast<std::size_t>(first + segment)], first + (segment + offset) % cells)
                    << ring << " " << segment;
            }
        }
        EXPECT_TRUE(std::equal(saved.begin(), saved.begin() + level_index::first_cell, levelArray.begin()));
        // The slots between the cells and the solutions are saved as zero although they were
        // filled above; the slots before the cells and from same_solutions on are copied unturned.
        EXPECT_TRUE(std::all_of(saved.begin() + level_index::editable_end, saved.begin() + level_index::same_solutions,
                                [](int value) { return value == 0; }));
        EXPECT_TRUE(std::equal(saved.begin() + level_index::same_solutions, saved.end(),
                               levelArray.begin() + level_index::same_solutions));
    }
}

TEST_F(EditorLevel, TheLevelTextHasACommaBetweenEachTwoValues) {
    const LevelValues values{};
    const std::string text = levelToString(values);
    EXPECT_EQ(std::count(text.begin(), text.end(), ','), 1499);
    EXPECT_NE(text.back(), ',');
    EXPECT_EQ(levelToString(std::vector{0, 7, -1}), "0,7,-1");
}

} // namespace
} // namespace zuv
