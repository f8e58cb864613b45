#pragma once

#include <string_view>

namespace zuv {
class Node;
}

/// The one-text card that leads the player through a tutorial: stages 0 to 15 of the create tutorial and 20 to 23 of
/// the taps-solution tutorial. It stays outside the pop-up history, so other pop-ups come and go over it; the player
/// can dismiss it only by leaving the tutorial, through the question its close button asks (stages 0 to 14).
namespace zuv::POP_UP_generic {

/// The stage shown last.
inline int tutorial_type = 0;

/// Shows the card of stage `this_type`, in place of the one shown before. The title is not shown.
void tutorial_pop_up(std::string_view the_title, std::string_view details, int this_type);
/// Lets the card close with its animation.
void destroy_tutorial();
/// Removes the card at once, as leaving the tutorial does.
void remove_tutorial_card();
bool tutorial_card_shown();

/// The canvas that holds the cards: the tutorials' own in a level, else the pop-ups' canvas.
Node& tutorial_card_canvas();

} // namespace zuv::POP_UP_generic
