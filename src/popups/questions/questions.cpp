/*
 * Opens a yes/no panel from a layout looked up by the question's number, then fills it with two
 * buttons, a title, the details and the type's extras. An unknown number is logged and nothing
 * opens. The no button leads to close_pop_up, while yes goes through confirm to
 * question_answers::says_yes. What yes needs is kept in a shared Asked record made for each
 * opening, so that a later question cannot change what an earlier button answers.
 */
#include "popups/questions/questions.h"

#include "core/game/game_manager.h"
#include "core/status/open_menu.h"
#include "editor/level_model.h"
#include "editor/painting/camera_controller.h"
#include "editor/screen/color_toggle.h"
#include "editor/screen/fixed_switch.h"
#include "effects/colours/colour_tables.h"
#include "effects/colours/colours.h"
#include "engine/text/icons.h"
#include "engine/widgets/image.h"
#include "online/actions/level_actions.h"
#include "popups/messages/notifications.h"
#include "popups/purchases/purchase_execution.h"
#include "popups/purchases/purchase_types.h"
#include "popups/questions/question_answers.h"
#include "popups/questions/question_layouts.h"
#include "popups/questions/tutorial_card.h"
#include "popups/text_entry/text_entry.h"
#include "screens/pause/pause_pop_up.h"
#include "state/store/current_online_level.h"
#include "state/store/played_levels.h"
#include "state/store/progress.h"
#include "state/store/settings.h"
#include "state/store/statistics.h"
#include "ui/buttons/buttons.h"
#include "ui/layout/styles.h"
#include "ui/popups/panel_animator.h"
#include "ui/popups/panels.h"
#include "ui/screens/back_key.h"
#include "ui/tutorials/tutorials.h"
#include "ui/widgets/amounts.h"

#include <spdlog/spdlog.h>

#include <memory>

namespace zuv::POP_UP_generic {
namespace {

using namespace BUTTONS;
using question_layouts::add_extras;
using question_layouts::add_look;
using question_layouts::Layout;
using question_layouts::layout_of;
using question_layouts::Q;
using question_layouts::tall_buttons_y;
using question_layouts::tall_panel_height;
using question_layouts::Title;

/// What one question remembers for its buttons, whatever opens after it.
struct Asked {
    Q type;
    // Tested in confirm before it is dereferenced, as the button's handler keeps this record for
    // as long as the handler itself exists.
    Ref<Scroll_pop_ups> panel;
    // Goes from false to true once and is never set back: a question asked again gets a new
    // record.
    bool answered = false;
};

// Gives at most one answer per opened question. The flag is set before says_yes runs, so a second
// press, or one that arrives while the answer is still at work, returns at the first test.
void confirm(Asked& asked) {
    if (asked.answered || !asked.panel) {
        return;
    }
    asked.answered = true;
    Scroll_pop_ups& panel = *asked.panel;
    question_answers::says_yes(asked.type, panel);
}

void make_buttons(Node& panel, const Layout& layout, const std::shared_ptr<Asked>& asked) {
    // The unlock-world question has the wide buttons of its taller panel.
    const bool world = layout.type == Q::unlock_world;
    const Width width = world ? Width::half : Width::half_label;
    const Height height = world ? Height::medium_footer : Height::small_footer;
    Button& no = make_dynamic_button(panel, width, Content::no, Paint::white, Across::right, height);
    Button& yes = make_dynamic_button(panel, width, Content::yes, Paint::white, Across::left, height);
    // Only the height of the buttons changes; each keeps the x that its side of the panel gave it.
    if (layout.tall) {
        for (Button* button : {&no, &yes}) {
            Rect& place = button->rect();
            place.set_anchored_position({place.anchored_position().x, tall_buttons_y});
        }
    }
    if (layout.type == Q::confirm_user_name) {
        yes.node().get<Image>()->coloured(Colours::UI_explore);
    }
    once_open(no, close_pop_up);
    // The handler holds its own copy of the shared pointer, which keeps the record alive after
    // questions() has returned.
    once_open(yes, [asked] { confirm(*asked); });
}

} // namespace

void questions(std::string_view the_title, std::string_view details, int this_type, int /*close_type*/) {
    spdlog::info("QUESTION : {}", this_type);
    const Layout* layout = layout_of(this_type);
    // This test has to come before open_panel, so that an unknown number leaves no empty panel
    // behind.
    if (!layout) {
        spdlog::error("there is no question of type {}", this_type);
        return;
    }
    // The question about leaving a tutorial opens on the canvas of the tutorial cards, so that it
    // can stand over the card that asked it.
    const bool on_tutorial_canvas = layout->type == Q::leave_tutorial;
    const PanelOptions options{.y = layout->type == Q::confirm_user_name && !SaveDataManager::STEAM_VERSION ? 150.0F
                                                                                                            : 0.0F};
    const PopUp pop_up = on_tutorial_canvas
                             ? open_panel(POPUP_TYPE::QUESTION, layout->panel, tutorial_card_canvas(), options)
                             : open_panel(POPUP_TYPE::QUESTION, layout->panel, options);
    Node& panel = pop_up.panel;
    // The width still comes from the panel's template; only the height is replaced.
    if (layout->tall) {
        panel.get<Image>()->sized(panel_size(layout->panel).x, tall_panel_height);
    }
    // The question's number is handed over here because the no button calls close_pop_up without
    // saying which question it belongs to.
    set_up_close_popup(this_type, 0, 0, false);

    auto asked = std::make_shared<Asked>(Asked{layout->type, &pop_up.animator});
    make_buttons(panel, *layout, asked);

    // A given title is the caller's text and an own title is the layout's. With any other value of
    // `shown` no title is added and the caller's text is dropped, while the details are added in
    // each case.
    const Title& title = layout->title;
    if (title.shown == Title::Shown::given) {
        add_look(panel, std::string(the_title), title.look);
    } else if (title.shown == Title::Shown::own) {
        add_look(panel, *title.own, title.look);
    }
    add_look(panel, std::string(details), layout->details);
    add_extras(panel, layout->type);
}

// The enumerators carry the table's numbers, so the cast is the whole lookup: quit_game becomes
// 13. The final 1 is the close type, which the other overload ignores.
void questions(std::string_view the_title, std::string_view details, QuestionType type) {
    questions(the_title, details, static_cast<int>(type), 1);
}
} // namespace zuv::POP_UP_generic
