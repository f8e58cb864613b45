/*
 * Holds the account side of the text entry pop-up: what its confirm steps do and the layout and
 * extra fields of its panel. The fields write what is typed into LevelNamePrompt, and the confirm
 * steps read the lengths and the name back from there instead of from the widgets. A step that
 * refuses leaves the entry open, while one that accepts closes it before handing over to
 * MY_ACCOUNT. The first_field and second_field references are shared with the rest of the entry
 * code and are tested before use.
 */
#include "community/follow/follow_pop_ups.h"
#include "community/lists/search_settings.h"
#include "editor/level_options.h"
#include "editor/name_prompt.h"
#include "effects/colours/colours.h"
#include "engine/scene/component.h"
#include "engine/text/icons.h"
#include "engine/widgets/text_field.h"
#include "menu/menu_drag.h"
#include "online/account/log_in_screen.h"
#include "online/account/my_account.h"
#include "online/dispatcher/network_prompt.h"
#include "online/wrapper/game_service.h"
#include "popups/messages/notifications.h"
#include "popups/network/network_refresh.h"
#include "popups/purchases/purchase_execution.h"
#include "popups/purchases/purchase_types.h"
#include "popups/text_entry/entry_steps.h"
#include "popups/upload/level_upload.h"
#include "state/store/account.h"
#include "state/store/currencies.h"
#include "state/store/current_online_level.h"
#include "state/store/editor_slots.h"
#include "state/store/settings.h"
#include "ui/buttons/buttons.h"
#include "ui/layout/styles.h"
#include "ui/popups/panel_animator.h"
#include "ui/popups/panels.h"
#include "ui/texts/text_data.h"
#include "ui/tutorials/tutorials.h"

