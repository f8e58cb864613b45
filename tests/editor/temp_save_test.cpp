#include "core/level/preference_keys.h"
#include "core/status/test_play.h"
#include "editor/level_model.h"
#include "editor/temp_save.h"
#include "engine/storage/preferences.h"
#include "state/files/encodings.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

#include <vector>

namespace zuv {
namespace {

using namespace LevelEditorLevelGenerator;

/// The preference's packing: the byte 1, then each value as four little-endian bytes, in Base64.
void keep(const std::vector<int>& values) {
    std::string bytes(1, '\1');
    for (const int value : values) {
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(static_cast<char>((static_cast<unsigned>(value) >> shift) & 0xFFU));
        }
    }
    preferences().set_text(GlobalSettings::LEVEL_EDITOR_TEMP_SAVE, to_base64(bytes));
}

class TempSave : public testing::Test, public TestEngine {
protected:
    TempSave() {
        GenerateLevel();
        temp_save_read = false;
    }
    ~TempSave() override { temp_save_read = false; }
};

// A kept level opens once a run: a second start of the editor, as after a test play, leaves the edited level.
TEST_F(TempSave, OpensTheKeptLevelOnceARun) {
    std::vector<int> kept(GlobalSettings::main_array_length, 0);
    kept[level_index::first_cell] = static_cast<int>(CELL_ID::NORMAL);
    kept[level_index::taps_target] = 9;
    keep(kept);
    EXPECT_TRUE(read_temp_save());
    EXPECT_EQ(levelArray[level_index::first_cell], static_cast<int>(CELL_ID::NORMAL));
    EXPECT_EQ(levelArray[level_index::taps_target], 9);

    SetWedge(0, level_index::first_cell);
    EXPECT_FALSE(read_temp_save());
    EXPECT_EQ(levelArray[level_index::first_cell], 0);
}

// Nothing kept, or something that is not a level, opens nothing.
TEST_F(TempSave, OpensNothingWithoutALevel) {
    SetWedge(static_cast<int>(CELL_ID::NORMAL), level_index::first_cell);
    EXPECT_FALSE(read_temp_save());
    temp_save_read = false;
    keep({1, 2, 3});
    EXPECT_FALSE(read_temp_save());
    EXPECT_EQ(levelArray[level_index::first_cell], static_cast<int>(CELL_ID::NORMAL));
}

} // namespace
} // namespace zuv
