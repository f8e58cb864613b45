/*
 * Builds the settings pop-up in one of three contents, chosen by number: video columns, key tables
 * or the language list. The headings come from one table filtered by content, and the rest is laid
 * out on a content node as large as the panel. Video and language describe their options as Choice
 * records, which add_column turns into a group of toggles that apply their value when switched on;
 * the key tables are plain text. The options page gets in through the open_settings_details hook,
 * which fill_settings_details has to set first.
 */
#include "popups/settings/settings_details.h"

#include "effects/colours/colours.h"
#include "engine/platform/platform.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "menu/main_menu.h"
#include "screens/cursor/mouse_cursor_controller.h"
#include "state/store/settings.h"
#include "ui/buttons/buttons.h"
#include "ui/buttons/scrolling_canvas.h"
#include "ui/layout/ui_layout.h"
#include "ui/popups/panels.h"
#include "ui/popups/purchase_door.h"
#include "ui/popups/stack.h"
#include "ui/texts/text_data.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>

namespace zuv::POP_UP_generic {
namespace {

using namespace Text_Data;
using namespace BUTTONS;

/// A column holds no more toggles, and a table no more rows.
constexpr int most_in_a_column = 15;

// The factors offered for anti-aliasing, in the order of the column; 0 stands for off.
constexpr int antialising_multiplier[] = {0, 2, 4, 8};

TextStyle heading_style(int size) {
    return {.size = static_cast<float>(size),
            .colour = Colours::white,
            .weight = Weight::bold,
            .character_spacing = UI_layout::main_font_kerning,
            .shrink_to = 20};
}

/// One toggle of a column: its caption, whether it shows the value in force, and what choosing it applies.
struct Choice {
    // Names the toggle's node and is not shown to the player.
    std::string name;
    std::string caption;
    // Read once while the column is built, to decide which toggle starts switched on.
    bool current;
    // Runs each time the toggle turns on, not when it turns off.
    std::function<void()> apply;
};

/// A column of toggles, of which exactly one is on. Only the toggle that turns on applies its value: the one that
/// the group turns off meanwhile changes nothing but its colours. Building the column applies nothing.
void add_column(Node& content, std::vector<Choice> choices, float x, float top, float step, float scale) {
    // Each call makes its own group, so a choice in one column leaves the toggles of the others
    // alone.
    auto& group = content.add_child("group").add<ToggleGroup>();
    // Choices after the fifteenth are left out without a message.
    const int count = std::min(static_cast<int>(choices.size()), most_in_a_column);
    for (int i = 0; i < count; ++i) {
        Choice& choice = choices[static_cast<std::size_t>(i)];
        Toggle& toggle = make_dynamic_button_toggle(content, 1, 1, 1, 0, Face::wireframe).named(choice.name);
        Node& node = toggle.node();
        // The first toggle stands at `top` and the others go down from it: with a top of 340 and a
        // step of 55, the third one (i = 2) stands at 230.
        node.set_position(x, top - step * static_cast<float>(i));
        node.set_scale(scale);
        node.get<Image>()->coloured(Colours::UI_settings);
        // The face fills in while the toggle is on.
        Node& fill = add_image(node, shapes::rounded_box(38), Colours::UI_settings).decorative().stretched().node();
        // Puts the fill beneath the caption. It also moves the caption from child 0 to child 1,
        // which is where the next line looks for it, so these two steps must keep their order.
        fill.set_sibling_index(0);
        Ref<Text> label = node.child(1)->get<Text>();
        label->set_text(choice.caption);
        label->font_size(static_cast<float>(UI_layout::fontsize_medium_canvas));
        // The caption takes the background colour while the toggle is on, because the fill behind
        // it then has the settings colour and would hide a caption of the same colour.
        const auto recolour = [label](bool on) {
            if (label) {
                label->coloured(on ? Colours::background : Colours::UI_settings);
            }
        };
        toggle.marked_by(fill);
        toggle.within(group);
        // The starting state is set before the handler is connected, so that opening the pop-up
        // does not apply the value again. For the same reason the caption has to be coloured by
        // hand just below.
        if (choice.current) {
            toggle.set_on(true);
        }
        recolour(choice.current);
        // `apply` is moved out of the choice, which the column owns and does not read again after
        // this. The handler also hears when the group turns this toggle off, and then only the
        // caption's colour changes.
        toggle.changed.connect(toggle, [recolour, apply = std::move(choice.apply)](bool on) {
            if (on) {
                apply();
            }
            recolour(on);
        });
    }
}

// Changes the size but keeps the window mode, which is read from the saved setting at the moment
// of the choice. The mouse cursor's tier follows the new height and has to be updated along with
// it.
void apply_resolution(IVec2 size) {
    const bool full_screen = SaveDataManager::get_saved_int("video_fullscreen") == 1;
    platform().set_resolution(size, full_screen);
    mouse_cursor_controller::Instance()->set_screen_tier(static_cast<float>(size.y));
    spdlog::info("resolution = {} x {}, full screen {}", size.x, size.y, full_screen);
}

// Lays out four groups in three columns, at x -420, 0 and 420. The state each one shows comes from
// where that value lives: the platform, the renderer or the saved settings.
void video_columns(Node& content) {
    std::vector<Choice> resolutions;
    const IVec2 now = platform().screen_size();
    for (const IVec2 size : SaveDataManager::SCREEN_RES) {
        // The size is captured by value, since the handler runs long after the loop variable has
        // gone.
        resolutions.push_back({fmt::format("resolution {} x {}", size.x, size.y),
                               fmt::format("{} x {}", size.x, size.y), size == now,
                               [size] { apply_resolution(size); }});
    }
    add_column(content, std::move(resolutions), -420, 340, 55, 0.65F);

    std::vector<Choice> anti_aliasing;
    for (const int factor : antialising_multiplier) {
        // The caption for off is a translated text, but the node's name uses the fixed word, so
        // that it stays the same in each language. A factor of 4 gives the caption "x 4" and the
        // name "anti-aliasing x 4".
        const std::string caption = factor == 0 ? SETUP_off : fmt::format("x {}", factor);
        anti_aliasing.push_back({"anti-aliasing " + (factor == 0 ? std::string("off") : caption), caption,
                                 renderer().anti_aliasing() == factor,
                                 [factor] { SaveDataManager::set_anti_aliasing(factor); }});
    }
    add_column(content, std::move(anti_aliasing), 0, 340, 55, 0.65F);

    // Turned into the 0 or 1 that set_v_sync takes, so that the tests below use the same numbers
    // as the actions.
    const int sync = platform().vertical_sync() ? 1 : 0;
    add_column(content,
               {{"vertical sync off", SETUP_off, sync == 0, [] { SaveDataManager::set_v_sync(0); }},
                {"vertical sync on", SETUP_on, sync == 1, [] { SaveDataManager::set_v_sync(1); }}},
               420, 340, 55, 0.65F);

    // Shares the right-hand column with vertical sync, whose two toggles stand at 340 and 285.
    // This group starts at 0, which leaves room for its own heading at 100.
    const int full_screen = SaveDataManager::get_saved_int("video_fullscreen");
    add_column(content,
               {{"window", SETUP_video_windowed, full_screen == 0, [] { SaveDataManager::set_fullscreen(0); }},
                {"full screen", SETUP_video_fullscreen, full_screen == 1, [] { SaveDataManager::set_fullscreen(1); }}},
               420, 0, 55, 0.65F);
}

/// A row of the key table: what is done, and by which keys.
struct KeyRow {
    // A reference, so it must name a string that outlives the table's building, as the texts of
    // Text_Data do. The keys are held by value because many of them are joined on the spot.
    const std::string& action;
    std::string keys;
};

// Writes each row as two texts, the action aligned left and its keys aligned right. Like a column
// of toggles, a table stops after fifteen rows.
void key_table(Node& content, const std::vector<KeyRow>& rows, float x, float top) {
    const float size = static_cast<float>(UI_layout::fontsize_medium_canvas - 4);
    const TextStyle action_style{.size = size,
                                 .colour = Colours::white,
                                 .align = Align::left,
                                 .character_spacing = UI_layout::main_font_kerning,
                                 .shrink_to = 14};
    // Copied from the action's style, so that both texts of a row keep the same size and spacing;
    // only colour and alignment differ.
    TextStyle keys_style = action_style;
    keys_style.colour = Colours::UI_settings;
    keys_style.align = Align::right;
    keys_style.vertical_align = VerticalAlign::top;
    const int count = std::min(static_cast<int>(rows.size()), most_in_a_column);
    for (int i = 0; i < count; ++i) {
        // Rows are 80 apart, which leaves room for keys on two lines: from a top of 300, the sixth
        // row stands at -100.
        const float y = top - 80 * static_cast<float>(i);
        const KeyRow& row = rows[static_cast<std::size_t>(i)];
        add_text(content, row.action, action_style).sized(520, 40).at(x, y);
        // The keys stand at the right, from the row's line down, so that two lines of them stay in the row.
        add_text(content, row.keys, keys_style).sized(300, 70).at(x + 110, y - 14);
    }
}

void control_tables(Node& content) {
    // Used by both resume and next level. The line break makes the keys take two lines within
    // their row.
    const std::string space_or_control = SETUP_controls_space + " \n/ " + SETUP_controls_control;
    // Jump has three keys: the two on the keyboard share the second line, so that the row keeps its size.
    key_table(content,
              {{SETUP_controls_jump,
                SETUP_controls_left_mouse + " \n/ " + SETUP_controls_space + " / " + SETUP_controls_control},
               {SETUP_controls_restart, "R"},
               {SETUP_controls_pause, "Esc"},
               {SETUP_controls_resume, space_or_control},
               {SETUP_controls_next_level, space_or_control}},
              -320, 300);
    // The editor's keys, beside the game's table and starting at the same height.
    key_table(content,
              {{SETUP_controls_draw, SETUP_controls_left_mouse},
               {SETUP_controls_erase, SETUP_controls_right_mouse_button},
               {SETUP_controls_pan, SETUP_controls_middle_mouse_button + " \n/ " + SETUP_controls_space + " + " +
                                        SETUP_controls_left_mouse},
               {SETUP_controls_zoom, SETUP_controls_mouse_wheel + " \n/ T / Y"},
               {SETUP_controls_select_block, "1 - 0"},
               {SETUP_controls_undo, "Z"}},
              320, 300);
    // The menu's only row stands under the game's table, whose fifth and last row is at -20; the
    // menu heading comes between them at -200.
    key_table(content, {{SETUP_controls_navigate, SETUP_controls_arrows}}, -320, -300);
}

// Lists the languages as one column. Choosing one also rewrites the heading given here, which the
// caller must have made before.
void language_column(Node& content, Text& heading) {
    std::vector<Choice> languages;
    // The handlers hold this reference and test it, since they run later, on a press.
    Ref<Text> title = &heading;
    for (std::size_t i = 0; i < LANGUAGES.size(); ++i) {
        // UPDATE_LANGUAGE counts from 1 and the tables from 0, so the entry at index 0 is language
        // 1.
        const int language_number = static_cast<int>(i) + 1;
        // LANGUAGES and LANGUAGES_ENUMS are read with the same index, so an entry added to one
        // needs its partner at the same place in the other.
        languages.push_back(
            {LANGUAGES[i], LANGUAGES[i], LANGUAGES_ENUMS[i] == CURRENT_LANGUAGE, [title, language_number] {
                 UPDATE_LANGUAGE(language_number);
                 // The heading speaks the new language at once, and so does the options page under the pop-up, built
                 // again; the other toggles' captions are each in their own language anyway.
                 if (title) {
                     title->set_text(SETUP_language);
                 }
                 // The page is refreshed only if a main menu is found; otherwise the new language
                 // is still set and only the heading changes here.
                 if (auto* menu = Main_menu::find()) {
                     menu->refresh_this_paddle(0, false);
                 }
             }});
    }
    add_column(content, std::move(languages), 0, 300, 75, 0.75F);
}

struct Heading {
    SettingsDetails type;
    // Refers to the text instead of copying it, so a pop-up opened after a change of language
    // shows the new wording although the table is built only once.
    const std::string& text;
    Vec2 at;
    int size;
};

// Rows are picked by content type, not by position. The language content must keep its row,
// because its column is handed that heading.
const Heading headings[] = {
    {SettingsDetails::video, SETUP_video_res, {-420, 440}, UI_layout::fontsize_large_canvas - 15},
    {SettingsDetails::video, SETUP_video_anti, {0, 440}, UI_layout::fontsize_large_canvas - 15},
    {SettingsDetails::video, SETUP_video_v_sync, {420, 440}, UI_layout::fontsize_large_canvas - 15},
    {SettingsDetails::video, SETUP_video_fullscreen, {420, 100}, UI_layout::fontsize_large_canvas - 15},
    {SettingsDetails::controls, SETUP_game, {-320, 420}, UI_layout::fontsize_large_canvas - 6},
    {SettingsDetails::controls, SETUP_editor, {320, 420}, UI_layout::fontsize_large_canvas - 6},
    {SettingsDetails::controls, SETUP_menu, {-320, -200}, UI_layout::fontsize_large_canvas - 6},
    {SettingsDetails::language, SETUP_language, {0, 440}, UI_layout::fontsize_large_canvas},
};

} // namespace

// The number is cast without a check. One outside 1 to 3 matches no heading and no case, so it
// opens a wide panel with just its close button.
void create_settings_details_popup(int type, int pop_up_layer, bool refreshing) {
    const auto content_type = static_cast<SettingsDetails>(type);
    const bool wide = content_type != SettingsDetails::language;
    const PopUp pop_up =
        open_panel(POPUP_TYPE::SETTINGS_video, wide ? PanelTemplate::desktop_wide : PanelTemplate::large,
                   {.as_layer_1 = pop_up_layer == 1, .refreshing = refreshing});
    Node& panel = pop_up.panel;
    make_dynamic_button(panel, Width::square, Content::close, Paint::white, Across::centre, Height::superlarge_footer)
        .does(close_pop_up);
    close_on_back_fade(pop_up);
    Node& content =
        add_rect(panel, panel_size(wide ? PanelTemplate::desktop_wide : PanelTemplate::large)).named("content").node();

    Text* language_heading = nullptr;
    for (const Heading& heading : headings) {
        if (heading.type != content_type) {
            continue;
        }
        // Each heading has the width of its column, which is no wider than a third of the panel.
        Text& text = add_text(panel, heading.text, heading_style(heading.size))
                         .sized(wide ? 400.0F : 540.0F, 80)
                         .at(heading.at.x, heading.at.y);
        // Each matching row overwrites this, so it ends as the last heading of the content. Only
        // the language case uses it, and that content has a single row.
        language_heading = &text;
    }
    switch (content_type) {
    case SettingsDetails::video:
        video_columns(content);
        break;
    case SettingsDetails::controls:
        control_tables(content);
        break;
    case SettingsDetails::language:
        language_column(content, *language_heading);
        break;
    }
}

// Sets the hook that opens the details from elsewhere; until this has run, it does not lead here.
// Pop-ups opened this way are not the first layer and are not refreshing.
void fill_settings_details() {
    open_settings_details = [](int type) { create_settings_details_popup(type, 0, false); };
}

} // namespace zuv::POP_UP_generic
