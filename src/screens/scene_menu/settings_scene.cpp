/*
 * Builds the node tree of the settings page and wires its controls. The section helpers lay out
 * rows under the page's content node and hand back pointers to the parts that still need an owner.
 * `build_settings_screen` then creates the `SettingsScreen` from those labels and gives the
 * remaining buttons their actions, while the folds, the reset's first press and the log-out are
 * wired inside their helpers. The order matters: the labels must exist before the screen that
 * refers to them, and the screen before the actions that capture it.
 */
#include "effects/colours/colours.h"
#include "engine/scene/node.h"
#include "engine/text/icons.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "screens/scene_menu/control_turns.h"
#include "screens/scene_menu/scene_page.h"
#include "screens/scene_menu/settings_screen.h"
#include "state/files/array_packer.h"
#include "ui/layout/styles.h"
#include "ui/texts/text_data.h"

#include <fmt/format.h>

namespace zuv {
namespace {

using namespace scene_page;

// Shared by the fold arrows and the steppers' up buttons, so that they stand in one column.
constexpr float fold_x = 240;
constexpr float music_y = 360;
// The rows run down from here: the sixth stands at 285 - 5 * 70 = -65, still above the debug
// heading at -145.
constexpr float first_layer_y = 285;
constexpr float row_step = 70;
constexpr float debug_y = -145;
constexpr float account_y = -500;
/// The reset's question above it, clear of the debug steppers when they are shown.
constexpr float question_y = account_y + 88;
// The steppers stand one and two of these below the debug heading, at -225 and -305, and the
// reset's question follows at -412.
constexpr float stepper_step = 80;
constexpr Vec2 switch_size{150, 60};
constexpr float switch_x = 195;

// Non-owning pointers; the two buttons do nothing until `build_settings_screen` gives them their
// actions.
struct Stepper {
    Text* value;
    Button* less;
    Button* more;
};

/// A caption, then the value between a step down and a step up.
Stepper add_stepper(Node& parent, const std::string& name, const std::string& caption, float y) {
    // The row has no size and no offset: its parts carry their own y, and the node only groups
    // them under a name.
    Node& row = add_rect(parent, {0, 0}).named(name).node();
    add_row_caption(row, caption, y);
    Stepper stepper{};
    stepper.less = &add_icon_button(row, name + " down", "remove", {90, y});
    // Left empty here: the number is written by `SettingsScreen::show_unlocks` when the screen
    // starts.
    stepper.value = &add_text(row, "", styles::title).sized(80, 60).at(165, y).named(name + " index");
    stepper.more = &add_icon_button(row, name + " up", "add", {fold_x, y});
    return stepper;
}

/// A round arrow at the right of a heading, pointing up while what it folds is shown.
Button& add_fold(Node& parent, const std::string& name, float y, bool shown) {
    return add_icon_button(parent, name, shown ? "expand_less" : "expand_more", {fold_x, y},
                           Colours::background_light_50);
}

/// The music layers' switches, shown until folded.
struct MusicSection {
    // Both arrays follow the order of `music_layer_switches`, whose size drives the loop that
    // fills them, so a seventh layer needs them grown too.
    std::array<Text*, 6> labels{};
    std::array<Button*, 6> switches{};
};

MusicSection add_music_section(Node& content) {
    add_row_caption(content, Text_Data::MENU_main_subtitle_[8], music_y);
    MusicSection section;
    std::vector<Ref<Node>> rows;
    for (std::size_t i = 0; i < music_layer_switches.size(); ++i) {
        const MusicLayerSwitch& layer = music_layer_switches[i];
        const float y = first_layer_y - row_step * static_cast<float>(i);
        Node& row = add_rect(content, {0, 0}).named(fmt::format("{} row", layer.control)).node();
        add_row_caption(row, *layer.caption, y);
        // The label of a switch never pressed shows what the music plays.
        const bool on = PrefsArrayPacker::GetBool(layer.preference_key, true);
        Button& toggle = add_captioned_button(row, layer.control, on_off(on), switch_size, {switch_x, y},
                                              Colours::background_light_50);
        // The label is found by its node's name, so this relies on `add_captioned_button` calling
        // its text "caption".
        section.labels[i] = toggle.node().find("caption")->get<Text>();
        section.switches[i] = &toggle;
        rows.emplace_back(&row);
    }
    auto& fold = add_fold(content, "fold music", music_y, true);
    // `rows` is given away here and must not be used afterwards. The enabler sits on the arrow's
    // own node, so the reference captured below belongs to the same node as the button that uses
    // it.
    auto& enabler = fold.node().add<UIEnabler>(std::move(rows));
    fold.does([&enabler] { enabler.OnClick(); });
    return section;
}

/// The debug unlock indices, folded until asked for.
struct DebugSection {
    Stepper world;
    Stepper level;
};

DebugSection add_debug_section(Node& content) {
    add_row_caption(content, Text_Data::MENU_setup_title_[6], debug_y);
    Node& debug = add_rect(content, {0, 0}).named("debug").node();
    const DebugSection section{add_stepper(debug, "world", Text_Data::SETTINGS_world, debug_y - stepper_step),
                               add_stepper(debug, "level", Text_Data::EDITOR_level_word, debug_y - 2 * stepper_step)};
    // This has to agree with the `false` given to `add_fold` below, which picks the arrow of a
    // folded section.
    debug.set_active(false);
    Ref<Node> shown = &debug;
    auto& fold = add_fold(content, "fold debug", debug_y, false);
    // One press both folds the steppers and turns the arrow, as the icon itself is not swapped.
    auto& turn = fold.node().add<RotateOnClick>(180);
    fold.does([shown, &turn] {
        if (shown) {
            ToggleObjectActive::ToggleObject(*shown);
        }
        turn.OnRotateClicked();
    });
    return section;
}

/// The reset, which asks once more, and the log-out: the question, for its owner to answer.
Button& add_account_section(Node& content) {
    using namespace Text_Data;
    Button& reset = add_captioned_button(content, "reset", MENU_setup_title_[5], {240, 76}, {-130, account_y});
    Button& confirm = add_captioned_button(content, "confirm reset", SETUP_confirm_reset_game, {280, 76},
                                           {-110, question_y}, Colours::delete_level);
    // Hidden until the reset is pressed. That press toggles, so pressing the reset a second time
    // takes the question away again without resetting anything.
    confirm.node().set_active(false);
    Ref<Node> question = &confirm.node();
    reset.does([question] {
        if (question) {
            ToggleObjectActive::ToggleObject(*question);
        }
    });
    // The action is static, so it can be wired before the screen exists.
    add_captioned_button(content, "log out", SETTINGS_log_out, {240, 76}, {130, account_y})
        .does(SettingsScreen::ResetLogin);
    return confirm;
}

} // namespace

void build_settings_screen(Node& scene) {
    Node& content = add_page(scene, Text_Data::MENU_setup_title_[0]).node();
    const MusicSection music = add_music_section(content);
    const DebugSection debug = add_debug_section(content);
    Button& confirm_reset = add_account_section(content);

    content.add<SettingsScreenPublic>();
    // `Scene` is a temporary: the screen takes its own `Ref`s from it in the constructor and needs
    // nothing of it later.
    auto& screen = content.add<SettingsScreen>(SettingsScreen::Scene{.debugLevelIndexUI = *debug.level.value,
                                                                     .debugWorldIndexUI = *debug.world.value,
                                                                     .layer_labels = music.labels});
    for (std::size_t i = 0; i < music.switches.size(); ++i) {
        // Copied out so that the action holds the layer itself and not the loop's index, which is
        // gone by the time of a press.
        const MusicLayer layer = music_layer_switches[i].layer;
        music.switches[i]->does([&screen, layer] { screen.Toggle(layer); });
    }
    // `ResetData` is static and knows no labels, so they are refreshed right after it: a layer
    // that was off has lost its key, and a missing key reads as on.
    confirm_reset.does([&screen, question = Ref<Node>(&confirm_reset.node())] {
        SettingsScreen::ResetData();
        screen.show_switches();
        if (question) {
            question->set_active(false);
        }
    });
    // No action tests for the ends of the range: the handlers limit the index themselves.
    debug.world.less->does([&screen] { screen.OnWorldIndexDirection(-1); });
    debug.world.more->does([&screen] { screen.OnWorldIndexDirection(1); });
    debug.level.less->does([&screen] { screen.OnLevelIndexDirection(-1); });
    debug.level.more->does([&screen] { screen.OnLevelIndexDirection(1); });
}

} // namespace zuv
