#include "editor/screen/level_name_label.h"

#include "core/status/test_play.h"
#include "effects/colours/colours.h"
#include "engine/widgets/text.h"
#include "ui/layout/ui_layout.h"
#include "ui/texts/text_data.h"

namespace zuv {
namespace {

/// A level without a name shows what the button is for, as a new editor does, rather than an empty button.
std::string shown(std::string_view name) {
    return name.empty() ? Text_Data::EDITOR_level_name : std::string(name);
}

} // namespace

void Text_level_name::on_create() {
    if (!parent_container_) {
        return;
    }
    // A typed name is drawn as it stands, and shrinks to fit the button. The scene is built again after each test
    // play, when the level may have its name already.
    this_text_ = &add_text(*parent_container_, shown(LevelEditorLevelGenerator::currentLevelName),
                           {.size = 30,
                            .colour = Colours::menu_green,
                            .weight = Weight::bold,
                            .character_spacing = UI_layout::main_font_kerning,
                            .wrap = false,
                            .shrink_to = 16})
                      .stretched({16, 4});
}

void Text_level_name::update_lv_name(std::string_view name) {
    if (this_text_) {
        this_text_->set_text(shown(name));
    }
}

} // namespace zuv
