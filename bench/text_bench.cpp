#include "engine/text/font.h"
#include "engine/text/fonts.h"
#include "engine/text/text_layout.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace zuv {
namespace {

constexpr Box text_box{{0, 0}, {440, 100}};

/// The fonts keep their glyphs, so every round takes others and the rounds are few.
void make_60_chinese_glyphs(benchmark::State& state) {
    constexpr unsigned first_han_glyph = 10'000;
    constexpr unsigned stride = 37;
    Font& font = font_for(Typeface::east_asian);
    unsigned id = first_han_glyph;
    for ([[maybe_unused]] auto round : state) {
        for (int count = 0; count < 60; ++count) {
            font.glyph(id += stride);
        }
    }
}
BENCHMARK(make_60_chinese_glyphs)->Iterations(10)->Unit(benchmark::kMillisecond);

void lay_out_text(benchmark::State& state, const char* text) {
    for ([[maybe_unused]] auto round : state) {
        benchmark::DoNotOptimize(TextLayout(text, {.shrink_to = 10}, text_box));
    }
}
BENCHMARK_CAPTURE(lay_out_text, label, "Achievements")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(lay_out_text, shrunk_paragraph,
                  "Tap to jump, collect every coin on the disc and listen as the music grows with each one that you "
                  "take. The level is complete when none is left.")
    ->Unit(benchmark::kMicrosecond);

/// A text that is new in every frame has to be shaped as well.
void lay_out_counter(benchmark::State& state) {
    int count = 0;
    for ([[maybe_unused]] auto round : state) {
        benchmark::DoNotOptimize(TextLayout(fmt::to_string(++count), {}, text_box));
    }
}
BENCHMARK(lay_out_counter)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zuv
