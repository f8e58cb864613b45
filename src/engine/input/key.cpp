/*
 * Looks keys up by their SDL names, and checks at compile time that some of the hand-written key
 * codes equal SDL's.
 */
#include "engine/input/key.h"

#include <SDL_keyboard.h>

namespace zuv {

static_assert(Key{SDLK_DELETE} == Key::forward_delete && Key{SDLK_HOME} == Key::home && Key{SDLK_END} == Key::end &&
              Key{SDLK_UP} == Key::up && Key{SDLK_KP_ENTER} == Key::keypad_enter && Key{SDLK_LALT} == Key::left_alt &&
              Key{SDLK_RALT} == Key::right_alt);

std::optional<Key> key_named(const std::string& name) {
    const SDL_Keycode code = SDL_GetKeyFromName(name.c_str());
    // SDL answers an unknown name with SDLK_UNKNOWN, which becomes an empty result.
    return code == SDLK_UNKNOWN ? std::nullopt : std::optional(Key{code});
}

} // namespace zuv
