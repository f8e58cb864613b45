#pragma once

/// The editor's play button: the edited level, turned as the disc stands, opens in the game scene, and its wins come
/// back as the level's targets and solutions.
namespace zuv::LevelEditorLevelGenerator {

/// Whether the play button may try the level out now: not while the create tutorial stands at a stage other than
/// the two that do.
bool test_play_allowed();
/// Nothing when that is not allowed.
void start_test_play();

} // namespace zuv::LevelEditorLevelGenerator
