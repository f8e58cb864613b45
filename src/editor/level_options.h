#pragma once

#include "editor/level_model.h"
#include "state/records/editor_level_record.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

/// What the editor's pop-ups, its play button, its slots and the administrator's panel do to the edited level. None
/// of the option writers counts as a change of the level.
namespace zuv::LevelEditorLevelGenerator {

void select_background_colour(int back_colour_index);
void select_camera_effect(int cam_effect_index);
/// Effects 0 to 5; any other is ignored.
void select_music_shapes_effect(int effect_index, bool state);
/// The administrator's steps of the targets, in taps and in hundredths.
void define_taps_target(int direction);
void define_time_target(int direction);
/// Type 1 sets the taps target, type 2 the time target from seconds; any other does nothing.
void make_array_targets(int target_type, int target_int, float target_float);

/// The administrator's daily options. The option chosen stays within 0 to 2; the codes are stored as stepped, and a
/// code outside its table leaves its text as it was.
void select_daily_challenge_option(int direction);
void select_daily_challenge_type(int direction);
void select_daily_challenge_bits(int direction);
void select_daily_challenge_target(int direction);
/// Unsets the option's type; its bits rule and target stay.
void clear_this_challenge_option();
/// The option that a test play of a daily level plays.
int get_challenge_option();
/// The texts of the option being edited, empty before any known code was shown.
struct DailyOptionTexts {
    std::string type, bits, target;
};
const DailyOptionTexts& daily_option_texts();

/// Folds the turn into the level that the test play will play, and says whether it holds only coins.
void SaveLevelForTesting();

/// The editor menu's New: an empty disc with no name and every option off, at once. The canvas size stays.
void new_level();

IndividualUserGeneratedLevelEntry GetCurrentLevel();
void SetCurrentLevelName(std::string levelName);

/// Slots 0 to 29 keep the name, the header and the cells, without the solutions.
void SaveLevelPlayer(int slotNumber);
/// False, with nothing changed and the slot as it was, for an empty slot or one that does not hold a level.
bool LoadLevelPlayer(int slotNumber);

/// The administrator's world (-5 to the last) and level (from 0) for the two level files.
inline int worldIndex = 0;
inline int levelIndex = 0;
/// The headings of the administrator's panel and the two labels of the level-file download.
struct AdministratorHeadings {
    std::string world, level, world_downloading, level_downloading;
};
const AdministratorHeadings& administrator_headings();
/// Takes the world and level last chosen, as the panel opens.
void read_administrator_places();
/// The world stays within -5 to the last world, the level from 0; both are kept as preferences.
void OnChangeWorldIndexButtonPressed(int direction);
void OnChangeLevelIndexButtonPressed(int direction);
/// False for a place that has no shipped level.
bool LoadLevelFromFileAdmin();
/// Writes the level's text as the file of `levelIndex` in the data folder. False, and said, when the write failed.
bool SaveLevelToDiskAdmin();
/// The same write into a folder, and what went wrong.
std::error_code write_level_file(const std::filesystem::path& folder);

/// Paints the community level that the player copied over the disc, turned back to the start. False when there is
/// none.
bool download_to_editor();
/// A level file downloaded for the editor, under its name. False, with nothing changed, when it is not a level.
bool LoadDownloadedLevel(std::string_view file, std::string levelName);

} // namespace zuv::LevelEditorLevelGenerator
