#pragma once

#include "app/scenes/direct_play.h"
#include "app/scenes/game_scene.h"
#include "core/game/game_manager.h"
#include "core/level/disc_grid.h"
#include "core/player/player_controller.h"
#include "core/status/scene_names.h"
#include "core/status/test_play.h"
#include "state/start_up.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zuv {

/// A floor all round ring 6, on which the player lands at tick 48 in segment 2 and passes a cell every 18 ticks.
inline Level floor_level() {
    Level level;
    for (int segment = 0; segment < GlobalSettings::SEGMENTS_IN_LOWER_LAYER; ++segment) {
        level.set_cell(Utilities::cell_index(6, segment), CELL_ID::NORMAL);
    }
    return level;
}

struct PlacedCell {
    int ring;
    int segment;
    CELL_ID kind;
};

inline Level floor_level(std::initializer_list<PlacedCell> cells) {
    Level level = floor_level();
    for (const auto& [ring, segment, kind] : cells) {
        level.set_cell(Utilities::cell_index(ring, segment), kind);
    }
    return level;
}

/// The game scene with no interface around it: its ports are unconnected.
class TestLevelScene : public TestEngine {
public:
    TestLevelScene() {
        SaveDataManager::start_up();
        define_game_scene();
    }

    /// Until it waits for the start press.
    void open(const Level& level) {
        open_level_text(level.text());
        frames(2);
    }

    void open_as_test_play(const Level& level) {
        std::ranges::copy(level.values(), LevelEditorLevelGenerator::testing_level_array.begin());
        GameManager::GAME_MODE = GAMEMODE::LEVEL_EDITOR;
        world().load_scene(scene_names::game);
        frames(2);
    }

    /// Presses start and waits for the end of the spin.
    void start() {
        key(Key::space);
        run_until([] { return player().is_playing() || attempt().is_over(); });
    }

    void play_to_tick(int tick) {
        run_until([tick] { return attempt().tick() >= tick || attempt().is_over(); });
    }

    void play_to_the_end() {
        run_until([] { return attempt().is_over(); });
    }

    void run_until(const std::function<bool()>& done) {
        constexpr int patience = 5000;
        for (int frame = 0; frame < patience && !done(); ++frame) {
            frames();
        }
        EXPECT_TRUE(done()) << "It never happened";
    }

    /// Counts the events of a type from now on.
    template <typename Event>
    const int& count() {
        const auto counter = std::make_shared<int>();
        EventsManager::AddListener<Event>(world().persistent(), [counter] { ++*counter; });
        return *counter;
    }

    static GameManager& game() { return *GameManager::find(); }
    static PlayerController& player() { return *PlayerController::find(); }
    static const Attempt& attempt() { return player().attempt(); }
};

} // namespace zuv
