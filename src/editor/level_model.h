#pragma once

#include "core/level/cell.h"
#include "core/level/global_settings.h"
#include "core/level/level.h"
#include "core/status/test_play.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

/// The level being edited: its cells, the coin budget, the undo snapshots and the disc's turn. It lasts as long as the
/// program, so that a test play and the menus between leave it as it was; the editor's disc draws `levelArray` as it
/// stands, and a painting stroke brackets each cell with `OnNewBlocksToBePlaced` and `OnBlockPlacementFinished`.
namespace zuv::LevelEditorLevelGenerator {

using LevelValues = std::array<int, GlobalSettings::main_array_length>;

/// A painting call keeps at most one fewer snapshot than this.
inline constexpr int undoCount = 5;

/// An empty disc, unturned, with the full coin budget and nothing to undo.
void GenerateLevel();

/// Writes one cell of rings 2 to 25; 0 erases. Anything else is ignored. A coin beyond the budget is refused, unless
/// the build is the administrator's.
void SetWedge(int materialIndex, int arrayIndex);
/// The next change records a snapshot for undo.
void OnNewBlocksToBePlaced();
void OnBlockPlacementFinished();

/// Goes back to the newest snapshot. Nothing while the create tutorial runs.
void OnUndoClicked();
bool can_undo();
/// A loaded level starts with nothing to undo.
void forget_undo();
int undo_snapshots();

/// Coins that may still be painted, 0 to 20.
int coins_left();

/// Turns the disc; its cells turn with it and only the saved form changes.
void RotateWorld(int direction, float degreesToRotateBy);
/// The disc's turn, in [0, 360) degrees.
float rotation();

/// Empties every cell and the background and effects. Targets, daily options and solutions stay.
void ClearLevel();
/// Loads a level that has been checked. Every value is replaced, so the previous level's solutions go.
void UpdateLevelFromArray(const Level& level, bool resetRotation, bool update_web_size);
/// False, with nothing changed, when the text is not a level. A load cannot be undone.
bool LoadLevelFromText(std::string_view text);

/// The edited level with the disc's turn folded into its cells. Ring 26 is never saved.
LevelValues SaveLevelToArray();
/// Every value as a decimal integer, with a comma between each two.
std::string levelToString(std::span<const int> level);

/// The header's targets when the level was loaded, which the administrator's buttons step.
inline int current_taps_target = 0;
inline int current_time_target = 0;

} // namespace zuv::LevelEditorLevelGenerator
