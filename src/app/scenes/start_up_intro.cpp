/*
 * Keeps a request for the intro until a scene takes it up. Both start functions set the flag back
 * to false as they read it, so the first scene to ask plays the intro and later ones do nothing
 * until a new request. They differ in the callbacks that they give the sequence.
 */
#include "app/scenes/start_up_intro.h"

#include "menu/menu_scene.h"
#include "music/menu/menu_sounds.h"
#include "popups/privacy/privacy_acceptance.h"
#include "ui/widgets/intro.h"

#include <utility>

namespace zuv {
namespace {

bool intro_requested = false;

} // namespace

void request_start_up_intro() {
    intro_requested = true;
}

void start_requested_intro(Node& scene) {
    if (!std::exchange(intro_requested, false)) {
        return;
    }
    INTRO_SEQUENCE_CONTROLLER::START_INTRO_SEQUENCE(scene, {.ask_for_privacy = POP_UP_generic::privacy_acceptance,
                                                            .begin_start_sequence = swing_to_title_wheel,
                                                            .show_bits_counter = fade_in_bits_counter});
}

void start_requested_intro_on_start_screen(Node& scene) {
    if (!std::exchange(intro_requested, false)) {
        return;
    }
    const auto begin = [] {
        // Comes before the search for the sounds, so that the input is let go even where there is
        // no controller to play the jingle.
        INTRO_SEQUENCE_CONTROLLER::set_intro_sequence_inactive();
        if (auto* sounds = AUDIO_UI_play_controller::find()) {
            sounds->play_start_game_intro();
        }
    };
    // The start screen has no bits counter to show.
    INTRO_SEQUENCE_CONTROLLER::START_INTRO_SEQUENCE(scene, {.ask_for_privacy = POP_UP_generic::privacy_acceptance,
                                                            .begin_start_sequence = begin,
                                                            .show_bits_counter = [] {}});
}

} // namespace zuv
