#include "popups/text_entry/text_entry.h"

#include "community/follow/follow_pop_ups.h"
#include "community/lists/search_settings.h"
#include "editor/level_options.h"
#include "editor/name_prompt.h"
#include "editor/upload/upload_manager.h"
#include "effects/colours/colours.h"
#include "engine/scene/component.h"
#include "engine/text/icons.h"
#include "engine/widgets/text_field.h"
#include "menu/menu_drag.h"
#include "online/account/log_in_screen.h"
#include "online/account/my_account.h"
#include "online/dispatcher/network_prompt.h"
#include "online/files/level_name_check.h"
#include "online/wrapper/game_service.h"
#include "popups/messages/notifications.h"
#include "popups/network/network_refresh.h"
#include "popups/purchases/purchase_execution.h"
#include "popups/purchases/purchase_types.h"
#include "popups/questions/questions.h"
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
#include <array>
#include <cctype>

namespace zuv::POP_UP_generic {
namespace {

using namespace BUTTONS;

Ref<TextField> first_field;
Ref<TextField> second_field;
/// The panel of the text entry and of the display-name entry.
Ref<Scroll_pop_ups> entry_panel;
Ref<Scroll_pop_ups> user_panel;

/// The create tutorial's step at which a level is first saved.
constexpr int tutorial_saving_step = 14;
/// Counts the entries opened, so that a closing one knows whether a newer one holds the prompt now.
int entries_opened = 0;
/// Message types of the account entries' refusals.
constexpr int too_short_message = 26;
constexpr int same_name_message = 35;

bool is_account(TextEntry type) {
    return type >= TextEntry::new_credentials;
}

bool has_user_name(TextEntry type) {
    return type == TextEntry::new_credentials || type == TextEntry::log_in;
}

/// A confirm acts only on a panel that is fully open and not yet closing, so that a second press or Enter after the
/// first acts on nothing.
bool accepts(const Ref<Scroll_pop_ups>& panel) {
    return panel && panel->fully_open() && !panel->closing();
}

/// Leaves the entry's history entry and closes its panel with that action.
void leave_entry(CloseAction action) {
    close_select_current();
    if (entry_panel) {
        entry_panel->start_close_transition(action);
    }
}

void refuse(const std::string& details) {
    notifications("!", details, too_short_message);
}

bool long_enough(int characters) {
    return characters >= LevelNamePrompt::fewest_account_characters;
}

/// An entry that leaves without sending its texts forgets them as it goes, unless a newer entry has taken the prompt
/// over meanwhile. A confirm has already sent and forgotten them.
class forgets_unsent_texts final : public Component {
public:
    explicit forgets_unsent_texts(int entry) : entry_(entry) {}
    void on_destroy() override {
        if (entry_ == entries_opened) {
            LevelNamePrompt::OnCancelPressed();
        }
    }

private:
    int entry_;
};

/// Counts the display-name entries opened, as `entries_opened` does the others.
int user_entries_opened = 0;

/// A display-name entry that closes without its name confirmed gives up the registration that opened it, which would
/// otherwise wait for its time-out, unless a newer entry asks for the name meanwhile. It watches for the close
/// itself, so that every way of closing counts, and the game's own ending does not.
class gives_up_unless_confirmed final : public Component {
public:
    explicit gives_up_unless_confirmed(Scroll_pop_ups& panel) : panel_(&panel), entry_(++user_entries_opened) {}
    void confirmed() { done_ = true; }
    void on_frame() override {
        if (!done_ && panel_ && panel_->closing()) {
            done_ = true;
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

/// The account steps that need the service ask for a connection first; without one they offer to refresh it and
/// stop, and what was typed is forgotten with the entry.
bool check_the_connection() {
    if (GameServiceManager::CheckLocalConnection()) {
        return true;
    }
    create_network_refesh_popup();
    return false;
}

// The confirm actions, by type.

void OnButtonConfirm_change_name_temp() {
    LevelNamePrompt::OnConfirmPressed(true);
    leave_entry(CloseAction::plain);
}

void OnButtonConfirm_save_to_device() {
    if (TUTORIALS::tutorial_create_index == tutorial_saving_step) {
        TUTORIALS::TUTORIAL_CREATE(tutorial_saving_step);
    }
    LevelNamePrompt::OnConfirmPressed(true);
    LevelEditorLevelGenerator::SaveLevelPlayer(selectedIndex);
    // A purchase that costs nothing: it closes the entry and builds the save list again.
    confirm_purchase(static_cast<int>(PurchaseType::level_saved), 0, 0, static_cast<int>(Currency::bits));
}

void OnButtonConfirm_go_to_upload_confirm() {
    LevelNamePrompt::OnConfirmPressed(true);
    leave_entry(CloseAction::plain);
    UploadManager::check_if_level_name_added();
}

void OnButtonConfirm_check_if_name_already_used() {
    LevelNamePrompt::OnConfirmPressed(true);
    leave_entry(CloseAction::plain);
    GameServiceManager::check_if_level_name_exists(LevelEditorLevelGenerator::currentLevelName);
}

void follow_confirm() {
    const std::string raw = first_field ? first_field->text() : std::string{};
    if (raw.empty()) {
        return;
    }
    if (!accepts(entry_panel)) {
        return;
    }
    SaveDataManager::CURRENT_ONLINE_LEVEL_PLAYER_NAME = raw;
    Explore_Manager::following_save_creator_index = follow_button_index;
    // It closes the entry itself, as the pop-up on top.
    follow_this_creator();
}

bool both_long_enough() {
    return long_enough(LevelNamePrompt::character_count_text_1()) &&
           long_enough(LevelNamePrompt::character_count_text_2());
}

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

void log_in_confirm() {
    if (!both_long_enough()) {
        refuse(Text_Data::SETUP_username_or_password_need_at_least_6_characters);
        return;
    }
    leave_entry(CloseAction::plain);
    if (!check_the_connection()) {
        return;
    }
    MY_ACCOUNT::LOGIN_EXISTING_ACCOUNT(2);
}

void old_password_confirm() {
    if (!long_enough(LevelNamePrompt::character_count_text_1())) {
        refuse(Text_Data::SETUP_username_or_password_need_at_least_6_characters);
        return;
    }
    leave_entry(CloseAction::plain);
    if (!check_the_connection()) {
        return;
    }
    MY_ACCOUNT::CHANGE_PASSWORD(2);
}

void new_password_confirm() {
    if (!long_enough(LevelNamePrompt::character_count_text_1())) {
        refuse(Text_Data::SETUP_username_or_password_need_at_least_6_characters);
        return;
    }
    leave_entry(CloseAction::plain);
    if (!check_the_connection()) {
        return;
    }
    MY_ACCOUNT::CHANGE_PASSWORD(4);
}

struct EntryKind {
    const std::string* title;
    void (*confirm)();
};

const std::array<EntryKind, 10> kinds{{
    {&Text_Data::EDITOR_add_level_name, OnButtonConfirm_change_name_temp},
    {&Text_Data::EDITOR_add_level_name, OnButtonConfirm_save_to_device},
    {&Text_Data::EDITOR_add_level_name, OnButtonConfirm_go_to_upload_confirm},
    {&Text_Data::EDITOR_add_different_level_name, OnButtonConfirm_check_if_name_already_used},
    {&Text_Data::FRIENDS_add_friend_name, follow_confirm},
    {&Text_Data::FRIENDS_add_diff_friend_name, follow_confirm},
    {&Text_Data::SETUP_username, new_credentials_confirm},
    {&Text_Data::SETUP_username, log_in_confirm},
    {&Text_Data::SETUP_old_password, old_password_confirm},
    {&Text_Data::SETUP_new_password, new_password_confirm},
}};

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

AccountLayout account_layout(TextEntry type) {
    const bool desktop = SaveDataManager::STEAM_VERSION;
    const bool two_fields = has_user_name(type);
    if (!desktop) {
        return {two_fields ? 700.0F : 380.0F, 120,
                two_fields ? 270.0F : 120.0F, 150,
                two_fields ? -100.0F : 20.0F, two_fields ? -265.0F : -110.0F,
                Colours::UI_settings,         Colours::UI_settings};
    }
    if (type == TextEntry::new_credentials) {
        return {780, 30, 210, 70, -180, -300, Colours::UI_explore, Colours::white};
    }
    return {two_fields ? 700.0F : 380.0F, -10,
            two_fields ? 270.0F : 120.0F, 150,
            two_fields ? -100.0F : 20.0F, two_fields ? -265.0F : -110.0F,
            Colours::UI_explore,          two_fields ? Colours::white : Colours::UI_explore};
}

TextStyle field_style(Colour colour) {
    return {.size = static_cast<float>(UI_layout::fontsize_medium_large_canvas),
            .colour = colour,
            .weight = Weight::regular,
            .character_spacing = UI_layout::main_font_kerning,
            .shrink_to = static_cast<float>(UI_layout::fontsize_medium_canvas)};
}

TextStyle note_style(Colour colour) {
    return {.size = 20, .colour = colour, .character_spacing = UI_layout::main_font_kerning, .shrink_to = 14};
}

TextField& add_field(Node& panel, float y, float height, Colour text_colour) {
    Image& box = add_image(panel, shapes::rounded_box(16), Colours::background_darker).sized(440, height).at(0, y);
    return box.node().add<TextField>(field_style(text_colour)).limited(LevelNamePrompt::most_characters);
}

void ValueChangeCheck_lv_name(TextEntry type) {
    if (!first_field) {
        return;
    }
    LevelNamePrompt::OnTextEntryUpdated(first_field->text());
    // A password never becomes a level's name or the share card's.
    if (!is_account(type)) {
        currentName = LevelNamePrompt::current_text;
    }
}

void ValueChangeCheck_username_name() {
    if (second_field) {
        LevelNamePrompt::OnTextEntryUpdated_username(second_field->text());
    }
}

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
        second_field = &user;
        user.changed.connect(user, [](const std::string&) { ValueChangeCheck_username_name(); });
        const Colour note = desktop ? Colours::UI_explore : Colours::white;
        const std::string& below_title = type == TextEntry::new_credentials
                                             ? Text_Data::SETUP_min_6_characters
                                             : Text_Data::SETUP_username_is_not_display_name;
        add_text(panel, below_title, note_style(note)).sized(440, 30).at(0, layout.user_field_y + 82);
        add_text(panel, Text_Data::SETUP_password, styles::title)
            .coloured(desktop ? Colours::UI_explore : Colours::white)
            .sized(440, 50)
            .at(0, layout.password_field_y + 120);
        if (type == TextEntry::new_credentials) {
            add_text(panel, Text_Data::SETUP_min_6_characters, note_style(note))
                .sized(440, 30)
                .at(0, layout.password_field_y + 85);
        }
        // Beside the password, clear of the buttons below it.
        add_reveal_button(panel, type, 175, layout.password_field_y - 80);
    }
}

void open_entry(TextEntry type, int index) {
    const bool account = is_account(type);
    const AccountLayout layout = account_layout(type);
    const PopUp pop_up = open_panel(POPUP_TYPE::EDITOR_add_level_name, PanelTemplate::notification,
                                    {.y = account ? layout.panel_y : 120.0F});
    spdlog::info("ADD LEVEL NAME type = {}", static_cast<int>(type));
    add_level_name_type = static_cast<int>(type);
    currentName.clear();
    follow_button_index = index;
    // Nothing typed into an earlier entry, a password above all, carries over into this one.
    LevelNamePrompt::Show();
    pop_up.panel.add<forgets_unsent_texts>(++entries_opened);
    first_field = nullptr;
    second_field = nullptr;
    entry_panel = &pop_up.animator;
    Node& panel = pop_up.panel;
    if (account) {
        panel.get<Image>()->sized(540, layout.panel_height);
    }

    const EntryKind& kind = kinds.at(static_cast<std::size_t>(type));
    add_text(panel, *kind.title, styles::title)
        .coloured(SaveDataManager::STEAM_VERSION && has_user_name(type) ? Colours::UI_explore : Colours::white)
        .sized(480, 60)
        .at(0, account ? layout.title_y : 120.0F);

    const Colour text_colour = account ? layout.field_text : Colours::menu_green;
    TextField& field = add_field(panel, account ? layout.password_field_y : 20.0F, 80, text_colour);
    field.named(account ? "password" : "name");
    first_field = &field;
    if (account) {
        field.masked();
    }
    field.changed.connect(field, [type](const std::string&) { ValueChangeCheck_lv_name(type); });
    add_account_fields(panel, type, layout);

    // The buttons stand on the panel's footer, moved down with a taller panel.
    Rect& footer = add_rect(panel).stretched();
    footer.set_anchored_position({0, (account ? layout.buttons_y : -110.0F) + 110});
    const Ref<Scroll_pop_ups> animator = &pop_up.animator;
    const auto confirm = [animator, type] {
        if (accepts(animator) && current_popup == POPUP_TYPE::EDITOR_add_level_name &&
            add_level_name_type == static_cast<int>(type)) {
            kinds.at(static_cast<std::size_t>(type)).confirm();
        }
    };
    const bool alone = type == TextEntry::new_credentials;
    if (!alone) {
        make_dynamic_button(footer.node(), Width::half_label, Content::close, Paint::white, Across::left,
                            Height::small_footer)
            .does([animator] {
                if (accepts(animator)) {
                    close_pop_up();
                }
            });
    }
    Button& confirm_button = make_dynamic_button(footer.node(), Width::half_label, Content::confirm, Paint::green,
                                                 alone ? Across::centre : Across::right, Height::small_footer);
    if (type == TextEntry::save_level) {
        if (Text* label = confirm_button.node().get_below<Text>()) {
            label->set_text(Text_Data::EDITOR_save);
        }
    }
    if (account) {
        confirm_button.node().get<Image>()->coloured(layout.accent);
    }
    confirm_button.does(confirm);
    set_enter_action(POPUP_TYPE::EDITOR_add_level_name, static_cast<int>(type), confirm);

    // Saving over a slot starts from the name of the level it holds; setting the text strips it as typing would.
    if (type == TextEntry::save_level) {
        if (const auto held = SaveDataManager::LoadUserLevelFromSlot(selectedIndex)) {
            field.set_text(held->levelName);
        }
    }
    // The keyboard goes to the top field: the user name where there is one.
    (second_field ? *second_field : field).focus();
}

} // namespace

void create_add_lv_name_popup(int type, int index) {
    if (type < 0 || type >= static_cast<int>(kinds.size())) {
        spdlog::error("There is no text entry of type {}", type);
        return;
    }
    open_entry(static_cast<TextEntry>(type), index);
}

void create_add_user_popup(bool error) {
    const float y = SaveDataManager::STEAM_VERSION ? 10.0F : 220.0F;
    const PopUp pop_up = open_panel(POPUP_TYPE::EDITOR_add_user_name, PanelTemplate::notification, {.y = y});
    spdlog::info("OPEN DISPLAY NAME POP");
    Node& panel = pop_up.panel;
    panel.get<Image>()->sized(540, 600);
    user_panel = &pop_up.animator;
    pop_up.panel.add<gives_up_unless_confirmed>(pop_up.animator);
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
    const auto confirm = [animator, typed = Ref<TextField>(&field)] {
        const std::string name = typed ? typed->text() : std::string();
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

void search_for_a_different_friend() {
    // The slot that the follow was for: a follow into the first free slot asks again for the first free slot.
    create_add_lv_name_popup(static_cast<int>(TextEntry::follow_other_creator),
                             Explore_Manager::following_save_creator_index);
}

void close_saved_level_entry() {
    if (entry_panel) {
        entry_panel->start_close_transition(CloseAction::rebuild_saves);
    }
}

void OnButtonClickedLoad_user() {
    LogInScreen::OnConfirmLoginPressed();
    if (user_panel) {
        if (auto* watch = user_panel->node().get<gives_up_unless_confirmed>()) {
            watch->confirmed();
        }
        user_panel->start_close_transition(CloseAction::plain);
    }
}

TextField* text_add_1() {
    return first_field.get();
}

TextField* text_add_2() {
    return second_field.get();
}

} // namespace zuv::POP_UP_generic
