/*
 * Opens the panel that asks for a display name and keeps a registration waiting until the name is
 * confirmed or the panel closes. Typing copies the text into both user_name and
 * LogInScreen::display_name. Confirm button and Enter share one action, which puts a non-blank
 * name to a question instead of registering at once. OnButtonClickedLoad_user then runs the log-in
 * step, marks the entry confirmed and closes the panel. If the panel closes in another way, a
 * component on it cancels the registration.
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
#include "popups/purchases/purchase_execution.h"
#include "popups/purchases/purchase_types.h"
#include "popups/questions/questions.h"
#include "popups/text_entry/entry_steps.h"
#include "popups/text_entry/text_entry.h"
#include "popups/text_entry/typed_texts.h"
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

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>

namespace zuv::POP_UP_generic {

using namespace entry_steps;

namespace {

using namespace BUTTONS;

/// The panel of the display-name entry.
Ref<Scroll_pop_ups> user_panel;
/// Counts the display-name entries opened, as `entries_opened` does the others.
int user_entries_opened = 0;

/// A display-name entry that closes without its name confirmed gives up the registration that opened it, which would
/// otherwise wait for its time-out, unless a newer entry asks for the name meanwhile. It watches for the close
/// itself, so that every way of closing counts, and the game's own ending does not.
class gives_up_unless_confirmed final : public Component {
public:
    // Takes the next number, so that this entry can later tell whether it is still the newest.
    explicit gives_up_unless_confirmed(Scroll_pop_ups& panel) : panel_(&panel), entry_(++user_entries_opened) {}
    void confirmed() { done_ = true; }
    void on_frame() override {
        if (!done_ && panel_ && panel_->closing()) {
            // Set before anything else, because closing lasts several frames and the cancellation
            // must go out once.
            done_ = true;
            // If entry 2 has opened while entry 1 is still closing, 1 no longer equals the
            // counter, so entry 1 stays silent and the registration goes on waiting for entry 2.
            if (entry_ == user_entries_opened) {
                NetworkPrompt::OnUserCancellRegistration();
            }
        }
    }

private:
    Ref<Scroll_pop_ups> panel_;
    int entry_;
    bool done_ = false;
};
} // namespace

void create_add_user_popup(bool error) {
    const float y = SaveDataManager::STEAM_VERSION ? 10.0F : 220.0F;
    const PopUp pop_up = open_panel(POPUP_TYPE::EDITOR_add_user_name, PanelTemplate::notification, {.y = y});
    spdlog::info("OPEN DISPLAY NAME POP");
    Node& panel = pop_up.panel;
    panel.get<Image>()->sized(540, 600);
    user_panel = &pop_up.animator;
    pop_up.panel.add<gives_up_unless_confirmed>(pop_up.animator);
    // These two are shared with the text entry, so its fields are let go here. This entry has one
    // field, so the second stays null and text_add_2() returns null.
    first_field = nullptr;
    second_field = nullptr;
    // A name typed at an earlier opening, a taken one above all, is not offered again unseen.
    user_name.clear();
    LogInScreen::display_name.clear();

    add_image(panel, icon("account_circle"), Colours::white).decorative().sized(200, 200).at(0, 170);
    add_text(panel, error ? Text_Data::EDITOR_add_different_user_name : Text_Data::EDITOR_add_user_name, styles::title)
        .sized(480, 60)
        .at(0, 30);
    if (!error) {
        add_text(panel, Text_Data::EDITOR_add_user_name_details, styles::details)
            .coloured(Colours::UI_explore)
            .sized(480, 50)
            .at(0, -20);
    }
    TextField& field = add_field(panel, -100, 70, Colours::white);
    field.named("display name");
    first_field = &field;
    field.changed.connect(field, [](const std::string& typed) {
        user_name = typed;
        LogInScreen::display_name = typed;
    });

    const Ref<Scroll_pop_ups> animator = &pop_up.animator;
    make_dynamic_button(panel, Width::half_label, Content::close, Paint::white, Across::left,
                        Height::under_small_footer)
        .does([animator] {
            if (accepts(animator)) {
                close_pop_up();
            }
        });
    // The field is held by Ref, since the action also serves Enter and may outlast the panel. A
    // field that has gone gives an empty name, which counts as blank.
    const auto confirm = [animator, typed = Ref<TextField>(&field)] {
        const std::string name = typed ? typed->text() : std::string();
        // An empty name is blank too, as all_of is true for no characters. A name such as " a "
        // passes and goes on with its spaces. The unsigned char matters because isspace is
        // undefined for negative values, which the bytes of accented letters can be.
        const bool blank = std::ranges::all_of(name, [](unsigned char c) { return std::isspace(c) != 0; });
        if (!accepts(animator) || current_popup != POPUP_TYPE::EDITOR_add_user_name || blank) {
            return;
        }
        questions(name, Text_Data::EDITOR_add_user_name_details, QuestionType::confirm_user_name);
    };
    make_dynamic_button(panel, Width::half_label, Content::confirm, Paint::explore, Across::right,
                        Height::under_small_footer)
        .does(confirm);
    set_enter_action(POPUP_TYPE::EDITOR_add_user_name, 0, confirm);
    field.focus();
}

void OnButtonClickedLoad_user() {
    LogInScreen::OnConfirmLoginPressed();
    if (user_panel) {
        // Must come before the close starts: otherwise the next on_frame finds the panel closing
        // with done_ still false and cancels the registration just confirmed.
        if (auto* watch = user_panel->node().get<gives_up_unless_confirmed>()) {
            watch->confirmed();
        }
        user_panel->start_close_transition(CloseAction::plain);
    }
}
} // namespace zuv::POP_UP_generic
