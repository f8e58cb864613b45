/*
 * Writes the editor's options into the header entries of levelArray and carries whole levels
 * between the editor and slots, files, downloads and the test play. Whatever leaves goes through
 * SaveLevelToArray, which folds the disc's turn into the cells; whatever enters must first pass as
 * a Level and is then laid down by UpdateLevelFromArray. The daily options are edited through
 * selectors that follow the stored codes. worldIndex and levelIndex choose the administrator's
 * level file, are kept in the preferences, and feed the headings.
 */
#include "editor/level_options.h"

#include "core/level/preference_keys.h"
#include "editor/painting/camera_controller.h"
#include "editor/screen/level_name_label.h"
#include "engine/platform/platform.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/unconnected.h"
#include "popups/messages/notifications.h"
#include "popups/purchases/purchase_execution.h"
#include "state/levels/worlds.h"
#include "state/play_time.h"
#include "state/store/editor_copy.h"
#include "state/store/editor_slots.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace zuv::LevelEditorLevelGenerator {
namespace {

// The position in each table is the stored code less one, so reordering entries would change what
// levels already saved mean; a new text belongs at the end.
constexpr std::array<std::string_view, 3> type_texts = {"taps", "time", "bits"};
constexpr std::array<std::string_view, 4> bits_texts = {"1 x bits", "0.75 x bits", "0.5 x bits", "0.2 x bits"};
constexpr std::array<std::string_view, 8> target_texts = {"perfect", "x 1.1", "x 1.25", "x 1.5",
                                                          "x 0.8",   "x 0.6", "x 0.4",  "x 0.9"};
constexpr int codes_per_option = 3;

/// The selectors of the administrator's panel: each the code shown less one.
int daily_challenge_type = 0;
int daily_challenge_condition = 0;
int daily_challenge_target = 0;
DailyOptionTexts texts;

/// The option's entries stay within the header whatever the option was set to.
int& option_entry(int code) {
    const int option = std::clamp(daily_challenge_option, 0, daily_option_count - 1);
    // Each option holds its type, bits and target codes side by side: the target of option 1 is
    // entry 3 * 1 + 2 = 5 counted from daily_options.
    return levelArray[static_cast<std::size_t>(level_index::daily_options + codes_per_option * option + code)];
}

/// A known code shows its text and moves its selector there; any other changes nothing.
template <std::size_t Count>
void show(int code, const std::array<std::string_view, Count>& table, int& selector, std::string& text) {
    const int value = option_entry(code);
    // Codes count from 1 and the table from 0: target code 3 shows "x 1.25" and sets the selector
    // to 2. Code 0 has no text.
    if (value >= 1 && value <= static_cast<int>(Count)) {
        text = table[static_cast<std::size_t>(value - 1)];
        selector = value - 1;
    }
}

void show_daily_challenge_type() {
    show(0, type_texts, daily_challenge_type, texts.type);
}
void show_daily_challenge_bits() {
    show(1, bits_texts, daily_challenge_condition, texts.bits);
}
void show_daily_challenge_target() {
    show(2, target_texts, daily_challenge_target, texts.target);
}
void show_daily_options() {
    show_daily_challenge_type();
    show_daily_challenge_bits();
    show_daily_challenge_target();
}

AdministratorHeadings headings;

/// The negative worlds are the daily tiers and the reserve; the others count from 1.
std::string world_heading() {
    constexpr std::array<std::string_view, 5> named = {"unassigned", "daily tier 1", "daily tier 2", "daily tier 3",
                                                       "RESERVE"};
    // World -1 reads entry 0, "unassigned", and -5 reads entry 4, "RESERVE"; world 0 shows as "1".
    // The lookup is unchecked and relies on the clamps that keep worldIndex at -5 or above.
    return worldIndex < 0 ? std::string(named[static_cast<std::size_t>(-worldIndex - 1)])
                          : std::to_string(worldIndex + 1);
}

void show_places() {
    constexpr int hang_world = 5;
    constexpr int fade_world = 6;
    headings.world = world_heading();
    headings.level = std::to_string(levelIndex);
    // Copied before the suffixes are added, so world 5 reads "6 hang" in one heading and plain "6"
    // in the downloading one.
    headings.world_downloading = headings.world;
    headings.level_downloading = headings.level;
    if (worldIndex == hang_world) {
        headings.world += " hang";
    } else if (worldIndex == fade_world) {
        headings.world += " fade";
    }
}

void keep_places() {
    preferences().set_int(GlobalSettings::LEVEL_EDITOR_EDITED_WORLD_KEY, worldIndex);
    preferences().set_int(GlobalSettings::LEVEL_EDITOR_EDITED_LEVEL_KEY, levelIndex);
    preferences().save();
    show_places();
}

/// The name shown on the editor's label as well.
void take_name(std::string levelName) {
    currentLevelName = std::move(levelName);
    // The name is kept even while no label exists.
    if (auto* label = Text_level_name::find()) {
        label->update_lv_name(currentLevelName);
    }
}

} // namespace

