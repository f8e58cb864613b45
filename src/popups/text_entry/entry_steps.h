#pragma once

#include "engine/math/colour.h"
#include "engine/scene/object.h"
#include "popups/text_entry/text_entry.h"
#include "ui/popups/close_actions.h"

namespace zuv {
class Node;
class Scroll_pop_ups;
} // namespace zuv

/// What the text entry, its account entries and the display-name entry share: the open entry's fields and panel,
/// and its steps.
namespace zuv::POP_UP_generic::entry_steps {

inline Ref<TextField> first_field;
inline Ref<TextField> second_field;
/// The panel of the text entry.
inline Ref<Scroll_pop_ups> entry_panel;

bool is_account(TextEntry type);
bool has_user_name(TextEntry type);
/// A confirm acts only on a panel that is fully open and not yet closing, so that a second press or Enter after the
/// first acts on nothing.
bool accepts(const Ref<Scroll_pop_ups>& panel);
/// Leaves the entry's history entry and closes its panel with that action.
void leave_entry(CloseAction action);
TextField& add_field(Node& panel, float y, float height, Colour text_colour);
/// Takes the first field's text in, as typed or revealed.
void ValueChangeCheck_lv_name(TextEntry type);

/// Where the account entries stand and what colour they take; the desktop edition spreads them further apart.
struct AccountLayout {
    float panel_height;
    float panel_y;
    float title_y;
    float user_field_y;
    float password_field_y;
    float buttons_y;
    Colour accent;
    Colour field_text;
};

AccountLayout account_layout(TextEntry type);
/// The user name's field and the texts around the password, with its reveal button.
void add_account_fields(Node& panel, TextEntry type, const AccountLayout& layout);

// The account entries' confirm actions.
void new_credentials_confirm();
void log_in_confirm();
void old_password_confirm();
void new_password_confirm();

} // namespace zuv::POP_UP_generic::entry_steps
