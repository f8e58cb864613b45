/*
 * Reads WAV files through SDL into shared clips and keeps them in a map by name, so that asking
 * again costs only a lookup. A clip lives as long as the map or a player holds it.
 */
#include "engine/audio/clip.h"

#include <SDL_audio.h>
#include <SDL_error.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <system_error>

namespace zuv {
namespace {

AudioClip read_clip(const std::filesystem::path& file) {
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (SDL_LoadWAV(file.c_str(), &format, &bytes, &size) == nullptr) {
        spdlog::error("Cannot read the sound {}: {}", file.string(), SDL_GetError());
        return nullptr;
    }
    // Frees SDL's buffer on each return below; the samples have been copied into the clip by then.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, SDL_FreeWAV);
    if (format.freq != sample_rate || format.format != AUDIO_S16SYS || format.channels > stereo) {
        spdlog::error("The sound {} is not 16-bit mono or stereo at {} Hz", file.string(), sample_rate);
        return nullptr;
    }
    const auto* first = reinterpret_cast<const std::int16_t*>(bytes);
    // SDL counts in bytes: 9600 bytes are 4800 samples, in stereo 2400 per channel or 50 ms.
    return std::make_shared<const Clip>(Clip{format.channels, {first, first + size / sizeof(std::int16_t)}});
}

} // namespace

AudioClip ClipLibrary::load(const std::string& name) {
    const auto [entry, is_new] = clips_.try_emplace(name);
    // A failed read leaves its empty entry behind, so the error is logged once and not at each
    // call.
    if (is_new) {
        entry->second = read_clip(folder_ / (name + ".wav"));
    }
    return entry->second;
}

void ClipLibrary::forget_unused(const std::string& folder, const std::string& kept) {
    std::erase_if(clips_, [&](const auto& entry) {
        const auto& [name, clip] = entry;
        // The map itself is one holder. An entry whose read failed counts 0, so it goes too and
        // the file is tried again.
        return name.starts_with(folder) && !name.starts_with(kept) && clip.use_count() <= 1;
    });
}

std::vector<std::string> ClipLibrary::names_in(const std::string& folder) const {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty list and no exception.
    for (const auto& file : std::filesystem::directory_iterator(folder_ / folder, error)) {
        if (file.path().extension() == ".wav") {
            names.push_back((std::filesystem::path(folder) / file.path().stem()).generic_string());
        }
    }
    std::ranges::sort(names);
    return names;
}

} // namespace zuv
