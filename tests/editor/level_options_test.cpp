/*
 * Exercises the level editor's options, slots and level files through the globals that the editor
 * itself uses. Painted cells and chosen options land in one array, levelArray; the tests then save
 * it to a slot, a test-play array or a text file and check what comes back. A turn of the disc is
 * held apart from the cells until a save folds it in, so several tests turn the disc first. A
 * restart is imitated by destroying the SavedGame and building another on the same folder.
 */
#include "editor/level_options.h"
#include "popups/purchases/purchase_execution.h"
#include "state/files/save_files.h"
#include "state/saved_game.h"
#include "state/store/editor_copy.h"
#include "state/store/editor_slots.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>

#include <optional>

namespace zuv {
namespace {

using namespace LevelEditorLevelGenerator;
constexpr int coin = static_cast<int>(CELL_ID::COIN);
constexpr int normal = static_cast<int>(CELL_ID::NORMAL);
constexpr int last_slot = GlobalSettings::PLAYER_LEVEL_SLOTS - 1;

class EditorOptions : public testing::Test {
protected:
    // The level, its name and the daily option are globals that outlive a test, so each test
    // starts by resetting them. The pop-up selections are not reset here; a test that reads one
    // sets it first.
    void SetUp() override {
        GenerateLevel();
        currentLevelName.clear();
        daily_challenge_option = 0;
    }

