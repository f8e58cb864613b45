// A level text as the game, the level tool and the service read it: a file, a download or an upload.

#include "core/level/level.h"
#include "core/rules/course.h"
#include "core/rules/playback.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<zuv::Level> level = zuv::Level::from_text(text);
    if (!level) {
        return 0;
    }
    // What a level writes, it reads back as itself; the service stores the written form.
    require(zuv::Level::from_text(level->text()) == level);
    require(zuv::Level::from_text(level->short_text()).has_value());

    for (int option = 0; option < zuv::daily_option_count; ++option) {
        (void)level->daily_option(option);
    }
    for (int effect = 0; effect < zuv::shape_effect_count; ++effect) {
        (void)level->shape_effect(effect);
    }
    (void)level->has_only_coins();

    // A stored solution is played back when a level is checked or its solution shown.
    const zuv::Course course(*level);
    constexpr int most_ticks = 3000;
    for (const zuv::SolutionKind kind : {zuv::SolutionKind::taps, zuv::SolutionKind::time}) {
        const zuv::TapList solution = level->solution(kind);
        (void)zuv::play_back(course, zuv::taps_of(solution), most_ticks);
    }
    return 0;
}
