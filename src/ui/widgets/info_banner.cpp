/*
 * Builds a strip with a text once, then only rewrites it and switches it on or off. A notice is
 * written first and shown after. Without a parent canvas neither part is made, and the other
 * methods then do nothing or return an empty text.
 */
#include "ui/widgets/info_banner.h"

#include "core/status/open_menu.h"
#include "effects/colours/colours.h"
#include "state/remote/remote_variables.h"
#include "ui/layout/ui_layout.h"
#include "ui/texts/text_data.h"

#include <fmt/format.h>

namespace zuv {

void INFO::on_create() {
    if (!parent_canvas_) {
        return;
    }
    // A strip along the top edge, under the counters.
    image_ = &add_image(*parent_canvas_, {}, Colours::delete_level).anchored({0.5F, 1}, {0, -150}).sized(640, 70);
    const TextStyle style{.size = 26,
                          .colour = Colours::white,
                          .weight = Weight::bold,
                          .character_spacing = UI_layout::main_font_kerning,
                          .shrink_to = 14};
    info_text_ = &add_text(image_->node(), "", style).stretched({20, 4});
    // The strip stays hidden until a first notice is shown.
    image_->node().set_active(false);
}

const std::string& INFO::text() const {
    // The method returns a reference, so the fallback has to outlive the call.
    static const std::string none;
    return info_text_ ? info_text_->text() : none;
}

void INFO::show_info() {
    if (image_ && Create_Main_Menu::menu_type != Create_Main_Menu::MenuType::create) {
        image_->node().set_active(true);
    }
}

void INFO::hide_info() {
    if (image_) {
        image_->node().set_active(false);
    }
}

void INFO::write(std::string text, Colour strip) {
    if (info_text_ && image_) {
        info_text_->set_text(text);
        // The text is made white, but each notice recolours it to stand on its strip.
        info_text_->coloured(Colours::background);
        image_->coloured(strip);
    }
}

void INFO::cloud_save_inactive(int issue) {
    using namespace Text_Data;
    // A number that matches neither case falls through without a write, so the previous text and
    // colour stay.
    switch (static_cast<CloudIssue>(issue)) {
    case CloudIssue::no_connection:
        write(fmt::format("{}\n{}", SETUP_cloud_save_inactive_no_internet_connection,
                          SETUP_cloud_save_progress_not_saved),
              Colours::delete_level);
        break;
    case CloudIssue::no_account:
        write(fmt::format("{} > {} > {}", SETUP_cloud_save_inactive_full_text, SETUP_cloud_save_inactive_go_to_options,
                          MENU_setup_title_[4]),
              Colours::delete_level);
        break;
    }
    // In the create menu this leaves the strip as it was, but the new text is already stored for
    // the next time it is shown.
    show_info();
}

void INFO::private_message() {
    write(RemoteVariables::PRIVATE_MESSAGE_1.value_or(""), Colours::UI_explore);
    show_info();
}

} // namespace zuv