    TemporaryFolder folder;
    // Declared after the folder, so it is destroyed while the folder still exists. Being optional,
    // it can be closed and reopened in the middle of a test.
    std::optional<SavedGame> game{std::in_place, folder.path()};
};

TEST_F(EditorOptions, TheOptionWritersTouchOnlyTheirEntries) {
    select_background_colour(12);
    select_camera_effect(4);
    select_music_shapes_effect(5, true);
    select_music_shapes_effect(6, true);
    select_music_shapes_effect(-1, true);
    EXPECT_EQ(levelArray[level_index::background], 12);
    EXPECT_EQ(levelArray[level_index::camera_effect], 4);
    EXPECT_EQ(levelArray[level_index::shape_effects + 5], 1);
    // Just three entries differ from zero: the background, the camera effect and shape effect 5.
    // Shape effects 6 and -1 therefore wrote nothing.
    EXPECT_EQ(std::count(levelArray.begin(), levelArray.end(), 0), GlobalSettings::main_array_length - 3);

    // Halves round to the even number: 0.125 s is 12.5 hundredths and gives 12, while 0.375 s is
    // 37.5 and gives 38. Truncating would give 37, and rounding halves up would give 13.
    const std::pair<float, int> seconds_and_hundredths[] = {{12.5F, 1250}, {0.125F, 12}, {0.375F, 38}};
    for (const auto& [seconds, hundredths] : seconds_and_hundredths) {
        make_array_targets(2, 0, seconds);
        EXPECT_EQ(levelArray[level_index::time_target], hundredths) << seconds;
    }
    make_array_targets(1, 17, 0);
    // Kind 3 writes neither target, so the time stays at 38 from the last pass of the loop and the
    // taps at 17.
    make_array_targets(3, 99, 99);
    EXPECT_EQ(levelArray[level_index::taps_target], 17);
    EXPECT_EQ(levelArray[level_index::time_target], 38);
}

TEST_F(EditorOptions, TheDailyOptionStaysWithinTheThreeAndItsCodesAreStoredAsStepped) {
    select_daily_challenge_option(1);
    select_daily_challenge_type(1);
    select_daily_challenge_bits(2);
    select_daily_challenge_target(3);
    EXPECT_THAT(std::vector(levelArray.begin() + 19, levelArray.begin() + 22), testing::ElementsAre(2, 3, 4));
    EXPECT_EQ(daily_option_texts().type, "time");
    EXPECT_EQ(daily_option_texts().target, "x 1.5");

    clear_this_challenge_option();
    // Clearing zeroes the first of the three entries and leaves the other two as they were.
    EXPECT_THAT(std::vector(levelArray.begin() + 19, levelArray.begin() + 22), testing::ElementsAre(0, 3, 4));
    select_daily_challenge_type(-2);
    EXPECT_EQ(levelArray[19], 0);
    EXPECT_EQ(daily_option_texts().type, "time") << "a code outside the table keeps the text";

    // The steps overshoot at both ends. Clamped from option 1, they would pass through 2, 1, 0 and
    // 2.
    for (const int step : {5, -1, -9, 3}) {
        select_daily_challenge_option(step);
        EXPECT_GE(get_challenge_option(), 0) << step;
        EXPECT_LE(get_challenge_option(), 2) << step;
    }
    EXPECT_EQ(get_challenge_option(), 2);
}

TEST_F(EditorOptions, NewEmptiesTheDiscTheNameAndTheOptionsAtOnce) {
    SetCurrentLevelName("Spiral");
    SetWedge(coin, 80);
    select_background_colour(4);
    POP_UP_generic::background_colour_selected = 4;
    POP_UP_generic::shapes_effects_selected[2] = 1;
    POP_UP_generic::canvas_size_selected = 1;
    new_level();
    EXPECT_EQ(currentLevelName, "");
    EXPECT_EQ(levelArray[80], 0);
    EXPECT_EQ(levelArray[level_index::background], 0);
    EXPECT_EQ(coins_left(), 20);
    EXPECT_EQ(POP_UP_generic::background_colour_selected, 0);
    EXPECT_EQ(POP_UP_generic::shapes_effects_selected[2], 0);
    // The canvas size is the one selection here that a new level leaves alone.
    EXPECT_EQ(POP_UP_generic::canvas_size_selected, 1);
}

TEST_F(EditorOptions, ATestPlayPlaysTheTurnedLevelAndKnowsWhenItIsOnlyCoins) {
    SetWedge(coin, 64);
    // 11.25 degrees is one segment of a 32-segment ring. Cell 64 is the first of its ring, so the
    // fold steps it back round to the last, 64 + 31.
    RotateWorld(1, 11.25F);
    SaveLevelForTesting();
    EXPECT_EQ(testing_level_array[64 + 31], coin);
    EXPECT_TRUE(contains_only_bits);
    SetWedge(normal, 65);
    SaveLevelForTesting();
    EXPECT_FALSE(contains_only_bits);
}

// A slot keeps the name, the header and the cells through a restart; the solutions of the level that was open go.
TEST_F(EditorOptions, ASlotKeepsTheLevelWithoutItsSolutionsThroughARestart) {
    SetCurrentLevelName("Spiral");
    SetWedge(normal, 100);
    SetWedge(coin, 101);
    select_background_colour(5);
    make_array_targets(1, 8, 0);
    levelArray[level_index::taps_solution] = 40;
    levelArray[level_index::same_solutions] = same_solutions_marker;
    RotateWorld(1, 11.25F);
    SaveLevelPlayer(last_slot);
    SAVE_LOAD_BINARY::SAVE_LOCAL_DATA();
    // The level is emptied while no game is open, so what is loaded later can come only from the
    // stored slot.
    game.reset();
    GenerateLevel();
    game.emplace(folder.path());

    // This cell, the solution and the colour stand for the level open at the time of loading; none
    // of them may survive it.
    SetWedge(normal, 500);
    levelArray[level_index::time_solution] = 41;
    POP_UP_generic::background_colour_selected = 0;
    ASSERT_TRUE(LoadLevelPlayer(last_slot));
    EXPECT_EQ(currentLevelName, "Spiral");
    EXPECT_EQ(levelArray[99], normal) << "saved with the turn folded in";
    EXPECT_EQ(levelArray[100], coin);
    EXPECT_EQ(levelArray[500], 0);
    EXPECT_EQ(levelArray[level_index::taps_target], 8);
    // The coins are counted again on loading: one coin out of the 20 allowed leaves 19.
    EXPECT_EQ(coins_left(), 19);
    // The turn is already in the cells, so keeping the angle as well would turn the level twice.
    EXPECT_EQ(rotation(), 0);
    EXPECT_EQ(POP_UP_generic::background_colour_selected, 5);
    EXPECT_TRUE(std::all_of(levelArray.begin() + level_index::editable_end, levelArray.end(),
                            [](int value) { return value == 0; }));
}

TEST_F(EditorOptions, AnEmptyOrBadSlotLoadsNothingAndStaysStored) {
    SetWedge(normal, 100);
    // Three kinds of bad content: text that is no record, a record with only three values, and an
    // empty slot.
    SaveDataManager::EDITOR_SAVED_LEVELS[3] = "not a record";
    SaveDataManager::EDITOR_SAVED_LEVELS[4] = IndividualUserGeneratedLevelEntry{"short", {1, 2, 3}}.json();
    SaveDataManager::EDITOR_SAVED_LEVELS[5].clear();
    for (const int slot : {3, 4, 5, -1, 30}) {
        EXPECT_FALSE(LoadLevelPlayer(slot)) << slot;
    }
    EXPECT_EQ(levelArray[100], normal);
    EXPECT_EQ(currentLevelName, "");
    // A failed load must not clear or replace the stored text.
    EXPECT_EQ(SaveDataManager::EDITOR_SAVED_LEVELS[3], "not a record");
    EXPECT_NE(SaveDataManager::EDITOR_SAVED_LEVELS[4], "");
}

// The copy starts from the unturned disc and counts its coins, so that the saved form is the level as it was played.
TEST_F(EditorOptions, ACopiedLevelLandsUnturnedWithItsCoinsCounted) {
    Level copied;
    copied.set_cell(70, CELL_ID::JUMP);
    for (int index = 200; index < 203; ++index) {
        copied.set_cell(index, CELL_ID::COIN);
    }
    ASSERT_TRUE(download_online_to_editor::download_level(copied.text()));
    // Turned after the download but before the copy: had the copy kept this turn, the save below
    // would shift the cells by one segment and differ from the original.
    RotateWorld(1, 11.25F);
    ASSERT_TRUE(download_to_editor());
    EXPECT_EQ(coins_left(), 17);
    const LevelValues saved = SaveLevelToArray();
    EXPECT_TRUE(std::equal(saved.begin(), saved.begin() + level_index::editable_end, copied.values().begin()));
}

// The world runs from the reserve to the last world and the level from 0, and both come back after a restart.
TEST_F(EditorOptions, TheAdministratorsPlacesStayInRangeAndAreKept) {
    worldIndex = 0;
    levelIndex = 0;
    // The index goes 0, -1, -4, -5 (stopped at the reserve), 6, 5 and 9 (stopped at the last
    // world). Headings of ordinary worlds count from 1, so index 9 reads "10".
    const std::pair<int, const char*> steps_and_heading[] = {{-1, "unassigned"}, {-3, "daily tier 3"}, {-9, "RESERVE"},
                                                             {11, "7 fade"},     {-1, "6 hang"},       {99, "10"}};
    for (const auto& [step, heading] : steps_and_heading) {
        OnChangeWorldIndexButtonPressed(step);
        EXPECT_EQ(administrator_headings().world, heading) << step;
    }
    EXPECT_EQ(administrator_headings().world_downloading, "10");
    OnChangeLevelIndexButtonPressed(-1);
    EXPECT_EQ(levelIndex, 0);
    OnChangeLevelIndexButtonPressed(7);
    // From index 9 this lands on -1, the unassigned world expected after the restart.
    OnChangeWorldIndexButtonPressed(-10);

    game.reset();
    game.emplace(folder.path());
    // Zeroed so that the values checked below must come from the saved data.
    worldIndex = 0;
    levelIndex = 0;
    read_administrator_places();
    EXPECT_EQ(worldIndex, -1);
    EXPECT_EQ(levelIndex, 7);
    EXPECT_FALSE(LoadLevelFromFileAdmin()) << "the unassigned world has no levels";
}

TEST_F(EditorOptions, TheAdministratorsLevelFileIsWrittenOrTheFailureSaid) {
    levelIndex = 4;
    SetWedge(normal, 64);
    // The result is true on failure, so false means that the file was written. Its name comes from
    // levelIndex.
    ASSERT_FALSE(write_level_file(folder.path()));
    const std::string text = file_text(folder.path() / "4.txt");
    EXPECT_EQ(text, levelToString(SaveLevelToArray()) + "\n");

    // A plain file cannot hold other files, so the write below has to fail.
    write_text(folder.path() / "blocked", "a file where the folder should be");
    EXPECT_TRUE(write_level_file(folder.path() / "blocked"));
}

} // namespace
} // namespace zuv
