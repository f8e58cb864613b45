#pragma once

#include "engine/widgets/text.h"

#include <string>

namespace zuv {
class Node;
}

/// How each message type decorates the shared panel: its size, pictures, amounts, buttons, extra texts, and the
/// colours and places of its two texts. One table holds the plain types; a few small functions add what the odd
/// ones show beyond it.
namespace zuv::POP_UP_generic {

/// The panel of a message and its two texts, as the type finds them.
struct MessageFrame {
    Node& panel;
    Text& title;
    Text& details;
    int type;
    int number;
};

/// Resizes or moves the panel, for the types that have their own.
void lay_out_panel(Node& panel, int type);
/// Adds the type's buttons, pictures and amounts, and then moves, recolours and fills its texts.
void decorate_message(const MessageFrame& frame);

/// Whether a tap beside the panel closes a message of this type.
bool closes_by_tap_beside(int type);

/// The bits that the first win of the level being played pays, by the way it is played and, for a community
/// level, by its difficulty.
int first_win_reward();

/// The tips (entries 0 to 3 of the rules' details) or the rules (entries 4 to 8), as a list of dashed paragraphs.
std::string tips_text();
std::string rules_text();

} // namespace zuv::POP_UP_generic
