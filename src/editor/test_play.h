#pragma once

/// The editor's play button: the edited level, turned as the disc stands, opens in the game scene, and its wins come
/// back as the level's targets and solutions.
namespace zuv::LevelEditorLevelGenerator {

/// Nothing while the create tutorial stands at a stage other than the two that try the level out.
void start_test_play();

} // namespace zuv::LevelEditorLevelGenerator