// Written straight into the array, this raises no level-changed event and records no undo step.
// Snapshots hold the whole array, though, so undoing a later stroke also brings back the
// background that was set when the stroke began.
void select_background_colour(int back_colour_index) {
    levelArray[level_index::background] = back_colour_index;
}

void select_camera_effect(int cam_effect_index) {
    levelArray[level_index::camera_effect] = cam_effect_index;
}

void select_music_shapes_effect(int effect_index, bool state) {
    // An index outside the shape effects is ignored, since the write would land in some other
    // entry of the level.
    if (effect_index >= 0 && effect_index < shape_effect_count) {
        levelArray[static_cast<std::size_t>(level_index::shape_effects + effect_index)] = state ? 1 : 0;
    }
}

// Steps from the running target, which UpdateLevelFromArray sets from the level's header, and
// stores the result at once so that the next save contains it.
void define_taps_target(int direction) {
    current_taps_target += direction;
    levelArray[level_index::taps_target] = current_taps_target;
}

void define_time_target(int direction) {
    current_time_target += direction;
    levelArray[level_index::time_target] = current_time_target;
}

// Type 1 stores the whole number as taps, type 2 the fractional one as an integer count of
// hundredths; another type stores nothing.
void make_array_targets(int target_type, int target_int, float target_float) {
    if (target_type == 1) {
        levelArray[level_index::taps_target] = target_int;
    } else if (target_type == 2) {
        levelArray[level_index::time_target] = play_time::hundredths(target_float);
    }
}

void select_daily_challenge_option(int direction) {
    // Stops at the first and last option instead of wrapping round.
    daily_challenge_option = std::clamp(daily_challenge_option + direction, 0, daily_option_count - 1);
    show_daily_options();
}

// The selector moves first, the code is stored one higher, and the text is then read back from the
// entry: from "taps", selector 0, a step of 1 stores code 2 and shows "time".
void select_daily_challenge_type(int direction) {
    daily_challenge_type += direction;
    option_entry(0) = daily_challenge_type + 1;
    show_daily_challenge_type();
}

void select_daily_challenge_bits(int direction) {
    daily_challenge_condition += direction;
    option_entry(1) = daily_challenge_condition + 1;
    show_daily_challenge_bits();
}

void select_daily_challenge_target(int direction) {
    daily_challenge_target += direction;
    option_entry(2) = daily_challenge_target + 1;
    show_daily_challenge_target();
}

// Only the type code is zeroed; the bits and target codes stay in the header and the texts are not
// refreshed.
void clear_this_challenge_option() {
    option_entry(0) = 0;
}

int get_challenge_option() {
    return daily_challenge_option;
}

const DailyOptionTexts& daily_option_texts() {
    return texts;
}

void SaveLevelForTesting() {
    testing_level_array = SaveLevelToArray();
    spdlog::info("save level for testing TO TEMP ARRAY");
    const std::optional<Level> level = Level::from_values(testing_level_array);
    // Values that do not form a level count as not coins only, though they are still left in the
    // test array.
    contains_only_bits = level && level->has_only_coins();
    spdlog::info("level contains only bits = {}", contains_only_bits);
}

// ClearLevel empties the option entries without telling the pop-ups, so their selections are reset
// here by hand. Targets, daily options and undo snapshots are kept.
void new_level() {
    ClearLevel();
    if (auto* camera = CameraController::find()) {
        camera->reset_cam_position();
    }
    POP_UP_generic::background_colour_selected = 0;
    POP_UP_generic::cam_effects_selected = 0;
    POP_UP_generic::shapes_effects_selected.fill(0);
    SetCurrentLevelName("");
}

IndividualUserGeneratedLevelEntry GetCurrentLevel() {
    const LevelValues saved = SaveLevelToArray();
    return {currentLevelName, std::vector<int>(saved.begin(), saved.end())};
}

void SetCurrentLevelName(std::string levelName) {
    take_name(std::move(levelName));
}

