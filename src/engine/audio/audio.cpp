/*
 * Holds the pointer behind `audio()`: the constructor sets it, the destructor clears it, and the
 * asserts catch a second `Audio` or a call without one.
 */
#include "engine/audio/audio.h"

#include <cassert>

namespace zuv {
namespace {

Audio* current = nullptr;

} // namespace

Audio::Audio(std::filesystem::path sounds_folder) : clips(std::move(sounds_folder)) {
    assert(current == nullptr);
    current = this;
}

Audio::~Audio() {
    current = nullptr;
}

Audio& audio() {
    assert(current != nullptr);
    return *current;
}

} // namespace zuv
