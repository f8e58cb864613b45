/*
 * Builds the level-name button and the play button under the top edge. The first opens the pop-up
 * for renaming, and the second goes through press_editor_play, which starts the test play only if
 * the level generator allows it. Both heights are picked from the screen's shape at the time of
 * building.
 */
#include "editor/panels/top_panel.h"

#include "core/status/screen_shape.h"
#include "editor/panels/panel_parents.h"
#include "editor/screen/level_editor.h"
#include "editor/screen/level_name_label.h"
#include "editor/test_play.h"
#include "effects/colours/colours.h"
#include "engine/text/icons.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "popups/text_entry/text_entry.h"
#include "ui/tutorials/tutorials.h"

namespace zuv::POP_UP_generic {
namespace {

/// The two buttons' heights in the panel, on most screens and on narrow ones.
struct Places {
    float level_name;
    float play;
};
// The narrow pair is the wide one moved down by 60. Either way the middles are 80 apart, which
// leaves 80 - 56 / 2 - 88 / 2 = 8 between the two buttons.
constexpr Places wide_places{50, -30};
constexpr Places narrow_places{-10, -90};

} // namespace

void press_editor_play(LevelEditor& editor) {
    if (LevelEditorLevelGenerator::test_play_allowed()) {
        editor.StartTransitionToNewScene("GAME");
    }
}

void create_editor_top_panel(LevelEditor& editor) {
    Node* panel = editor_parents::editor_top_panel.get();
    if (!panel) {
        return;
    }
    const Places places = UI_layout::ASPECT_RATIO_VERTICAL ? narrow_places : wide_places;
    Image& name = add_image(*panel, shapes::rounded_outline(28, 4), Colours::menu_green)
                      .sized(320, 56)
                      .at(0, places.level_name)
                      .named("level name");
    name.node().add<Text_level_name>(name.node());
    // The tutorial is looked at on each press, not when the button is built, so renaming works
    // again as soon as the tutorial ends.
    make_button(name, "level name").does([] {
        if (!TUTORIALS::tutorial_active) {
            create_add_lv_name_popup(static_cast<int>(TextEntry::rename_level), 0);
        }
    });
    Image& play = add_image(*panel, shapes::circle(), Colours::menu_green).sized(88, 88).at(0, places.play);
    add_image(play.node(), icon("play_arrow"), Colours::background).decorative().sized(60, 60);
    // The action keeps a Ref and tests it, so that a press after the editor is gone does nothing.
    Ref<LevelEditor> screen = &editor;
    make_button(play, "test play").does([screen] {
        if (screen) {
            press_editor_play(*screen);
        }
    });
}

} // namespace zuv::POP_UP_generic
