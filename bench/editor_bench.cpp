#include "editor/level_model.h"

#include <benchmark/benchmark.h>

namespace zuv {
namespace {

using namespace LevelEditorLevelGenerator;

/// A full disc of mixed cells, some of them coins.
Level full_level() {
    Level level;
    for (int index = level_index::first_cell; index < level_index::editable_end; ++index) {
        level.set_cell(index, static_cast<CELL_ID>(index % 9 + 1));
    }
    return level;
}

/// Loading clears the disc and paints every value again, as a slot, an undo or a copy does.
void EditorLoad(benchmark::State& state) {
    GenerateLevel();
    const Level level = full_level();
    for (auto _ : state) {
        UpdateLevelFromArray(level, true, false);
        benchmark::DoNotOptimize(levelArray.data());
    }
}
BENCHMARK(EditorLoad);

/// One painting call, with its undo snapshot, over cells of the large canvas.
void EditorPaintCell(benchmark::State& state) {
    GenerateLevel();
    int index = level_index::first_cell;
    int kind = 1;
    for (auto _ : state) {
        OnNewBlocksToBePlaced();
        SetWedge(kind, index);
        OnBlockPlacementFinished();
        if (++index == level_index::editable_end) {
            index = level_index::first_cell;
            kind = kind % 6 + 1;
        }
    }
}
BENCHMARK(EditorPaintCell);

/// The saved form of a turned disc, which a test play, a slot and an upload make.
void EditorSavedForm(benchmark::State& state) {
    UpdateLevelFromArray(full_level(), true, false);
    RotateWorld(1, 11.25F);
    for (auto _ : state) {
        benchmark::DoNotOptimize(SaveLevelToArray());
    }
}
BENCHMARK(EditorSavedForm);

} // namespace
} // namespace zuv
