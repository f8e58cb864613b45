/*
 * Reports what the game shows and plays. One command lists the current pop-up, the texts and the
 * controls as JSON, another writes the rendered picture as a PNG, and the third runs frames and
 * writes their sound as a WAV. Only the sound command advances the game, and a file that cannot be
 * written raises an error.
 */
#include "drive/output_commands.h"

#include "core/status/current_popup.h"
#include "engine/audio/wav_writer.h"
#include "engine/enum_name.h"
#include "engine/render/renderer.h"
#include "engine/storage/files.h"
#include "engine/widgets/inspection.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace zuv::drive {
namespace {

using Json = nlohmann::ordered_json;

/// [x, y, width, height] from the top left.
Json rect_of(const Box& box) {
    // Boxes measure y upwards from the bottom, so the top edge is the screen height less max.y: on
    // a screen 1080 high, a max.y of 1000 gives 80.
    const auto height = static_cast<float>(platform().screen_size().y);
    return {std::lround(box.min.x), std::lround(height - box.max.y), std::lround(box.size().x),
            std::lround(box.size().y)};
}

} // namespace

void look(Request& request) {
    request.end();
    const ScreenContents contents = inspect_screen();
    request.answer["popup"] = enum_name(POP_UP_generic::current_popup);
    request.answer["texts"] = Json::array();
    for (const auto& shown : contents.texts) {
        request.answer["texts"].push_back({{"text", shown.text}, {"rect", rect_of(shown.box)}});
    }
    request.answer["controls"] = Json::array();
    for (const auto& control : contents.controls) {
        Json entry = {{"name", control.name}, {"rect", rect_of(control.box)}};
        // The key is left out for a control that has no on state, so a missing key differs from
        // false.
        if (control.on) {
            entry["on"] = *control.on;
        }
        request.answer["controls"].push_back(std::move(entry));
    }
}

void save_picture(Request& request) {
    const std::string file = request.rest();
    if (const std::error_code error = replace_file(file, encode_png(renderer().capture()))) {
        throw std::runtime_error(fmt::format("cannot write '{}': {}", file, error.message()));
    }
}

void save_sound(Request& request) {
    const std::string file = request.word();
    const int frames = request.count();
    request.end();

    std::vector<float> sound;
    for (int frame = 0; frame < frames; ++frame) {
        request.player.frames();
        // Read after its frame has run and appended at once, so the file holds the frames in
        // order. Zero frames hand write_wav an empty list.
        const std::vector<float>& heard = request.player.machine().frame_sound();
        sound.insert(sound.end(), heard.begin(), heard.end());
    }
    if (!write_wav(file, sound)) {
        throw std::runtime_error(fmt::format("cannot write '{}'", file));
    }
}

} // namespace zuv::drive