void SaveLevelPlayer(int slotNumber) {
    SaveDataManager::SaveUserLevelToSlot(slotNumber, GetCurrentLevel().reduced());
}

bool LoadLevelPlayer(int slotNumber) {
    // Checked whole before anything changes; a slot that cannot be read stays stored as it is.
    const std::optional<IndividualUserGeneratedLevelEntry> entry = SaveDataManager::LoadUserLevelFromSlot(slotNumber);
    // A level can exist only if the entry does, which is why the entry is read further down
    // without another check. An empty slot returns quietly; an unreadable one is logged, counting
    // slots from 1.
    const std::optional<Level> level = entry ? Level::from_values(entry->levelArray) : std::nullopt;
    if (!level) {
        if (entry) {
            spdlog::warn("editor slot {} does not hold a level and loads nothing", slotNumber + 1);
        }
        return false;
    }
    take_name(entry->levelName);
    forget_undo();
    UpdateLevelFromArray(*level, true, true);
    return true;
}

const AdministratorHeadings& administrator_headings() {
    return headings;
}

void read_administrator_places() {
    constexpr int lowest_world = -5;
    // A stored world past the last one falls back to it: with 8 worlds the range is -5 to 7. The
    // inner max keeps the upper bound from dropping below the lower, which std::clamp does not
    // allow.
    worldIndex = std::clamp(preferences().get_int(GlobalSettings::LEVEL_EDITOR_EDITED_WORLD_KEY), lowest_world,
                            std::max(lowest_world, SaveDataManager::GetNumberOfWorlds() - 1));
    levelIndex = std::max(0, preferences().get_int(GlobalSettings::LEVEL_EDITOR_EDITED_LEVEL_KEY));
    show_places();
}

void OnChangeWorldIndexButtonPressed(int direction) {
    constexpr int lowest_world = -5;
    worldIndex = std::clamp(worldIndex + direction, lowest_world,
                            std::max(lowest_world, SaveDataManager::GetNumberOfWorlds() - 1));
    keep_places();
}

void OnChangeLevelIndexButtonPressed(int direction) {
    // Only the lower end is bounded; a number without a level file shows up when the load returns
    // false.
    levelIndex = std::max(0, levelIndex + direction);
    keep_places();
}

bool LoadLevelFromFileAdmin() {
    const std::optional<std::string> text = SaveDataManager::GetFileForLevel(worldIndex, levelIndex);
    const bool loaded = text && LoadLevelFromText(*text);
    // Runs after a failed load too; the header is then unchanged, so the texts show the codes of
    // the level still being edited.
    show_daily_options();
    return loaded;
}

// The file is named by the level alone, so level 7 goes to 7.txt whichever world is chosen, and
// the folder has to tell worlds apart.
std::error_code write_level_file(const std::filesystem::path& folder) {
    const LevelValues saved = SaveLevelToArray();
    return replace_file(folder / fmt::format("{}.txt", levelIndex), levelToString(saved) + "\n");
}

bool SaveLevelToDiskAdmin() {
    // An error code converts to true when it holds a failure, so this branch is the failed write.
    if (const std::error_code failure = write_level_file(platform().data_folder())) {
        spdlog::error("the level file {}.txt could not be written: {}", levelIndex, failure.message());
        POP_UP_generic::notifications("!", fmt::format("{}.txt: {}", levelIndex, failure.message()),
                                      POP_UP_generic::Message::error);
        return false;
    }
    return true;
}

// Unlike the slot and text loads, this keeps the canvas size, the level's name and the earlier
// undo snapshots.
bool download_to_editor() {
    const std::optional<Level>& level = download_online_to_editor::level_array_online;
    if (!level) {
        return false;
    }
    // Painted cell by cell over the disc turned back to the start, so that the coins are counted as they land.
    UpdateLevelFromArray(*level, true, false);
    spdlog::info("LEVEL COPIED TO EDITOR");
    return true;
}

bool LoadDownloadedLevel(std::string_view file, std::string levelName) {
    const std::optional<Level> level = Level::from_text(file);
    if (!level) {
        spdlog::warn("the downloaded level is not a level and the editor loads nothing");
        return false;
    }
    take_name(std::move(levelName));
    // The result can be ignored because the same text was parsed above. That first check comes
    // before take_name so that a bad download leaves the current name alone.
    LoadLevelFromText(file);
    return true;
}

} // namespace zuv::LevelEditorLevelGenerator
