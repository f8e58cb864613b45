#pragma once

namespace zuv {

class Node;

/// The intro plays over the first scene that the game opens, and leaving that scene leaves the intro too.
void request_start_up_intro();
/// Plays the intro in this scene if one was asked for, asking a first run for the privacy acceptance.
void start_requested_intro(Node& scene);
/// The same over the select screens' start screen, which has no camera to swing: the intro's end plays the start
/// jingle and gives the screens the presses.
void start_requested_intro_on_start_screen(Node& scene);

} // namespace zuv
