#include "community/lists/level_lists.h"
#include "community/lists/search_settings.h"
#include "community/search/search_page.h"
#include "core/status/community_search.h"
#include "engine/render/paint_world.h"
#include "engine/render/painter.h"
#include "engine/widgets/group.h"
#include "engine/widgets/scroll_view.h"
#include "state/remote/remote_variables.h"
#include "state/start_up.h"
#include "support/pop_up_stage.h"
#include "support/test_engine.h"
#include "ui/popups/panels.h"
#include "ui/texts/text_data.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace zuv {
namespace {

constexpr int results = 360;
/// Frames to scroll from the bottom of the list to its top: a quick fling.
constexpr int frames_across = 240;

/// The results pop-up of a search for the most levels one can ask for, with names in two scripts.
class SearchResults {
public:
    SearchResults() {
        SaveDataManager::start_up();
        Text_Data::SET_UP_ALL_TEXT(1);
        RemoteVariables::set_default_values();
        fresh_pop_up_stack();
        std::vector<LevelRecord> found;
        for (int index = 0; index < results; ++index) {
            found.push_back(
                {.levelName = index % 2 == 0 ? fmt::format("Level {:07}", index) : "가나다라마바사아자차카타",
                 .creatorName = index % 3 == 0 ? "Abcdefghijkl" : "가나다라마바사아자차카타",
                 .uploadId = fmt::format("level-{}", index),
                 .ratings = index * 7 % 1500,
                 .upload_taps = 20,
                 .upload_time = 12,
                 .difficulty = static_cast<float>(index % 600),
                 .verified = index % 5 == 0 ? 1 : -1});
        }
        Explore_Manager::levels(Explore_Manager::LevelFamily::SEARCHED) = std::move(found);
        Explore_Manager::number_searched_levels = results;
        Explore_Manager::current_EXPLORE_search_type = 1;
        POP_UP_generic::create_SEARCH_popup("Level", false);
        test.frames(opening_frames);
        list = pop_up_canvas().get_below<ScrollView>();
    }
    ~SearchResults() { Explore_Manager::level_lists = {}; }

    /// One frame of scrolling: its logic, then the overlays batched as for a picture.
    void frame() {
        ++frame_;
        const int leg = frame_ % (2 * frames_across);
        const float position = static_cast<float>(leg < frames_across ? leg : 2 * frames_across - leg) / frames_across;
        if (list) {
            list->set_position(position);
        }
        test.frames();
        paint_overlays(painter, platform().screen_size());
    }

    /// The tiles near the list's window, which alone are drawn.
    int tiles_drawn() const {
        int drawn = 0;
        if (list && list->content()) {
            for (const Node* tile : list->content()->node().children()) {
                const Group* group = tile->get<Group>();
                drawn += group && group->shown ? 1 : 0;
            }
        }
        return drawn;
    }

    TestEngine test{{.screen_size = {1280, 720}}};
    Ref<ScrollView> list;
    Painter painter;
    int frame_ = 0;
};

void scroll_360_search_results(benchmark::State& state) {
    SearchResults screen;
    for ([[maybe_unused]] auto round : state) {
        screen.frame();
    }
    state.counters["draw_calls"] = screen.painter.draw_calls();
    state.counters["tiles_drawn"] = screen.tiles_drawn();
}
BENCHMARK(scroll_360_search_results)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zuv
