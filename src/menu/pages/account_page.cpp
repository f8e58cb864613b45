/*
 * Builds the account page from top to bottom: name, username and password, then the buttons that
 * fit the account's state, then the cloud save line. The account state is brought up to date
 * first, since both the buttons and the cloud save line depend on it. The password's text carries
 * a `reveal_password` component, which the reveal button finds through the text's node; it shows
 * the password for a number of frames and then masks it again.
 */
#include "menu/pages/account_page.h"

#include "effects/colours/colours.h"
#include "engine/net/service_client.h"
#include "engine/text/icons.h"
#include "engine/widgets/image.h"
#include "menu/menu_drag.h"
#include "online/account/my_account.h"
#include "popups/messages/notifications.h"
#include "state/store/account.h"
#include "ui/buttons/buttons.h"
#include "ui/layout/ui_layout.h"
#include "ui/texts/text_data.h"

namespace zuv {
namespace {

using namespace BUTTONS;

constexpr std::string_view nothing_yet = "...";

/// A label over the value that it names.
struct Line {
    // Points at the label's text, while the value is owned, since it may be a placeholder or mask
    // made on the spot.
    const std::string* label;
    std::string value;
    float value_size;
    float y;
};

// Sizes above 20 are bold, so the labels at 20 stay regular and the values at 30 and 44 stand out.
// The box is 1.4 times the font size high, 42 for size 30.
Text& add_line_text(Node& page, std::string text, float size, Colour colour, float y) {
    return add_text(page, std::move(text),
                    {.size = size,
                     .colour = colour,
                     .weight = size > 20 ? Weight::bold : Weight::regular,
                     .character_spacing = UI_layout::main_font_kerning,
                     .wrap = false,
                     .shrink_to = 14})
        .sized(440, size * 1.4F)
        .at(0, y);
}

std::string or_nothing(const std::string& value) {
    return value.empty() ? std::string(nothing_yet) : value;
}

// The mask is eight stars whatever the password's length, so it does not give the length away.
std::string masked_password() {
    return SaveDataManager::MY_ACCOUNT_PASSWORD.empty() ? std::string(nothing_yet) : std::string("********");
}

// All three conditions must hold; the service client is asked last, and only when the first two
// do.
bool cloud_save_active() {
    return SaveDataManager::my_account_state == AccountState::has_password &&
           GameServiceManager::DeviceAuthenticatedToOnlineServices && service_client().reachable();
}

/// The account's one next step, by its state.
struct Step {
    // Several rows may share a state, and each of them gets its button, in table order.
    AccountState state;
    const char* name;
    Content content;
    Paint paint;
    Face face;
    void (*action)();
};

void log_in() {
    // A blocked login shows the message and returns before the login is opened.
    if (MY_ACCOUNT::login_blocked()) {
        POP_UP_generic::notifications("!", Text_Data::SETUP_too_many_incorrect_tries,
                                      POP_UP_generic::Message::login_failed, 1);
        return;
    }
    MY_ACCOUNT::LOGIN_EXISTING_ACCOUNT(1);
}

constexpr Step steps[] = {
    {AccountState::no_name, "create account", Content::create_new_account, Paint::delete_level, Face::filled,
     [] { MY_ACCOUNT::CREATE_NEW_ACCOUNT(1); }},
    {AccountState::no_name, "log in", Content::login_to_existing, Paint::delete_level, Face::filled, log_in},
    {AccountState::named, "choose login", Content::select_username_and_password_2, Paint::delete_level, Face::filled,
     [] { MY_ACCOUNT::SELECT_USERNAME_AND_PASSWORD(1); }},
    {AccountState::has_password, "change password", Content::change_password, Paint::settings, Face::wireframe,
     [] { MY_ACCOUNT::CHANGE_PASSWORD(1); }},
};

} // namespace

// Pressing again while the password shows restarts the full count.
void reveal_password::reveal() {
    if (field_) {
        field_->set_text(SaveDataManager::MY_ACCOUNT_PASSWORD);
    }
    frames_left_ = reveal_frames;
}

void reveal_password::on_frame() {
    // With 3 frames left, three calls count down and the fourth puts the mask back.
    if (frames_left_ > 0) {
        frames_left_ -= 1;
        return;
    }
    if (field_) {
        // Runs on every frame once the count is at 0, so the mask also turns to "..." if the
        // password becomes empty.
        field_->set_text(masked_password());
    }
}

void make_my_account_info(Node& page) {
    SaveDataManager::change_my_account_state();
    const std::string& name = GameServiceManager::playerName;
    const std::string& username = GameServiceManager::username_public;
    const Line lines[] = {
        {&Text_Data::SETUP_display_name, or_nothing(name), 44, 250},
        {&Text_Data::SETUP_username, username == name ? std::string(nothing_yet) : or_nothing(username), 30, 145},
        {&Text_Data::SETUP_password, masked_password(), 30, 40},
    };
    Ref<Text> password;
    for (const Line& line : lines) {
        add_line_text(page, *line.label, 20, Colours::UI_settings, line.y + 30);
        Text& value = add_line_text(page, line.value, line.value_size, Colours::white, line.y - 10);
        // Overwritten on each pass and so ends on the last line's value, which means the password
        // must stay last in `lines`.
        password = &value;
    }
    password->node().add<reveal_password>(*password);

    // Without a password there is nothing to reveal; the page is built again once one is chosen.
    if (!SaveDataManager::MY_ACCOUNT_PASSWORD.empty()) {
        Button& reveal = generic_button(170, 32, page);
        reveal.rect().set_size({60, 60});
        add_image(reveal.node(), icon("visibility"), Colours::white).decorative().sized(40, 40);
        // The lambda holds its own copy of the reference, as the local one is gone by the time of
        // a press. A press during a swipe is ignored.
        reveal.named("reveal password").does([field = password] {
            if (!Menu_drag_to_rotate::swiping && field) {
                field->node().get<reveal_password>()->reveal();
            }
        });
    }

    // Only matching steps use up a place: with no name yet, "create account" sits at -80 and "log
    // in" at -170.
    float y = -80;
    for (const Step& step : steps) {
        if (step.state != SaveDataManager::my_account_state) {
            continue;
        }
        Button& button = make_dynamic_button(page, Width::long_400, step.content, step.paint, Across::centre,
                                             Height::y_minus_40_c, step.face);
        button.node().set_position(0, y);
        button.named(step.name).does([action = step.action] {
            if (!Menu_drag_to_rotate::swiping) {
                action();
            }
        });
        y -= 90;
    }
    // Read once while the page is built, so the words and their colour agree but do not follow a
    // later change of connection.
    const bool active = cloud_save_active();
    add_line_text(page, active ? Text_Data::SETUP_cloud_save_active : Text_Data::SETUP_cloud_save_inactive, 30,
                  active ? Colours::menu_green : Colours::delete_level, -280);
}

} // namespace zuv
