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
#include "online/account/my_account.h"
#include "online/dispatcher/network_prompt.h"
#include "online/files/level_name_check.h"
#include "online/wrapper/game_service.h"
#include "popups/messages/notifications.h"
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

#include <spdlog/spdlog.h>

#include <array>

namespace zuv::POP_UP_generic {

using namespace entry_steps;

namespace {

using namespace BUTTONS;

/// The create tutorial's step at which a level is first saved.
constexpr int tutorial_saving_step = 14;
/// Counts the entries opened, so that a closing one knows whether a newer one holds the prompt now.
int entries_opened = 0;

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

TextStyle field_style(Colour colour) {
    return {.size = static_cast<float>(UI_layout::fontsize_medium_large_canvas),
            .colour = colour,
            .weight = Weight::regular,
            .character_spacing = UI_layout::main_font_kerning,
            .shrink_to = static_cast<float>(UI_layout::fontsize_medium_canvas)};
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

namespace entry_steps {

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
} // namespace entry_steps

void create_add_lv_name_popup(int type, int index) {
    if (type < 0 || type >= static_cast<int>(kinds.size())) {
        spdlog::error("There is no text entry of type {}", type);
        return;
    }
    open_entry(static_cast<TextEntry>(type), index);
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

TextField* text_add_1() {
    return first_field.get();
}

TextField* text_add_2() {
    return second_field.get();
}

} // namespace zuv::POP_UP_generic