namespace zuv::POP_UP_generic {

using namespace entry_steps;

namespace {

using namespace BUTTONS;

/// Message types of the account entries' refusals.
constexpr int too_short_message = 26;
constexpr int same_name_message = 35;

// Shows a refusal over the entry and does nothing else; stopping the step is left to the caller.
void refuse(const std::string& details) {
    notifications("!", details, too_short_message);
}

// The limit itself is enough: only a smaller count is refused.
bool long_enough(int characters) {
    return characters >= LevelNamePrompt::fewest_account_characters;
}

/// The account steps that need the service ask for a connection first; without one they offer to refresh it and
/// stop, and what was typed is forgotten with the entry.
bool check_the_connection() {
    if (GameServiceManager::CheckLocalConnection()) {
        return true;
    }
    create_network_refesh_popup();
    return false;
}

// For the entries with a user name and a password. The password steps with one field test the
// first count alone.
bool both_long_enough() {
    return long_enough(LevelNamePrompt::character_count_text_1()) &&
           long_enough(LevelNamePrompt::character_count_text_2());
}

TextStyle note_style(Colour colour) {
    return {.size = 20, .colour = colour, .character_spacing = UI_layout::main_font_kerning, .shrink_to = 14};
}

// Copies the user name into LevelNamePrompt, where the confirm steps look for it. Without this
// call a changed name would stay in the field and not be seen by them.
void ValueChangeCheck_username_name() {
    if (second_field) {
        LevelNamePrompt::OnTextEntryUpdated_username(second_field->text());
    }
}

// Adds the button that switches the first field between masked and plain text. A press during a
// swipe, or with no such field, does nothing.
void add_reveal_button(Node& panel, TextEntry type, float x, float y) {
    Button& reveal = generic_button(static_cast<int>(x), static_cast<int>(y), panel).named("reveal");
    reveal.node().set_scale(0.7F);
    add_image(reveal.node(), icon("visibility"), Colours::white).decorative().sized(56, 56);
    reveal.does([type] {
        if (Menu_drag_to_rotate::swiping || !first_field) {
            return;
        }
        first_field->masked(!first_field->is_masked());
        // What is stored is read again from the field, shown or masked.
        ValueChangeCheck_lv_name(type);
    });
}

/// An account step that goes to the service: texts too short are refused; otherwise the entry leaves, and `send`
/// runs once there is a connection.
void send_when_long_enough(bool texts_long_enough, void (*send)()) {
    // Tested before the entry is left, so that a text that is too short can still be corrected in
    // place.
    if (!texts_long_enough) {
        refuse(Text_Data::SETUP_username_or_password_need_at_least_6_characters);
        return;
    }
    // The entry closes before the connection is checked, so the offer to refresh the network does
    // not open over it.
    leave_entry(CloseAction::plain);
    if (!check_the_connection()) {
        return;
    }
    send();
}

} // namespace

namespace entry_steps {

// Checks the lengths first, then that the name differs from the present one, so only one refusal
// is shown at a time. Both refusals keep the entry open. It does not use send_when_long_enough, so
// no connection is asked for at this point.
void new_credentials_confirm() {
    if (!both_long_enough()) {
        refuse(Text_Data::SETUP_username_or_password_need_at_least_6_characters);
    } else if (LevelNamePrompt::username() == GameServiceManager::playerName) {
        notifications("!", Text_Data::SETUP_username_must_be_different, same_name_message);
    } else {
        leave_entry(CloseAction::plain);
        MY_ACCOUNT::SELECT_USERNAME_AND_PASSWORD(2);
    }
}

// `send` is a plain function pointer, so the lambda here and those of the password steps below
// cannot capture anything.
void log_in_confirm() {
    send_when_long_enough(both_long_enough(), [] { MY_ACCOUNT::LOGIN_EXISTING_ACCOUNT(2); });
}

// Only the first count matters, as this step asks for a password alone. It continues the password
// change at step 2, and the new password goes on at step 4.
void old_password_confirm() {
    send_when_long_enough(long_enough(LevelNamePrompt::character_count_text_1()),
                          [] { MY_ACCOUNT::CHANGE_PASSWORD(2); });
}

void new_password_confirm() {
    send_when_long_enough(long_enough(LevelNamePrompt::character_count_text_1()),
                          [] { MY_ACCOUNT::CHANGE_PASSWORD(4); });
}

// Chooses between three sets of numbers: the phone edition, the desktop's new credentials, and the
// other desktop entries. The first and last also depend on whether there are two fields. The
// values are given by position, so they must follow the order of AccountLayout's members.
AccountLayout account_layout(TextEntry type) {
    const bool desktop = SaveDataManager::STEAM_VERSION;
    const bool two_fields = has_user_name(type);
    if (!desktop) {
        return {two_fields ? 700.0F : 380.0F, 120,
                two_fields ? 270.0F : 120.0F, 150,
                two_fields ? -100.0F : 20.0F, two_fields ? -265.0F : -110.0F,
                Colours::UI_settings,         Colours::UI_settings};
    }
    // This entry has numbers of its own because add_account_fields also puts the present player
    // name at the top of its panel.
    if (type == TextEntry::new_credentials) {
        return {780, 30, 210, 70, -180, -300, Colours::UI_explore, Colours::white};
    }
    return {two_fields ? 700.0F : 380.0F, -10,
            two_fields ? 270.0F : 120.0F, 150,
            two_fields ? -100.0F : 20.0F, two_fields ? -265.0F : -110.0F,
            Colours::UI_explore,          two_fields ? Colours::white : Colours::UI_explore};
}

// Adds what belongs to entries with a user name: that field, its notes, the password's title and
// the reveal button. For other types it adds nothing. The password field itself is not made here.
void add_account_fields(Node& panel, TextEntry type, const AccountLayout& layout) {
    const bool desktop = SaveDataManager::STEAM_VERSION;
    if (has_user_name(type)) {
        if (desktop && type == TextEntry::new_credentials) {
            add_text(panel, GameServiceManager::playerName,
                     {.size = 100, .colour = Colours::UI_explore, .weight = Weight::bold, .shrink_to = 30})
                .sized(450, 80)
                .at(0, 290);
        }
        TextField& user = add_field(panel, layout.user_field_y, 80, layout.field_text);
        user.named("user name");
        // Has to be set for the listener below, which ignores the text it is given and reads the
        // field through this reference.
        second_field = &user;
        user.changed.connect(user, [](const std::string&) { ValueChangeCheck_username_name(); });
        const Colour note = desktop ? Colours::UI_explore : Colours::white;
        const std::string& below_title = type == TextEntry::new_credentials
                                             ? Text_Data::SETUP_min_6_characters
                                             : Text_Data::SETUP_username_is_not_display_name;
        add_text(panel, below_title, note_style(note)).sized(440, 30).at(0, layout.user_field_y + 82);
        // Placed from the password field's height: the title 120 above it and, for new
        // credentials, the note on length 85 above it, between the two.
        add_text(panel, Text_Data::SETUP_password, styles::title)
            .coloured(desktop ? Colours::UI_explore : Colours::white)
            .sized(440, 50)
            .at(0, layout.password_field_y + 120);
        // Only new credentials show the minimum length here; an existing password is just typed
        // in.
        if (type == TextEntry::new_credentials) {
            add_text(panel, Text_Data::SETUP_min_6_characters, note_style(note))
                .sized(440, 30)
                .at(0, layout.password_field_y + 85);
        }
        // Beside the password, clear of the buttons below it.
        add_reveal_button(panel, type, 175, layout.password_field_y - 80);
    }
}

} // namespace entry_steps
} // namespace zuv::POP_UP_generic
