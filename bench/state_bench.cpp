/*
 * Measures what loading and saving cost for a player whose save data is as full as the game makes
 * it. FullProfile starts the test engine, fills the global stores and flushes them to the data
 * folder, so each benchmark begins with its files written. One benchmark then loads the data again
 * and again, and two change it and save it: the first times the main thread's share alone, the
 * second the whole way through flush. The stores are global, so each round takes back the list
 * entry it added.
 */
#include "state/build_settings.h"
#include "state/files/save_files.h"
#include "state/files/save_keeper.h"
#include "state/records/general_record.h"
#include "state/start_up.h"
#include "state/store/editor_slots.h"
#include "state/store/played_levels.h"
#include "state/store/progress.h"
#include "state/store/statistics.h"
#include "support/test_engine.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <filesystem>
#include <numeric>

namespace zuv {
namespace {

using namespace SaveDataManager;

/// Fills every carried field of the general record.
struct Fill {
    void operator()(int* value) const { *value = 123'456; }
    void operator()(float* value) const { *value = 98.76F; }
    void operator()(Flag flag) const { *flag.value = true; }
    void operator()(std::string* value) const { *value = "a creator's name"; }
    void operator()(StoredTime* value) const { *value = StoredTime::now_utc(); }
    void operator()(std::span<std::string> slots) const {
        std::vector<int> cells(1024);
        std::iota(cells.begin(), cells.end(), 0);
        // Each slot gets a level of its own name with 1,024 cells numbered 0 to 1,023, stored as
        // JSON text.
        for (std::size_t slot = 0; slot < slots.size(); ++slot) {
            slots[slot] = IndividualUserGeneratedLevelEntry{fmt::format("Level {}", slot), cells}.json();
        }
    }
    // std::visit needs an overload for every type a target can hold. This one takes those not
    // named above and leaves them as they are.
    void operator()(auto) const {}
};

/// A player who has done everything: all slots and levels, and hundreds of community levels.
class FullProfile : public TestEngine {
public:
    FullProfile() {
        load_build_settings();
        start_up();
        for (const Field& field : GENERAL_DATA_CLASS::fields()) {
            // The field is const, but its target points into the live record, so Fill writes there
            // directly.
            std::visit(Fill(), field.target);
        }
        for (int level = 0; level < 500; ++level) {
            const std::string id = fmt::format("upload-{:08}", level);
            save_levels(PlayedList::community, id, true, true, 40, 12.5F, 1, 0);
            add_online_taps_solutions_unlocked_to_list(id);
            add_online_time_solutions_unlocked_to_list(id);
            if (level < 60) {
                save_levels(PlayedList::competition, id, true, false, 30, 9.5F, 0, 0);
            }
        }
        for (GroupSaveDataEntry& world : worldSaveData.offlineSaveData) {
            for (IndividualSaveDataEntry& entry : world.individuals) {
                // The values go by position, so they depend on the order in which the entry takes
                // them.
                entry = {true, true, true, 12.34F, 17, true, true, 25, 40};
            }
        }
        Save_offline_level_progress();
        SAVE_LOAD_BINARY::SAVE_GENERAL_DATA_BINARY();
        // Waits for the files here, so that this first save does not run into a benchmark's
        // timing.
        keeper().flush();
    }

    // Dereferences what find() gives, so it is called only while a FullProfile, and with it the
    // engine, exists.
    static SaveKeeper& keeper() { return *SaveKeeper::find(); }
};

void load_full_profile(benchmark::State& state) {
    FullProfile profile;
    for ([[maybe_unused]] auto round : state) {
        SET_START_DATA();
    }
    state.counters["played_levels"] = static_cast<double>(online_levels_played.size());
    double bytes = 0;
    for (const char* name : {"0.dat", "1.dat", "2.dat", "3.dat"}) {
        // file_size throws if a file is missing, so all four have to be on the disk by now.
        bytes += static_cast<double>(std::filesystem::file_size(platform().data_folder() / name));
    }
    state.counters["file_bytes"] = bytes;
}
BENCHMARK(load_full_profile)->Unit(benchmark::kMillisecond);

/// What a frame after changes to all four files costs the main thread: the store is copied and serialised there,
/// and the writer thread enciphers and writes it.
void save_full_profile_main_thread(benchmark::State& state) {
    FullProfile profile;
    for ([[maybe_unused]] auto round : state) {
        num_levels_completed_add_one();
        add_online_taps_solutions_unlocked_to_list("one more");
        update_online_rating(0, 1);
        Save_offline_level_progress();
        FullProfile::keeper().on_late_frame();

        state.PauseTiming();
        // Finishes the writing off the clock, so that the next round does not start with this
        // one's save still under way.
        FullProfile::keeper().flush();
        // Takes "one more" off again; otherwise the list, and with it the work, would grow with
        // every round.
        online_taps_solutions_unlocked.pop_back();
        state.ResumeTiming();
    }
}
BENCHMARK(save_full_profile_main_thread)->Unit(benchmark::kMillisecond);

/// The same, until all four files are on the disk.
void save_full_profile_to_disk(benchmark::State& state) {
    FullProfile profile;
    for ([[maybe_unused]] auto round : state) {
        num_levels_completed_add_one();
        update_online_rating(0, 1);
        add_online_taps_solutions_unlocked_to_list("one more");
        Save_offline_level_progress();
        // Inside the timing here, and called without on_late_frame before it, so a round covers
        // the copying, the enciphering and the writing.
        FullProfile::keeper().flush();
        online_taps_solutions_unlocked.pop_back();
    }
}
BENCHMARK(save_full_profile_to_disk)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zuv
