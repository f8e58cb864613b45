#include "engine/render/paint_world.h"
#include "engine/render/painter.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"
#include "support/test_engine.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace zuv {
namespace {

constexpr int columns = 40;
constexpr int rows = 25;

/// A thousand labels on an overlay canvas of the desktop edition, as a long list of pages would hold.
class ThousandTexts {
public:
    ThousandTexts() {
        Node& page = test.scene.add_child("Overlay");
        page.add<OverlayCanvas>(Vec2(640, 1136), 0.55F);
        for (int index = 0; index < columns * rows; ++index) {
            Text& text = add_text(page, fmt::format("Level {}", index), {.size = 14, .wrap = false});
            text.sized(48, 40).at(-980 + 50.0F * static_cast<float>(index % columns),
                                  -540 + 45.0F * static_cast<float>(index / columns));
            texts.emplace_back(text);
        }
        test.frames();
    }

    /// The frame's logic, then the overlays batched as for a picture.
    void frame() {
        test.frames();
        paint_overlays(painter, platform().screen_size());
    }

    TestEngine test{{.screen_size = {1280, 720}}};
    std::vector<Ref<Text>> texts;
    Painter painter;
};

void frame_of_1000_texts(benchmark::State& state) {
    ThousandTexts screen;
    for ([[maybe_unused]] auto round : state) {
        screen.frame();
    }
    state.counters["draw_calls"] = screen.painter.draw_calls();
}
BENCHMARK(frame_of_1000_texts)->Unit(benchmark::kMicrosecond);

/// Every text is new in every frame, so every one is shaped and laid out again: far more than any screen changes.
void frame_of_1000_changing_texts(benchmark::State& state) {
    ThousandTexts screen;
    int count = 0;
    for ([[maybe_unused]] auto round : state) {
        ++count;
        for (const Ref<Text>& text : screen.texts) {
            text->set_text(fmt::to_string(count++ % 100'000));
        }
        screen.frame();
    }
}
BENCHMARK(frame_of_1000_changing_texts)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zuv
